#include "review_view.h"

#include <QDateTime>
#include <QEvent>
#include <fstream>
#include <set>

#include "controls/course_labels.h"
#include "exercises/answer_check.h"
#include "progress/review_store.h"
#include "quiz/quiz_page.h"
#include "quiz/review_rounds.h"
#include "text/data_file_names.h"
#include "text/substring.h"

namespace app {

namespace {

using review::Answer;
using review::Direction;

QString qt(const char* utf8) {
  return QString::fromUtf8(utf8);
}

bool readable(const char* name) {
  return std::ifstream(name, std::ios::binary).is_open();
}

// The drill's comparison where it can judge the word; otherwise the word exactly, blanks
// and the case of A to Z aside.
Answer judge(const std::string& expected, const std::string& written) {
  const exercises::AnswerKey key = exercises::answerKeyFor(expected);
  if (key.checkable) {
    const exercises::Verdict v = exercises::checkAnswer(key, written).verdict;
    return v == exercises::Verdict::Right  ? Answer::Right
           : v == exercises::Verdict::Near ? Answer::Near
                                           : Answer::Wrong;
  }
  auto fold = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text::trim(s);
  };
  return fold(expected) == fold(written) ? Answer::Right : Answer::Wrong;
}

// Words of `pool` whose translations could stand beside the card's.
size_t optionsIn(const std::vector<review::CourseWord>& pool, const review::Card& card) {
  std::set<std::string> translations;
  for (const review::CourseWord& w : pool)
    if (w.word != card.key.word) translations.insert(text::trim(w.translation));
  translations.erase(text::trim(card.translation));
  return translations.size();
}

quiz::WrittenVerdict verdictOf(Answer a) {
  return a == Answer::Right  ? quiz::WrittenVerdict::Right
         : a == Answer::Near ? quiz::WrittenVerdict::Near
                             : quiz::WrittenVerdict::Wrong;
}

}  // namespace

ReviewView::ReviewView(platform::EventBoundary& boundary,
                       std::function<progress::ProgressStore*()> store,
                       std::function<int64_t()> clock)
    : boundary_(boundary), store_(std::move(store)), clock_(std::move(clock)) {}

ReviewView::~ReviewView() = default;

progress::ReviewDay ReviewView::today() const {
  const int64_t now = clock_();
  const QDate date = QDateTime::fromSecsSinceEpoch(now).date();
  return {now, date.startOfDay().toSecsSinceEpoch(),
          date.addDays(1).startOfDay().toSecsSinceEpoch()};
}

progress::ReviewDeck* ReviewView::deck(bool mustRead) {
  if (deck_) return deck_.get();
  progress::ProgressStore* store = store_();
  if (!store) return nullptr;
  // Counting in passing never reports a missing file; asking for a card reads as every
  // reader does, and a file that fails is reported.
  if (!mustRead && !(readable(text::kLessonFileName) && readable(text::kExerciseFileName)))
    return nullptr;
  deck_ = std::make_unique<progress::ReviewDeck>(
      *store, review::readCourseWords(text::kLessonFileName, text::kExerciseFileName));
  return deck_.get();
}

void ReviewView::attach(quiz::QuizPage* page) {
  quiz_ = page;
  quiz::ReviewControls* controls = page->reviewControls;
  platform::connectHandler(controls, &quiz::ReviewControls::dueReviewAsked, boundary_,
                           [this] { onDueReview(); });
  platform::connectHandler(controls, &quiz::ReviewControls::writtenAnswerGiven, boundary_,
                           [this](const std::string& written) { onWrittenAnswer(written); });
  page->setRoundDraw([this](quiz::QuizRandom& random) {
    progress::ReviewDeck* d = quiz_->reviewControls->lessonWordsChosen() ? deck(true) : nullptr;
    const std::vector<review::CourseWord> pool =
        d ? d->wordsReached() : std::vector<review::CourseWord>{};
    return pool.empty() ? quiz::DrawQuizRound(random) : quiz::DrawLessonWordsRound(pool, random);
  });
  // Coming back to the tab, perhaps on another day, shows the counts of now.
  page->installEventFilter(this);
  refresh();
}

bool ReviewView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == quiz_ && event->type() == QEvent::Show) boundary_.run([this] { refresh(); });
  return false;
}

void ReviewView::refresh() {
  if (!quiz_) return;
  quiz::ReviewControls* controls = quiz_->reviewControls;
  progress::ReviewDeck* d = deck(false);
  if (!d) {
    const QString why = store_() ? qt("Ainda nada para repetir: leia uma lição primeiro.")
                                 : qt("Nesta execução o progresso não é guardado.");
    controls->showDue(0, why);
    controls->offerLessonWords(false, why);
    return;
  }
  const progress::ReviewCounts c = d->counts(today());
  controls->showDue(
      static_cast<int>(std::min<int64_t>(c.total(), 9999)),
      c.total() > 0
          ? qt("Para hoje: %1 a repetir e %2 novas.").arg(c.due).arg(c.newToday)
          : qt("Nada mais para hoje. As palavras das lições lidas voltam quando for a hora."));
  const bool words = c.anyWordReached;
  controls->offerLessonWords(words, words ? qt("Perguntas só com as palavras das lições lidas.")
                                          : qt("Ainda nenhuma lição lida."));
}

void ReviewView::storeReplaced() {
  deck_.reset();
  refresh();
}

void ReviewView::onDueReview() {
  progress::ReviewDeck* d = deck(true);
  if (!d) return;
  const auto card = d->next(today());
  if (!card) {
    refresh();
    return;
  }
  ask(*card);
}

bool ReviewView::askMissed() {
  // Whatever is asked next, the round open before is no longer this view's.
  asking_.reset();
  drawn_.reset();
  progress::ReviewDeck* d = deck(true);
  const auto card = d ? d->nextMissed() : std::nullopt;
  if (!card) return false;
  ask(*card);
  return true;
}

void ReviewView::ask(const review::Card& card) {
  drawn_.reset();
  asking_ = card;
  if (review::written(card.key.direction)) {
    quiz_->reviewControls->showWrittenHint(controls::courseLiteral(
        card.key.direction == Direction::DrillItem ? "Escreva a resposta:"
                                                   : "Escreva a palavra em Esperanto:"));
    quiz_->showWrittenRound(card.translation);
    return;
  }
  const std::vector<review::CourseWord> pool = deck_->wordsReached();
  quiz::QuizRandom& random = quiz_->randomSource();
  if (optionsIn(pool, card) >= quiz::kSlots - 1)
    return quiz_->showRound(quiz::roundAskingCard(card, pool, random),
                            quiz::QuizPage::Round::Review);
  // Too few words reached for four other options: they come from the whole dictionary,
  // drawn as a review of a missed line draws them.
  std::array<int, quiz::kSlots> lines{};
  for (size_t s = 1; s < quiz::kSlots; ++s) lines[s] = random.draw(quiz::kLineRange);
  quiz::QuizRound round = quiz::DrawRoundOf(lines, random);
  const size_t row = static_cast<size_t>(round.answerPosition - 1);
  round.question = card.key.word;
  round.options[row] = card.translation;
  round.reveals[row] = card.key.word;
  quiz_->showRound(round, quiz::QuizPage::Round::Review);
}

void ReviewView::onRoundDrawn(const quiz::QuizRound& round) {
  asking_.reset();
  const size_t row = static_cast<size_t>(round.answerPosition - 1);
  drawn_ = Drawn{round.question, row < quiz::kSlots ? round.options[row] : std::string()};
}

bool ReviewView::onAnswered(bool right) {
  if (asking_) {
    record(right ? Answer::Right : Answer::Wrong);
    return true;
  }
  // A word of "Nova Demando" missed becomes a card; one the schedule knows is reviewed.
  const std::optional<Drawn> drawn = std::exchange(drawn_, std::nullopt);
  progress::ReviewDeck* d = deck(false);
  if (!drawn || !d || text::trim(drawn->word).empty()) return false;
  const review::Card card = d->cardOf(text::trim(drawn->word), drawn->translation);
  if (!right || card.memory.state != review::CardState::New)
    d->record(card, right ? Answer::Right : Answer::Wrong, today().now);
  refresh();
  return false;
}

void ReviewView::onWrittenAnswer(const std::string& written) {
  if (!asking_ || !review::written(asking_->key.direction)) return;
  const Answer answer = judge(asking_->key.word, written);
  quiz_->reviewControls->showVerdict(verdictOf(answer), asking_->key.word);
  record(answer);
  // The next card is a key press away, as the die is after a choice of five.
  quiz_->focusNext();
}

void ReviewView::record(Answer answer) {
  const review::Card card = *std::exchange(asking_, std::nullopt);
  if (!deck_) return;
  deck_->record(card, answer, today().now);
  // A word missed in "Nova Demando" before the schedule knew it keeps its count there too.
  progress::ProgressStore* store = store_();
  const text::WordKey word{card.key.word, ""};
  if (store && card.key.direction == Direction::ToPortuguese && store->askedWord(word))
    store->recordAnswer(word, answer == Answer::Right, true);
  refresh();
}

}  // namespace app
