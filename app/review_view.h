#pragma once
// The spaced review on the quiz tab: "Ripeto (N)" asks the day's cards, "Vortoj de la
// lecionoj" draws new rounds from the words of the lessons reached, "Ripetu miajn erarojn"
// asks the missed words of the schedule, and every five-option answer on a word feeds its
// card. The progress view hands it the store and the quiz page's answers.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_boundary.h"
#include "progress/review_deck.h"

namespace quiz {
class QuizPage;
struct QuizRound;
}  // namespace quiz

namespace app {

class ReviewView : public QObject {
 public:
  // `store` opens the store at need and gives null when the run goes without; `clock` is
  // the store's time, or the system's in a run without the store.
  ReviewView(platform::EventBoundary& boundary, std::function<progress::ProgressStore*()> store,
             std::function<int64_t()> clock);
  ~ReviewView() override;

  void attach(quiz::QuizPage* page);
  // Shows the counts again: after a page was shown, an answer, or a new day.
  void refresh();
  // The whole store changed under the view (a new start, a copy taken back): what the
  // schedule knew of the old one is dropped before the counts are shown.
  void storeReplaced();

  void onDueReview();
  // "Ripetu miajn erarojn": asks the missed card due first; false when the schedule has none.
  bool askMissed();
  // A round of "Nova Demando" was drawn and shown.
  void onRoundDrawn(const quiz::QuizRound& round);
  // A five-option answer; true when it answered a card this view asked.
  bool onAnswered(bool right);
  void onWrittenAnswer(const std::string& written);

  // The learner's day at the store's time.
  progress::ReviewDay today() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  progress::ReviewDeck* deck(bool mustRead);
  void ask(const review::Card& card);
  void record(review::Answer answer);

  platform::EventBoundary& boundary_;
  std::function<progress::ProgressStore*()> store_;
  std::function<int64_t()> clock_;
  quiz::QuizPage* quiz_ = nullptr;
  std::unique_ptr<progress::ReviewDeck> deck_;
  std::optional<review::Card> asking_;  // the card of the open round
  struct Drawn {
    std::string word, translation;
  };
  std::optional<Drawn> drawn_;  // the open round of "Nova Demando"
};

}  // namespace app
