/*
 * Builds the progress page once, as a scrolling column of groups above a row of buttons, and fills
 * it from a snapshot of figures. The constructor makes the widgets without figures; showEvent
 * calls refresh, which takes a new snapshot from the actions into figures_ and spreads it over the
 * table, sentences, charts and list. Starting over and restoring ask through dialogs_ first, then
 * act, refresh and pass on what the action said. The spin box works the other way: a change there
 * goes into the snapshot and on to the actions.
 */
#include "progress_window.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "figure_text.h"
#include "progress_charts.h"

namespace overview {

namespace {

const QColor kPage{255, 255, 240};
const QColor kText{0, 0, 128};

// Used when the caller passes no dialogs. A cancelled file dialog gives an empty string, which
// onSaveCopy and onRestore take as the sign to stop.
class DesktopDialogs : public ProgressDialogs {
 public:
  bool confirm(QWidget* parent, const QString& question) override {
    // Only Yes agrees; closing the box or pressing Escape counts as a refusal.
    return QMessageBox::question(parent, "Mia progreso", question) == QMessageBox::Yes;
  }
  QString saveFileName(QWidget* parent, const QString& suggested) override {
    return QFileDialog::getSaveFileName(parent, "Konservu kopion", suggested,
                                        "Progreso de Tavoko (*.sqlite)");
  }
  QString openFileName(QWidget* parent) override {
    return QFileDialog::getOpenFileName(
        parent, "Reprenu el kopio",
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        "Progreso de Tavoko (*.sqlite);;Ĉiuj dosieroj (*)");
  }
  void tell(QWidget* parent, const QString& message) override {
    QMessageBox::information(parent, "Mia progreso", message);
  }
};

QLabel* sentence(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  // Must come before the focus policy: setting these flags makes QLabel choose a policy of its
  // own, which would take the label out of the Tab order.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);  // reachable with Tab, so a screen reader reads it
  return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setAccessibleDescription(hint);
  return b;
}

// A total of 0 gives a dash, since "0/0" would look like work not done; 3 of 11 gives "3/11". Of
// the three columns only the drills can have no total, the other two divide by constants.
QString lessonCell(int done, int total) {
  return total > 0 ? QString("%1/%2").arg(done).arg(total) : QString("–");
}

}  // namespace

// Holds `actions` by reference and a given `dialogs` by pointer, so both must outlive the window.
// ownDialogs_ is filled only when `dialogs` is null; dialogs_ is what the handlers use in either
// case.
ProgressWindow::ProgressWindow(ProgressActions& actions, ProgressDialogs* dialogs)
    : QWidget(nullptr, Qt::Window), actions_(actions) {
  if (!dialogs) {
    ownDialogs_ = std::make_unique<DesktopDialogs>();
    dialogs = ownDialogs_.get();
  }
  dialogs_ = dialogs;
  setObjectName("progressWindow");
  setWindowTitle("Mia progreso");
  setAccessibleName("Mia progreso");
  QPalette colours = palette();
  // Background and text colours are set together, so a dark desktop theme cannot put light text on
  // the pale page. Child widgets inherit the palette.
  for (auto role : {QPalette::Window, QPalette::Base}) colours.setColor(role, kPage);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    colours.setColor(role, kText);
  setPalette(colours);
  setAutoFillBackground(true);

  auto* scroll = new QScrollArea(this);
  // Lets the content follow the width of the view, so the word-wrapped sentences break to fit it.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);

  lessonBox_ = new QGroupBox("Lecionoj", content);
  auto* lessonRow = new QHBoxLayout(lessonBox_);
  lessonTable = new QTableWidget(kLessons, 3, lessonBox_);
  lessonTable->setObjectName("lessonTable");
  lessonTable->setAccessibleName("Progreso por leciono");
  lessonTable->setHorizontalHeaderLabels({"Paĝoj", "Ekzercoj", "Serioj"});
  QStringList rows;
  for (int i = 1; i <= kLessons; ++i) rows << QString("Leciono %1").arg(i);
  lessonTable->setVerticalHeaderLabels(rows);
  lessonTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lessonTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The same 24 stands in the fixed height below: 12 rows take 288 pixels, then come the header
  // and 4 more. Change both together, for with the scroll bars off, rows that do not fit could not
  // be seen.
  lessonTable->verticalHeader()->setDefaultSectionSize(24);
  lessonTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lessonTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every lesson in sight, none behind a scroll bar.
  lessonTable->setFixedHeight(24 * kLessons + lessonTable->horizontalHeader()->sizeHint().height() +
                              4);
  lessonTable->setMinimumWidth(250);
  lessonRow->addWidget(lessonTable);
  lessonChart_ = new BarChart("Legitaj paĝoj por leciono", lessonBox_);
  lessonRow->addWidget(lessonChart_, 1);
  column->addWidget(lessonBox_);

  quizBox_ = new QGroupBox("Vortara Ludo", content);
  auto* quizColumn = new QVBoxLayout(quizBox_);
  quizSummary = sentence(quizBox_, "quizSummary");
  weekSummary = sentence(quizBox_, "weekSummary");
  weekChart_ = new BarChart("Ĝustaj respondoj por semajno (%)", quizBox_);
  quizColumn->addWidget(quizSummary);
  quizColumn->addWidget(weekChart_);
  quizColumn->addWidget(weekSummary);
  column->addWidget(quizBox_);

  spacedBox_ = new QGroupBox("Ripeto", content);
  auto* spacedColumn = new QVBoxLayout(spacedBox_);
  dueSummary = sentence(spacedBox_, "dueSummary");
  learnedSummary = sentence(spacedBox_, "learnedSummary");
  auto* newCardsRow = new QHBoxLayout;
  auto* newCardsLabel = new QLabel("&Novaj vortoj tage:", spacedBox_);
  dailyNewCards = new QSpinBox(spacedBox_);
  dailyNewCards->setObjectName("dailyNewCards");
  // setValue clamps to this range, which matters in refresh.
  dailyNewCards->setRange(0, 100);
  dailyNewCards->setAccessibleName("Novaj vortoj tage");
  dailyNewCards->setAccessibleDescription(
      "Kiom da novaj vortoj la ripeto demandas tage, post la ripetendaj");
  // Makes the label's Alt+N move the focus to the spin box.
  newCardsLabel->setBuddy(dailyNewCards);
  newCardsRow->addWidget(newCardsLabel);
  newCardsRow->addWidget(dailyNewCards);
  newCardsRow->addStretch();
  dueChart_ = new BarChart("Ripetendaj vortoj por tago", spacedBox_);
  spacedColumn->addWidget(dueSummary);
  spacedColumn->addWidget(learnedSummary);
  spacedColumn->addWidget(dueChart_);
  spacedColumn->addLayout(newCardsRow);
  column->addWidget(spacedBox_);

  auto* writtenBox = new QGroupBox("Skribitaj respondoj", content);
  auto* writtenColumn = new QVBoxLayout(writtenBox);
  writtenSummary = sentence(writtenBox, "writtenSummary");
  writtenColumn->addWidget(writtenSummary);
  column->addWidget(writtenBox);

  auto* reviewBox = new QGroupBox("Vortoj por ripeti", content);
  auto* reviewColumn = new QVBoxLayout(reviewBox);
  reviewSummary = sentence(reviewBox, "reviewSummary");
  reviewList = new QListWidget(reviewBox);
  reviewList->setObjectName("reviewList");
  reviewList->setAccessibleName("Vortoj por ripeti");
  reviewList->setMaximumHeight(120);
  reviewColumn->addWidget(reviewSummary);
  reviewColumn->addWidget(reviewList);
  column->addWidget(reviewBox);
  column->addStretch();
  // Comes after the content has its layout, as QScrollArea requires, and gives the scroll area
  // ownership of the content, which had no parent until now.
  scroll->setWidget(content);

  startOverButton = button(this, "startOverButton", "Komencu denove",
                           "Komencas la kurson de nove; la nuna progreso restas en kopio");
  saveCopyButton = button(this, "saveCopyButton", "Konservu kopion…",
                          "Konservas kopion de la progreso en dosiero laŭ via elekto");
  restoreButton = button(this, "restoreButton", "Reprenu el kopio…",
                         "Anstataŭigas la progreson per kopio konservita antaŭe");
  closeButton = button(this, "closeButton", "Fermu", "Fermas ĉi tiun fenestron");
  auto* buttons = new QHBoxLayout;
  for (auto* b : {startOverButton, saveCopyButton, restoreButton}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  // The buttons sit outside the scroll area, so they stay in sight wherever the page is scrolled.
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(scroll);
  outer->addLayout(buttons);

  connect(startOverButton, &QPushButton::clicked, this, [this] { onStartOver(); });
  connect(saveCopyButton, &QPushButton::clicked, this, [this] { onSaveCopy(); });
  connect(restoreButton, &QPushButton::clicked, this, [this] { onRestore(); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  // Passes on only a value that differs from the snapshot, and updates the snapshot first, so
  // shown() agrees with the box. Before the first refresh there is no schedule and nothing is
  // sent. The signal comes with each keystroke: typing 25 over 10 sends 2, then 25.
  connect(dailyNewCards, &QSpinBox::valueChanged, this, [this](int n) {
    if (figures_.spaced && n != figures_.spaced->dailyNewCards) {
      figures_.spaced->dailyNewCards = n;
      actions_.setDailyNewCards(n);
    }
  });
  resize(760, 700);
}

ProgressWindow::~ProgressWindow() = default;

// May be called any number of times: the whole snapshot is replaced, and every widget is then
// filled from that one snapshot, so the parts of the page agree with each other.
void ProgressWindow::refresh() {
  figures_ = actions_.figures();
  for (int i = 0; i < kLessons; ++i) {
    const auto& f = figures_.lessons[static_cast<size_t>(i)];
    const QString cells[] = {lessonCell(f.pagesRead, kPagesPerLesson),
                             lessonCell(f.drillsDone, f.drillsTotal),
                             lessonCell(f.setsOpened, kSetsPerLesson)};
    // All three cells of a row carry the whole lesson's sentence, so a screen reader says it
    // whichever cell it lands on. Lessons are counted from 0 here and from 1 in the sentence.
    const QString said = QString::fromStdString(lessonSentence(i + 1, f));
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      item->setData(Qt::AccessibleTextRole, said);
      // The table owns the item and deletes the one it replaces, so repeated refreshes do not pile
      // up items.
      lessonTable->setItem(i, c, item);
    }
  }
  showLessons(*lessonChart_, figures_);

  quizSummary->setText(QString::fromStdString(quizSentence(figures_)));
  QStringList weeks;
  for (const auto& w : figures_.weeks) weeks << QString::fromStdString(weekSentence(w));
  weekSummary->setText(weeks.isEmpty() ? "Ankoraŭ neniu semajno kun respondoj." : weeks.join('\n'));
  weekSummary->setVisible(true);
  showWeeks(*weekChart_, figures_);

  // Without a schedule the whole group is hidden, and its old texts and chart are left as they
  // were.
  spacedBox_->setVisible(figures_.spaced.has_value());
  if (figures_.spaced) {
    dueSummary->setText(QString::fromStdString(dueSentence(*figures_.spaced)));
    learnedSummary->setText(QString::fromStdString(learnedSentence(*figures_.spaced)));
    // Showing a figure must not store one. With a stored 150, setValue would clamp to 100, the
    // handler would see a difference and send 100 to the actions; with signals blocked the 150
    // stays.
    const QSignalBlocker quiet(dailyNewCards);
    dailyNewCards->setValue(figures_.spaced->dailyNewCards);
    showDue(*dueChart_, *figures_.spaced);
  }
  writtenSummary->setText(QString::fromStdString(writtenSentence(figures_.written)));
  // The sentence takes the full count, not the length of the list below it.
  reviewSummary->setText(QString::fromStdString(reviewWordsSentence(figures_.wordsToReview)));
  reviewList->clear();
  for (const auto& w : figures_.reviewWords)
    reviewList->addItem(QString("%1 (%2×)").arg(QString::fromStdString(w.word)).arg(w.misses));
  // A run that keeps nothing has no progress to copy or replace, so these three are off; closing
  // still works.
  for (auto* b : {startOverButton, saveCopyButton, restoreButton}) b->setEnabled(figures_.saving);
}

// Figures are read before the window appears, so it never opens on those of an earlier showing.
void ProgressWindow::showEvent(QShowEvent* event) {
  refresh();
  QWidget::showEvent(event);
}

// Only a bare Escape closes; with a modifier held it goes to the base class like other keys.
void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    close();
  else
    QWidget::keyPressEvent(event);
}

void ProgressWindow::onStartOver() {
  if (!dialogs_->confirm(this,
                         "Começar o curso de novo? O seu progresso atual não será "
                         "apagado: ele fica guardado ao lado, numa cópia com a data de hoje."))
    return;
  const std::string told = actions_.startOver();
  // Refreshed before the message, whatever the action answered, so the page behind the modal box
  // already shows the present state. An empty answer means there is nothing to tell.
  refresh();
  if (!told.empty()) dialogs_->tell(this, QString::fromStdString(told));
}

void ProgressWindow::onSaveCopy() {
  const QString path = dialogs_->saveFileName(
      this, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                "/progreso-kopio.sqlite");
  if (path.isEmpty()) return;
  // toStdString gives UTF-8, so the actions receive the path in that encoding whatever the locale.
  const std::string told = actions_.saveCopy(path.toStdString());
  if (!told.empty()) dialogs_->tell(this, QString::fromStdString(told));
}

void ProgressWindow::onRestore() {
  // The file is chosen before the question is asked; backing out of either step leaves the
  // progress untouched.
  const QString path = dialogs_->openFileName(this);
  if (path.isEmpty()) return;
  if (!dialogs_->confirm(this,
                         "Substituir o seu progresso pelo da cópia? O progresso atual "
                         "não será apagado: ele fica guardado ao lado, numa cópia com a "
                         "data de hoje."))
    return;
  const std::string told = actions_.restoreCopy(path.toStdString());
  refresh();
  if (!told.empty()) dialogs_->tell(this, QString::fromStdString(told));
}

}  // namespace overview
