#pragma once
// What a reading states of the cast's people, and where it goes against the cast: a name
// that is no one's, and a relation, home or childhood a reading gives a named person that
// the cast does not.
#include <string>
#include <vector>

#include "course_readings.h"

namespace shipped {

struct Statement {
  std::string who, relation, of;  // "Marko", "frato", "Ana"
};

// The relations `r` states; each problem found goes to `out` as "<where>: <problem>".
std::vector<Statement> check(const Cast& cast, const Reading& r, std::vector<std::string>& out);

}  // namespace shipped
