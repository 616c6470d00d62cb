/*
 * Checks the choice of sentences for dictation on two small texts made for the purpose, one of
 * lessons and one of exercises. Both are turned into the course encoding and passed on with the
 * number of lessons reached, and the list returned is compared in order.
 */
#include "exercises/dictation.h"

#include <gtest/gtest.h>

#include "text/course_text.h"

namespace {

using V = std::vector<std::string>;

V course(const V& utf8) {
  V out;
  for (const auto& l : utf8) out.push_back(text::fromUtf8(l));
  return out;
}

const V kLessons = course({
    "*I000",
    "-x-Bonvenon",
    "  Ne estas leciono. — Não é lição.",
    "@",
    "*0101",
    "-x-Saluton",
    "Em Esperanto, as frases são simples.",             // prose: no example
    "  La hundo estas granda. — O cachorro é grande.",  // an example
    "  hundo — cão",                                    // a vocabulary line: one word
    "  Bonan tagon! Kiel vi fartas? — Bom dia! Como vai?",
    "  — Ĉu vi estas Ana? — Você é a Ana?",             // a dialogue line
    "  Mi havas 3 katojn. — Tenho 3 gatos.",            // a digit
    "  La domo (granda) estas nova. — A casa é nova.",  // brackets
    "  La hundo estas granda. — O cão é grande.",       // said once already
    "@",
    "*0201",
    "-x-Du",
    "  La katoj estas nigraj. — Os gatos são pretos.",
    "@",
});

const V kExercises = course({
    "*0101",
    "*L",
    "T:Leitura",
    "Ana: Saluton! Mi estas Ana.",
    "Paŭlo: Kiel vi fartas hodiaŭ?",
    "",
    "  saluton — olá",
    "@@",
    "*0102",
    "*D",
    "T:Drilo",
    "Traduza: o cão estas granda.",
    "La hundo estas granda.",
    "@@",
});

// Short greetings and speaker names fall away: "Bonan tagon! Kiel vi fartas?" gives only its
// second sentence, and "Ana: Saluton! Mi estas Ana." only "Mi estas Ana."
TEST(Dictation, SentencesOfTheLessonsReached) {
  EXPECT_EQ(exercises::dictationSentences(kLessons, kExercises, 1),
            course({"La hundo estas granda.", "Kiel vi fartas?", "Ĉu vi estas Ana?",
                    "Mi estas Ana.", "Kiel vi fartas hodiaŭ?"}));
  const V two = exercises::dictationSentences(kLessons, kExercises, 2);
  // Lesson 2 comes after the exercises of lesson 1. With no lesson reached, even the introduction
  // gives nothing.
  EXPECT_EQ(two.back(), text::fromUtf8("La katoj estas nigraj."));
  EXPECT_TRUE(exercises::dictationSentences(kLessons, kExercises, 0).empty());
}

}  // namespace
