/*
 * Checks how a learner's written answer is judged against a line of the answer key. answerKeyFor
 * turns the line into a list of acceptable alternatives, or declares it not checkable; checkAnswer
 * compares the written text with them and returns a verdict, the closest alternative and a mark
 * for each word, with letter marks inside a changed word. The tests take these in turn: verdicts,
 * alternatives, marks. All text passes through the course encoding first, as the expected values
 * must too.
 */
#include "exercises/answer_check.h"

#include <gtest/gtest.h>

#include "text/course_text.h"

namespace {

using exercises::answerKeyFor;
using exercises::checkAnswer;
using exercises::MarkKind;
using exercises::Verdict;

std::string course(const char* utf8) {
  return text::fromUtf8(utf8);
}

// Runs both steps on UTF-8 literals, so a row can be read as the learner would see it.
exercises::AnswerCheck check(const char* answerLine, const char* written) {
  return checkAnswer(answerKeyFor(course(answerLine)), course(written));
}

// Right overlooks case, spacing, punctuation and x-system spelling, but not a missing accent:
// "voce esta esperando" is only Near. Near covers slips such as a wrong ending, or a word missing,
// added or swapped. One correct word does not save a short phrase: "la lito" for "la domo" is
// Wrong. Text with no letters, such as "?!", is Wrong as well.
TEST(AnswerCheck, VerdictsOfATeacher) {
  const struct {
    const char* name;
    // A line as the answer key has it, with its slashes, brackets and colons, and not yet a single
    // answer.
    const char* answer;
    // In x-system spelling an x after a letter stands for its accent, so "cxu" is read as "ĉu".
    // The same pair can be ordinary letters, as in "luxo", so both readings have to be possible.
    const char* written;
    Verdict verdict;
  } rows[] = {
      {"same text", "Mi vidas la hundon.", "Mi vidas la hundon.", Verdict::Right},
      {"case and spaces", "Mi vidas la hundon.", "  mi   VIDAS la Hundon ", Verdict::Right},
      {"final punctuation", "Ĉu vi venas?", "Ĉu vi venas", Verdict::Right},
      {"quotation marks", "“Saluton!”", "\"saluton\"", Verdict::Right},
      {"commas inside", "Velho, mas bom, e azul.", "velho mas bom e azul", Verdict::Right},
      {"Esperanto capitals fold", "Ĉiam ŝi ĝojas.", "ĈIAM ŜI ĜOJAS", Verdict::Right},
      {"x-system", "Ĉu ŝi manĝas?", "cxu sxi mangxas", Verdict::Right},
      {"an x that is no x-system", "O luxo ajuda.", "o luxo ajuda", Verdict::Right},
      // Found by the fuzzer: each word is read the way closer to its place in the answer.
      {"a pair as written beside its letter", "luxo lŭo", "luxo luxo", Verdict::Right},
      {"x-system capitals", "Ĝis revido!", "GXis revido", Verdict::Right},
      {"elision apostrophe", "la hund' de l' urbo", "la hund’ de l’ urbo", Verdict::Right},
      {"word alternative", "Ŝi estas dentisto/dentistino.", "Ŝi estas dentistino.", Verdict::Right},
      {"whole alternative", "Tem um quarto livre? / Vocês têm um quarto livre?",
       "vocês têm um quarto livre", Verdict::Right},
      {"second whole alternative", "hundo / la hundo", "la hundo", Verdict::Right},
      {"trailing ellipsis", "Tem / Vocês têm…", "Vocês têm", Verdict::Right},
      {"optional part left out", "Amo você mais do que (amo) ele.", "Amo você mais do que ele",
       Verdict::Right},
      {"optional part written", "Amo você mais do que (amo) ele.", "amo você mais do que amo ele",
       Verdict::Right},
      {"short answer before the colon", "Branca: ĝi estas blanka.", "branca", Verdict::Right},
      {"sentence after the colon", "Branca: ĝi estas blanka.", "Ĝi estas blanka.", Verdict::Right},
      {"Portuguese accents", "O avô é idoso.", "o avô é idoso", Verdict::Right},
      {"Portuguese accents missing", "Você está esperando.", "voce esta esperando", Verdict::Near},
      {"one wrong letter", "Mi vidas la hundon.", "Mi vidas la hindon.", Verdict::Near},
      {"missing accusative", "Mi vidas la hundon.", "Mi vidas la hundo.", Verdict::Near},
      {"missing plural", "La katoj dormas.", "La kato dormas.", Verdict::Near},
      {"missing sign", "Ŝi manĝas.", "Si mangas.", Verdict::Near},
      {"missing word", "Mi vidas la hundon.", "Mi vidas hundon.", Verdict::Near},
      {"extra word", "Mi vidas hundon.", "Mi vidas la hundon.", Verdict::Near},
      {"two words swapped", "La hundo estas granda.", "La hundo granda estas.", Verdict::Near},
      {"neighbours swapped", "Mi ne estas studento.", "Mi estas ne studento.", Verdict::Near},
      {"one word of one", "hundo", "hundon", Verdict::Near},
      {"different word, same length", "domo", "lito", Verdict::Wrong},
      {"different word in a short phrase", "la domo", "la lito", Verdict::Wrong},
      {"wrong case ending is not right", "Mi vidas la hundon.", "Mi vidas la hundojn.",
       Verdict::Near},
      {"wrong ending on a lone word", "hundon", "hundo", Verdict::Near},
      {"another sentence", "Mi vidas la hundon.", "Ŝi amas la katon.", Verdict::Wrong},
      {"nothing written", "hundo", "   ", Verdict::Wrong},
      {"punctuation only", "hundo", "?!", Verdict::Wrong},
  };
  for (const auto& row : rows)
    EXPECT_EQ(check(row.answer, row.written).verdict, row.verdict) << row.name;
}

// A slash between blanks separates whole answers, while one inside a word run offers a choice of
// words, and the rest of the sentence, final full stop included, is repeated for each. A colon
// gives three alternatives: the whole line, the part before it and the part after it. Brackets
// give the text without and with their content. Gaps amid a sentence make it an open answer,
// whereas the ellipsis that ends "Tem / Vocês têm…" in the table above does not prevent a Right.
TEST(AnswerCheck, WhatTheAnswerLineOffers) {
  using V = std::vector<std::string>;
  const struct {
    const char* name;
    const char* line;
    // Where this is false the list of alternatives is empty, even for "Por exemplo: Mi estas
    // Ana.", whose colon would otherwise split it.
    bool checkable;
    // Compared in order and character by character: "je la tria " keeps the blank that stood
    // before the bracket, which does no harm since the comparison of answers overlooks spacing.
    V alternatives;
  } rows[] = {
      {"one answer", "la hundo", true, {"la hundo"}},
      {"whole answers", "Bom dia! / Boa tarde!", true, {"Bom dia!", "Boa tarde!"}},
      {"word choices",
       "Ŝi iĝis dentisto/dentistino.",
       true,
       {"Ŝi iĝis dentisto.", "Ŝi iĝis dentistino."}},
      {"colon",
       "Um gato: Mimi estas kato.",
       true,
       {"Um gato: Mimi estas kato.", "Um gato", "Mimi estas kato."}},
      {"optional part", "je la tria (horo)", true, {"je la tria ", "je la tria horo"}},
      {"an open answer", "Mi ŝatas ... kaj ...", false, {}},
      {"a note alone", "(resposta pessoal)", false, {}},
      {"an example among others", "Por exemplo: Mi estas Ana.", false, {}},
      {"empty", "  ", false, {}},
  };
  for (const auto& row : rows) {
    const exercises::AnswerKey key = answerKeyFor(course(row.line));
    EXPECT_EQ(key.checkable, row.checkable) << row.name;
    V expected;
    // Converted here because the key holds its alternatives in the course encoding.
    for (const std::string& a : row.alternatives) expected.push_back(course(a.c_str()));
    EXPECT_EQ(key.alternatives, expected) << row.name;
  }
}

TEST(AnswerCheck, MarksTheDifferencesWordByWordThenLetterByLetter) {
  // Three written words give four marks, because a missing word takes its own place in the
  // answer's order: Same, Same, Missing "la", Changed "hundon".
  const auto missingN = check("Mi vidas la hundon.", "mi vidas hundo");
  // An ASSERT ends the test here if the size is wrong, so the indexes below cannot run past the
  // end.
  ASSERT_EQ(missingN.marks.size(), 4u);
  EXPECT_EQ(missingN.marks[0].kind, MarkKind::Same);
  EXPECT_EQ(missingN.marks[0].expected, "Mi");  // as the answer writes it
  EXPECT_EQ(missingN.marks[0].written, "mi");
  EXPECT_EQ(missingN.marks[2].kind, MarkKind::Missing);
  EXPECT_EQ(missingN.marks[2].expected, "la");
  const exercises::WordMark& changed = missingN.marks[3];
  EXPECT_EQ(changed.kind, MarkKind::Changed);
  EXPECT_EQ(changed.expected, "hundon");  // punctuation aside
  // The letters of "hundo" are five Same marks, and the sixth is the missing "n", with nothing on
  // the written side.
  ASSERT_EQ(changed.letters.size(), 6u);
  EXPECT_EQ(changed.letters[4].kind, MarkKind::Same);
  EXPECT_EQ(changed.letters[5], (exercises::LetterMark{MarkKind::Missing, "n", ""}));

  // A letter replaced by another is one Changed mark that holds both, not a Missing and an Extra
  // one.
  const auto wrongLetter = check("ŝi", "si");
  ASSERT_EQ(wrongLetter.marks.size(), 1u);
  EXPECT_EQ(wrongLetter.marks[0].letters[0],
            (exercises::LetterMark{MarkKind::Changed, course("ŝ"), "s"}));

  // "ne" and "estas" have changed places, so both are marked Swapped instead of one Missing and
  // one Extra.
  const auto swapped = check("Mi ne estas studento.", "Mi estas ne studento.");
  EXPECT_EQ(swapped.marks[1].kind, MarkKind::Swapped);
  EXPECT_EQ(swapped.marks[2].kind, MarkKind::Swapped);

  // Against "hundo" two written words would be too many, against "la hundo" only "granda" is, so
  // the second alternative is chosen and the marks refer to it.
  const auto extra = check("hundo / la hundo", "la granda hundo");
  EXPECT_EQ(extra.answer, "la hundo");  // the closest alternative
  // An extra word has an empty expected side and no letter marks, since there is nothing to
  // compare it with.
  EXPECT_EQ(extra.marks[1], (exercises::WordMark{MarkKind::Extra, "", "granda", {}}));
}

}  // namespace
