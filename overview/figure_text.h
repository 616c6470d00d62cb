#pragma once
// The page's figures as whole sentences, for the labels beside each chart and for screen
// readers, which would otherwise read a chart as nothing and a table as loose numbers.
// UTF-8, Esperanto like the rest of the window's captions.
#include <string>

#include "progress_figures.h"

namespace overview {

// "Leciono 3: 6 el 11 paĝoj legitaj, 1 el 4 ekzercoj finita, 2 el 10 serioj malfermitaj."
std::string lessonSentence(int lesson, const LessonFigures& f);
// "Vortara Ludo: 12 rondoj, 9 ĝustaj respondoj (75 %); 4 respondoj en ripeto."
std::string quizSentence(const ProgressFigures& f);
// "Semajno de la 28-a de decembro 2026: 16 el 20 ĝustaj (80 %)."
std::string weekSentence(const WeekFigures& w);
// "Ripetendaj hodiaŭ: 12. En la venontaj 7 tagoj: 3, 0, 5, 1, 0, 0, 2."
std::string dueSentence(const SpacedReview& s);
// "Lernitaj vortoj: 40. Memorita: 91 % el 230 ripetoj." (no share before any review)
std::string learnedSentence(const SpacedReview& s);
// "Ekzercaj demandoj laŭ via lasta respondo: 10 ĝustaj, 2 preskaŭ ĝustaj, 3 ne ĝustaj."
std::string writtenSentence(const WrittenAnswers& w);
// "Restas 5 vortoj por ripeti." / "Neniu vorto restas por ripeti."
std::string reviewWordsSentence(int64_t count);

// A share as a whole percentage, rounded half up; 0 when nothing was asked.
int percent(int64_t part, int64_t whole);

}  // namespace overview
