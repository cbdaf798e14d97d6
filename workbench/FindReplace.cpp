/*
 * Builds both search windows from one base class, which owns the shared controls and reports
 * presses as signals carrying the current texts and options. A derived constructor first creates
 * its own controls, registers the buttons that depend on the search text through NeedsText, and
 * then calls LayOut. LayOut arranges everything, sets the tab order and gives the registered
 * buttons their first state. After that, each edit of the search text updates those buttons.
 */
#include "workbench/FindReplace.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/gui/QtText.h"

namespace {

enum : TStrId {
  kFindCaption = 5410,
  kReplaceCaption = 5411,
  kFindLabel = 5412,
  kReplaceLabel = 5413,
  kDirectionText = 5414,
  kUpText = 5415,
  kDownText = 5416,
  kMatchCaseText = 5417,
  kWholeWordText = 5418,
  kFindNextText = 5419,
  kReplaceText = 5420,
  kReplaceAllText = 5421,
  kCancelText = 5422,
};

const TStringTableSegment kFindReplaceStrings{
    {kFindCaption, "Найти"},
    {kReplaceCaption, "Заменить"},
    {kFindLabel, "Что:"},
    {kReplaceLabel, "Чем:"},
    {kDirectionText, "Направление"},
    {kUpText, "Вверх"},
    {kDownText, "Вниз"},
    {kMatchCaseText, "С учетом регистра"},
    {kWholeWordText, "Только слово целиком"},
    {kFindNextText, "Найти далее"},
    {kReplaceText, "Заменить"},
    {kReplaceAllText, "Заменить все"},
    {kCancelText, "Отмена"},
};

// The text of a string-table entry for a control.

// The width of the text fields, in average characters.
constexpr int kFieldChars = 28;

}  // namespace

// Creates the shared controls but places none of them, because the rows and buttons differ by
// dialog; the derived constructor has to finish with LayOut. CustomizeWindowHint drops the default
// window decorations, so just the title and the close button named here are requested.
TSearchDialog::TSearchDialog(QWidget* owner, TStrId caption)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle(LoadResQString(caption));
  setModal(false);
  FindEdit = new QLineEdit(this);
  FindEdit->setMinimumWidth(FindEdit->fontMetrics().averageCharWidth() * kFieldChars);
  FindEdit->installEventFilter(this);
  UpRB = new QRadioButton(LoadResQString(kUpText), this);
  DownRB = new QRadioButton(LoadResQString(kDownText), this);
  DownRB->setChecked(true);
  MatchCaseCB = new QCheckBox(LoadResQString(kMatchCaseText), this);
  WholeWordCB = new QCheckBox(LoadResQString(kWholeWordText), this);
  WholeWordCB->setEnabled(false);
  FindNextBtn = MakeButton(kFindNextText);
  FindNextBtn->setDefault(true);
  NeedsText(FindNextBtn);
  CancelBtn = MakeButton(kCancelText);
  connect(FindEdit, &QLineEdit::textChanged, this, &TSearchDialog::FindEditChange);
  connect(FindNextBtn, &QPushButton::clicked, this, &TSearchDialog::FindNextBtnClick);
  // Rejecting hides the dialog without destroying it, which is why its texts and options are still
  // there at the next Execute.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSearchDialog::Execute() {
  show();
  raise();
  activateWindow();
  FindEdit->setFocus();
  FindEdit->selectAll();
  // The window's activation takes the selection away; the field's focus-in
  // event that follows it selects the text again.
  FSelectOnFocus = !FindEdit->hasFocus();
}

// The flag works once per Execute, so a later return to the field doesn't reselect text the user
// is editing. The event is passed on, since the field still needs its own focus handling.
bool TSearchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FindEdit && event->type() == QEvent::FocusIn && FSelectOnFocus) {
    FSelectOnFocus = false;
    FindEdit->selectAll();
  }
  return QDialog::eventFilter(watched, event);
}

std::string TSearchDialog::FindText() const {
  return FromQString(FindEdit->text());
}

// The two radio buttons exclude each other, so DownRB alone tells the direction: unchecked means
// up.
TFindOptions TSearchDialog::Options() const {
  return {.Down = DownRB->isChecked(), .MatchCase = MatchCaseCB->isChecked()};
}

// Call this once, after every control passed in exists. Adding the widgets to layouts also settles
// their parents: the radio buttons move into the group box together and so stay one exclusive
// pair.
void TSearchDialog::LayOut(std::initializer_list<std::pair<TStrId, QLineEdit*>> fields,
                           std::initializer_list<QPushButton*> buttons) {
  auto* form = new QGridLayout;
  int row = 0;
  for (const auto& [caption, edit] : fields) {
    auto* label = new QLabel(LoadResQString(caption), this);
    label->setBuddy(edit);
    form->addWidget(label, row, 0);
    form->addWidget(edit, row, 1);
    ++row;
  }

  auto* checks = new QVBoxLayout;
  checks->addWidget(WholeWordCB);
  checks->addWidget(MatchCaseCB);
  checks->addStretch();
  auto* direction = new QGroupBox(LoadResQString(kDirectionText), this);
  auto* directionLayout = new QHBoxLayout(direction);
  directionLayout->addWidget(UpRB);
  directionLayout->addWidget(DownRB);
  auto* options = new QHBoxLayout;
  options->addLayout(checks);
  options->addWidget(direction);

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addLayout(options);
  left->addStretch();

  auto* right = new QVBoxLayout;
  for (QPushButton* button : buttons) right->addWidget(button);
  right->addWidget(CancelBtn);
  right->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);
  // Ties the window to its size hint, so the user can't resize it and it follows any change of its
  // contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Tab goes through the fields, the options and the buttons in the order
  // they are seen.
  QList<QWidget*> order;
  for (const auto& field : fields) order << field.second;
  order << WholeWordCB << MatchCaseCB << UpRB << DownRB;
  for (QPushButton* button : buttons) order << button;
  order << CancelBtn;
  // Links overlapping pairs into one chain: the find dialog's 7 controls give 6 links, the replace
  // dialog's 10 give 9.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
  // No textChanged has arrived yet, so the buttons' state for the initially empty field is set by
  // hand.
  FindEditChange();
}

QPushButton* TSearchDialog::MakeButton(TStrId caption) {
  return new QPushButton(LoadResQString(caption), this);
}

// Only records the button; its state changes at the next FindEditChange, so register before
// LayOut.
void TSearchDialog::NeedsText(QPushButton* button) {
  FTextButtons.append(button);
}

void TSearchDialog::FindEditChange() {
  // Spaces count as text, so a search for a single blank is allowed.
  const bool any = !FindEdit->text().isEmpty();
  for (QPushButton* button : FTextButtons) button->setEnabled(any);
}

void TSearchDialog::FindNextBtnClick() {
  emit FindNext(FindText(), Options());
}

// The base constructor has already made FindEdit and FindNextBtn, so they can be laid out right
// away.
TFindDialog::TFindDialog(QWidget* owner) : TSearchDialog(owner, kFindCaption) {
  LayOut({{kFindLabel, FindEdit}}, {FindNextBtn});
}

// ReplaceEdit and both buttons are created before LayOut, which takes their pointers by value. The
// replacement field has no change handler, as the buttons depend on the search text alone.
TReplaceDialog::TReplaceDialog(QWidget* owner) : TSearchDialog(owner, kReplaceCaption) {
  ReplaceEdit = new QLineEdit(this);
  ReplaceBtn = MakeButton(kReplaceText);
  ReplaceAllBtn = MakeButton(kReplaceAllText);
  NeedsText(ReplaceBtn);
  NeedsText(ReplaceAllBtn);
  connect(ReplaceBtn, &QPushButton::clicked, this, [this] { ReplaceBtnClick(false); });
  connect(ReplaceAllBtn, &QPushButton::clicked, this, [this] { ReplaceBtnClick(true); });
  LayOut({{kFindLabel, FindEdit}, {kReplaceLabel, ReplaceEdit}},
         {FindNextBtn, ReplaceBtn, ReplaceAllBtn});
}

// May be empty even while the replace buttons are enabled.
std::string TReplaceDialog::ReplaceText() const {
  return FromQString(ReplaceEdit->text());
}

void TReplaceDialog::ReplaceBtnClick(bool replaceAll) {
  emit Replace(FindText(), ReplaceText(), Options(), replaceAll);
}
