// The people of the readings against the cast of course/README.md: every person a reading
// names is in the cast, and every relation, home and childhood a reading states of a named
// person is the cast's. Failures name the reading, the statement and what the cast says.
#include <gtest/gtest.h>

#include <map>

#include "course_readings.h"
#include "reading_check.h"

namespace {

using shipped::Cast;
using shipped::check;
using shipped::Reading;

TEST(ShippedCast, TheReadmeListsTheCastWithRelationsBothWays) {
  const Cast cast = shipped::readCast();
  ASSERT_GE(cast.people.size(), 10u) << "no cast in course/README.md";
  // A relation names cast people, and the other side says it back in some form: a brother
  // has a brother or sister there, a husband a wife.
  const std::map<std::string, std::vector<std::string>> back = {
      {"patro", {"filo", "filino"}},
      {"patrino", {"filo", "filino"}},
      {"filo", {"patro", "patrino"}},
      {"filino", {"patro", "patrino"}},
      {"frato", {"frato", "fratino"}},
      {"fratino", {"frato", "fratino"}},
      {"edzo", {"edzino"}},
      {"edzino", {"edzo"}},
      {"onklo", {"nevo", "nevino"}},
      {"onklino", {"nevo", "nevino"}},
      {"nevo", {"onklo", "onklino"}},
      {"nevino", {"onklo", "onklino"}},
      {"kuzo", {"kuzo", "kuzino"}},
      {"kuzino", {"kuzo", "kuzino"}},
      {"amiko", {"amiko", "amikino"}},
      {"amikino", {"amiko", "amikino"}},
      {"bofrato", {"bofrato", "bofratino"}},
      {"bofratino", {"bofrato", "bofratino"}},
  };
  for (const auto& m : cast.people)
    for (const auto& [relation, other] : m.relations) {
      const auto* o = cast.find(other);
      ASSERT_TRUE(o) << text::toUtf8(m.name) << ": " << text::toUtf8(other)
                     << " is not in the cast";
      const auto b = back.find(relation);
      if (b == back.end()) continue;
      bool answered = false;
      for (const auto& r : b->second) answered = answered || o->relations.count({r, m.name});
      EXPECT_TRUE(answered) << text::toUtf8(m.name) << " is " << relation << " de "
                            << text::toUtf8(other) << ", but not the other way round";
    }
}

TEST(ShippedCast, EveryReadingAgreesWithTheCast) {
  const Cast cast = shipped::readCast();
  ASSERT_GE(cast.people.size(), 10u) << "no cast in course/README.md";
  std::vector<std::string> problems;
  size_t statements = 0;
  for (const auto& r : shipped::courseReadings()) statements += check(cast, r, problems).size();
  for (const auto& p : problems) ADD_FAILURE() << p;
  // The readings name relations in many lessons: finding almost none means the check
  // stopped reading them.
  EXPECT_GE(statements, 15u) << "the check found only " << statements << " relations";
}

// The examples of the lesson pages are sentences about the same people: each one, on its
// own, keeps to the cast too ("Paŭlo estas la patro de Ana").
TEST(ShippedCast, EveryLessonExampleAgreesWithTheCast) {
  const Cast cast = shipped::readCast();
  ASSERT_GE(cast.people.size(), 10u) << "no cast in course/README.md";
  const std::string dash = text::fromUtf8(" — ");
  const auto lessonLines = text::readAllLines(shipped::kData + "/" + lessons::kLessonFileName);
  std::vector<std::string> problems;
  for (int l = 1; l <= 12; ++l)
    for (int p = 0; p <= 10; ++p) {
      const std::string key = shipped::lessonKey(l, p);
      const auto page = lessons::scanLessonPage(lessonLines, key);
      if (shipped::isReadingPage(page)) continue;
      for (const auto& line : page.textLines) {
        const size_t at = line.find(dash);
        if (!line.starts_with("  ") || at == std::string::npos) continue;
        check(cast, Reading{key + " example", {line.substr(0, at)}}, problems);
      }
    }
  for (const auto& p : problems) ADD_FAILURE() << p;
}

// The check itself, on small readings: each kind of statement it reads, and a contradiction
// of each kind found.
TEST(ShippedCast, TheCheckFindsEachKindOfContradiction) {
  const Cast cast = shipped::readCast();
  ASSERT_TRUE(cast.find("Ana") && cast.find(text::fromUtf8("Paŭlo")) && cast.find("Marko"));
  struct Case {
    std::vector<const char*> lines;
    bool agrees;
  };
  const Case cases[] = {
      {{"  Marko estas la frato de Ana."}, true},
      {{"  Paŭlo estas la frato de Ana."}, false},
      {{"  Ana, la fratino de Paŭlo, studas."}, false},
      {{"  La patro de Ana estas Paŭlo."}, true},
      {{"Ana: Tiu estas mia frato Marko.", "Eva: Bone."}, true},
      {{"Eva: Saluton, Ana!", "Ana: Jen mia onklo Marko."}, false},
      {{"  — Saluton, Ana! Estas mi, via onklo Paŭlo."}, false},
      {{"  Paŭlo vojaĝis kun sia amiko Marko."}, false},
      {{"Kara Eva,", "Mi nun loĝas en Curitiba.", "Ana"}, false},
      {{"  Paŭlo estas knabo."}, false},
      {{"  Marko renkontis Zorobabelon."}, false},
      {{"Kara Marko,", "Via paĉjo,", "Paŭlo"}, true},
      {{"Kara Marko,", "Via frato,", "Paŭlo"}, false},
  };
  for (const auto& c : cases) {
    Reading r{"test", {}};
    for (const char* l : c.lines) r.lines.push_back(text::fromUtf8(l));
    std::vector<std::string> problems;
    check(cast, r, problems);
    EXPECT_EQ(problems.empty(), c.agrees)
        << c.lines.front() << (problems.empty() ? "" : problems[0]);
  }
}

}  // namespace
