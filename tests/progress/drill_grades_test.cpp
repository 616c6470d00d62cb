// The drill items' grades in the store.
#include "progress/drill_grades.h"

#include <gtest/gtest.h>

#include "progress/store_schema.h"
#include "store_dir.h"

namespace {

using namespace progress_testing;
using progress::DrillGrade;
using progress::DrillGradeCounts;
using progress::ProgressStore;

// An item is the pair of lesson key and question: the dog under *0103 and the house under *0102
// are items of their own. The first five calls leave three items, whose last grades are Right,
// DidNotKnow and Knew.
TEST(DrillGrades, EachItemKeepsItsLastGradeAndItsCounts) {
  StoreDir d;
  ProgressStore s(d.services());
  progress::recordDrillGrade(s, "*0102", "Traduza: o c\xe3o", DrillGrade::Wrong, 100);
  progress::recordDrillGrade(s, "*0102", "Traduza: o c\xe3o", DrillGrade::Near, 200);
  progress::recordDrillGrade(s, "*0102", "Traduza: o c\xe3o", DrillGrade::Right, 300);
  progress::recordDrillGrade(s, "*0102", "Traduza: a casa", DrillGrade::DidNotKnow, 400);
  progress::recordDrillGrade(s, "*0103", "Traduza: o c\xe3o", DrillGrade::Knew, 500);
  progress::recordDrillGrade(s, "", "Traduza: o c\xe3o", DrillGrade::Right, 600);  // ignored

  const auto dog = progress::drillItemGrade(s, "*0102", "Traduza: o c\xe3o");
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->last, DrillGrade::Right);
  // The time of the last call, while the three counts below hold one for each of the dog's three
  // grades.
  EXPECT_EQ(dog->answeredAt, 300);
  EXPECT_EQ(dog->rights, 1);
  EXPECT_EQ(dog->nears, 1);
  EXPECT_EQ(dog->wrongs, 1);
  EXPECT_FALSE(progress::drillItemGrade(s, "*0104", "Traduza: o c\xe3o"));
  // By the last grade: known counts as right, not known as wrong.
  EXPECT_EQ(progress::drillGradeCounts(s), (DrillGradeCounts{2, 0, 1}));
}

TEST(DrillGrades, AStoreOfTheVersionBeforeGetsTheTableAndKeepsItsData) {
  StoreDir d;
  storeOfVersion(d.file(), 2);  // the version before the grades
  // Written in the old schema, before the store upgrades the file: lesson 3, page 4 must come
  // through the migration.
  execOn(d.file(), "INSERT INTO position VALUES (1, 3, 4)");
  ProgressStore s(d.services());
  // An upgrade in place still counts as an existing store, not a new one.
  EXPECT_EQ(s.opened(), progress::Opened::Existing);
  EXPECT_EQ(s.lastPage(), (progress::LessonPage{3, 4}));
  // Recording works only if the upgrade made the table that version 2 lacked.
  progress::recordDrillGrade(s, "*0301", "q", DrillGrade::Near, 1);
  EXPECT_EQ(progress::drillGradeCounts(s), (DrillGradeCounts{0, 1, 0}));
}

}  // namespace
