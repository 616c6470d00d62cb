/*
 * Puts the progress counts into Esperanto sentences, each function working from its arguments
 * alone. The helpers at the top join a number to its words and choose singular or plural, and
 * percent() supplies the shares of quiz rounds and weeks. Clauses that would have nothing to count
 * are dropped or replaced by a sentence of their own.
 */
#include "figure_text.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace overview {

namespace {

// Words that agree with a number: "1 paĝo legita", "6 paĝoj legitaj".
std::string agreeing(int64_t n, std::initializer_list<const char*> words) {
  std::string s;
  // Each word brings its own leading blank, so the result goes straight after a number. Only
  // exactly 1 is singular: 0 gives "0 rondoj".
  for (const char* w : words) s += std::string(" ") + w + (n == 1 ? "" : "j");
  return s;
}

std::string counted(int64_t n, std::initializer_list<const char*> words) {
  return std::to_string(n) + agreeing(n, words);
}

// The words take the total's number: "1 el 4 ekzercoj finitaj", of the four.
std::string ofTotal(int64_t n, int64_t total, std::initializer_list<const char*> words) {
  return std::to_string(n) + " el " + std::to_string(total) + agreeing(total, words);
}

}  // namespace

int percent(int64_t part, int64_t whole) {
  // Keeps the division below from a zero divisor, so callers may pass an empty week as it is.
  if (whole <= 0) return 0;
  // Doubling both sides rounds in whole numbers: 1 of 8 is (200 + 8) / 16 = 13, where 12.5 goes
  // up; 2 of 3 is 403 / 6 = 67.
  return static_cast<int>((part * 200 + whole) / (whole * 2));
}

std::string lessonSentence(int lesson, const LessonFigures& f) {
  std::string s = "Leciono " + std::to_string(lesson) + ": " +
                  ofTotal(f.pagesRead, kPagesPerLesson, {"paĝo", "legita"}) + ", ";
  // A lesson without drills leaves the clause out instead of saying "0 el 0".
  if (f.drillsTotal > 0) s += ofTotal(f.drillsDone, f.drillsTotal, {"ekzerco", "finita"}) + ", ";
  return s + ofTotal(f.setsOpened, kSetsPerLesson, {"serio", "malfermita"}) + ".";
}

std::string quizSentence(const ProgressFigures& f) {
  std::string s = "Vortara Ludo: " + counted(f.quizRounds, {"rondo"}) + ", " +
                  counted(f.quizRight, {"ĝusta", "respondo"});
  // The share is right answers over rounds, so each round counts as one question: 9 of 12 gives
  // 75.
  if (f.quizRounds > 0) s += " (" + std::to_string(percent(f.quizRight, f.quizRounds)) + " %)";
  if (f.reviewAnswers > 0) s += "; " + counted(f.reviewAnswers, {"respondo"}) + " en ripeto";
  return s + ".";
}

std::string weekSentence(const WeekFigures& w) {
  static const std::array<const char*, 12> kMonths = {
      "januaro", "februaro", "marto",     "aprilo",  "majo",     "junio",
      "julio",   "aŭgusto",  "septembro", "oktobro", "novembro", "decembro"};
  // A month outside 1 to 12 falls back to the first name, so the table is never read past its
  // ends.
  const int m = w.month >= 1 && w.month <= 12 ? w.month - 1 : 0;
  return "Semajno de la " + std::to_string(w.day) + "-a de " + kMonths[static_cast<size_t>(m)] +
         " " + std::to_string(w.year) + ": " + std::to_string(w.right) + " el " +
         std::to_string(w.asked) + " ĝustaj (" + std::to_string(percent(w.right, w.asked)) + " %).";
}

std::string dueSentence(const SpacedReview& s) {
  std::string days;
  // The separator is put before every number but the first, so the list has no trailing comma.
  for (const int64_t n : s.dueOnDay) days += (days.empty() ? "" : ", ") + std::to_string(n);
  return "Ripetendaj hodiaŭ: " + std::to_string(s.dueToday) + ". En la venontaj " +
         std::to_string(kForecastDays) + " tagoj: " + days + ".";
}

std::string learnedSentence(const SpacedReview& s) {
  std::string text = "Lernitaj vortoj: " + std::to_string(s.learned) + ".";
  // retention may be absent, and must be tested before it is dereferenced; it is a fraction, so
  // 0.91 is shown as 91 %.
  if (s.retention && s.reviews > 0)
    text += " Memorita: " + std::to_string(std::lround(*s.retention * 100)) + " % el " +
            counted(s.reviews, {"ripeto"}) + ".";
  else
    text += " Ankoraŭ neniu ripeto.";
  return text;
}

std::string writtenSentence(const WrittenAnswers& w) {
  if (w.right + w.nearly + w.wrong == 0) return "Ankoraŭ neniu respondita ekzerca demando.";
  return "Ekzercaj demandoj laŭ via lasta respondo: " + std::to_string(w.right) + " ĝustaj, " +
         std::to_string(w.nearly) + " preskaŭ ĝustaj, " + std::to_string(w.wrong) + " ne ĝustaj.";
}

std::string reviewWordsSentence(int64_t count) {
  // Zero has its own sentence; 1 gives "Restas 1 vorto por ripeti."
  if (count == 0) return "Neniu vorto restas por ripeti.";
  return "Restas " + counted(count, {"vorto"}) + " por ripeti.";
}

}  // namespace overview
