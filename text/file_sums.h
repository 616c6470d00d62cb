#pragma once
// The start-up sums over a data file's line content: every byte of every line as the
// line reader delivers it (no line breaks, nothing from a byte 0x1A on). 32-bit signed,
// additions wrap.
#include <cstdint>
#include <string>

namespace text {

int32_t FileByteSum(const std::string& name);
int32_t FileCharCount(const std::string& name);

// The same over text already in memory, for the course compiler.
int32_t byteSumOfLines(const std::string& lineContent);
int32_t wrapAdd(int32_t a, uint32_t b);

}  // namespace text
