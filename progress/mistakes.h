#pragma once
// The mistakes "Ripetu miajn erarojn" still has to ask: the missed cards of the review
// schedule, and the words missed in the quiz before the schedule knew them.
#include <cstdint>

#include "progress_store.h"

namespace progress {

int64_t mistakesLeft(const ProgressStore& store);

}  // namespace progress
