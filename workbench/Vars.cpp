/*
 * Shows global and local variables side by side in a modal dialog. The constructor builds the two
 * lists, their labels and the button once; each ShowVariables call refills the same widgets,
 * centres the window and blocks until the dialog is closed. Because the widgets are reused,
 * FillList also clears what the previous showing left behind.
 */
#include "workbench/Vars.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "platform/StrTable.h"
#include "platform/gui/Font.h"
#include "platform/gui/QtText.h"

namespace {

// The controls load their texts by these numbers, so each needs its entry in kVarsStrings.
enum : TStrId {
  kGlobalsText = 5400,
  kLocalsText = 5401,
  kNameColumnText = 5402,
  kTypeColumnText = 5403,
  kValueColumnText = 5404,
  kOKText = 5405,
};

const TStringTableSegment kVarsStrings{
    {kGlobalsText, "Глобальные переменные"},
    {kLocalsText, "Локальные переменные"},
    {kNameColumnText, "Имя"},
    {kTypeColumnText, "Тип"},
    {kValueColumnText, "Значение"},
    {kOKText, "OK"},
};

// The columns of both lists and their widths in pixels.
struct TColumn {
  TStrId Caption;
  int Width;
};
// The order must match the cells array in FillList, and kValueColumn must stay the index of the
// value column. The widths add up to 288 pixels.
constexpr TColumn kColumns[] = {
    {kNameColumnText, 80},
    {kTypeColumnText, 70},
    {kValueColumnText, 138},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kValueColumn = 2;

constexpr int kSplitterWidth = 3;
constexpr int kMargin = 4;

// The text of a string-table entry for a control.

// A face the Parts name, at a height in pixels.
QFont PixelFont(const char* face, int pixels, bool bold) {
  QFont font(InstalledFontFamily(QString::fromLatin1(face)));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Puts the rows into a list, one variable a row.
void FillList(QTableWidget& list, const std::vector<TVariableRow>& rows) {
  // Removes the old cells but keeps the column headings; the row count then grows or shrinks to
  // fit, down to none for an empty list.
  list.clearContents();
  list.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < list.rowCount(); ++row) {
    const TVariableRow& variable = rows[static_cast<size_t>(row)];
    const QString cells[] = {ToQString(variable.Name), ToQString(variable.TypeText),
                             ToQString(variable.ValueText)};
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // Leaving out the editable flag makes the cell read-only.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      // A value wider than its column is elided; its tool tip shows it whole.
      if (column == kValueColumn) item->setToolTip(cells[column]);
      // The table takes ownership of the item and deletes it later.
      list.setItem(row, column, item);
    }
  }
  // The row last under the mouse and the old scroll position would otherwise carry over to the new
  // variables.
  list.clearSelection();
  list.scrollToTop();
}

}  // namespace

TVarForm::TVarForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  const QFont labelFont = PixelFont("Arial", 12, true);
  GlobLabel = new QLabel(LoadResQString(kGlobalsText), this);
  LocalLabel = new QLabel(LoadResQString(kLocalsText), this);
  for (QLabel* label : {GlobLabel, LocalLabel}) {
    label->setFont(labelFont);
    // A long procedure name is cut off rather than widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  GlobLV = MakeList();
  LocalLV = MakeList();

  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setHandleWidth(kSplitterWidth);
  Splitter->setChildrenCollapsible(false);
  // The order of adding puts the globals on the left and the locals on the right.
  Splitter->addWidget(MakeHalf(GlobLabel, GlobLV));
  Splitter->addWidget(MakeHalf(LocalLabel, LocalLV));

  OKBtn = new QPushButton(LoadResQString(kOKText), this);
  OKBtn->setDefault(true);
  // Accepting the dialog ends the exec call in ShowVariables.
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kMargin);
  // The stretch of 1 gives extra height to the lists, while the button row keeps its own.
  layout->addWidget(Splitter, 1);
  layout->addLayout(buttons);

  resize(kDesignWidth, kDesignHeight);
  // A dialog frame with its title and no title-bar buttons: OK closes it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
}

void TVarForm::ShowVariables(const TVariablesView& view) {
  setWindowTitle(ToQString(view.Caption));
  // The caption of the locals comes with the view; the one of the globals stays as the constructor
  // set it.
  LocalLabel->setText(ToQString(view.LocalCaption));
  FillList(*GlobLV, view.Globals);
  FillList(*LocalLV, view.Locals);
  CentreOnScreen();
  // With the focus on the button, the keyboard can close the window at once.
  OKBtn->setFocus();
  // Runs its own event loop and returns when the dialog closes; the dialog object remains for the
  // next call.
  exec();
}

QTableWidget* TVarForm::MakeList() {
  auto* list = new QTableWidget(0, kColumnCount, this);
  list->setFont(PixelFont("Courier New", 13, false));
  list->setShowGrid(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // With wrapping off, a long value stays on one line and is cut with an ellipsis.
  list->setWordWrap(false);
  list->setTextElideMode(Qt::ElideRight);
  list->verticalHeader()->hide();
  // Measures the list's font, so it must come after setFont; the 4 pixels are space around the
  // text.
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
  QHeaderView* header = list->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  for (int column = 0; column < kColumnCount; ++column) {
    list->setHorizontalHeaderItem(column,
                                  new QTableWidgetItem(LoadResQString(kColumns[column].Caption)));
    list->setColumnWidth(column, kColumns[column].Width);
  }
  // Hot tracking: the row under the mouse becomes the selected one.
  list->setMouseTracking(true);
  // The view reports entered cells without a pressed button only while tracking is on, and the
  // mouse events arrive at the viewport.
  list->viewport()->setMouseTracking(true);
  connect(list, &QAbstractItemView::entered, list,
          [list](const QModelIndex& index) { list->selectRow(index.row()); });
  return list;
}

// The layout makes the half the parent of the label and the list, so they move and are deleted
// with it. Extra height goes to the list.
QWidget* TVarForm::MakeHalf(QLabel* label, QTableWidget* list) {
  auto* half = new QWidget(this);
  auto* layout = new QVBoxLayout(half);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(label);
  layout->addWidget(list, 1);
  return half;
}

void TVarForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The splitter shares its width in proportion to these numbers, so equal ones give equal halves:
  // 603 pixels less the 3 of the handle make 300 each. A handle position set by dragging is lost
  // at the next resize.
  Splitter->setSizes({1, 1});
}

void TVarForm::CentreOnScreen() {
  const QScreen* where = screen();
  // Without a screen the window stays where it is.
  if (where == nullptr) return;
  QRect area({}, size());
  // The available area leaves out space such as a task bar. The rectangle is moved by its centre,
  // so the size doesn't change.
  area.moveCenter(where->availableGeometry().center());
  setGeometry(area);
}
