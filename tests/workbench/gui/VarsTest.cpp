// The variables window: its lists and captions from a view, shown modally
// and closed with a real click on OK; its layout when resized.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/gui/QtText.h"
#include "workbench/Vars.h"

// Two rows are equal when all three cells are.
static bool operator==(const TVariableRow& a, const TVariableRow& b) {
  // Defined outside the unnamed namespace, beside the type it compares, so that argument-dependent
  // lookup finds it when EXPECT_EQ compares two vectors of rows.
  return a.Name == b.Name && a.TypeText == b.TypeText && a.ValueText == b.ValueText;
}

namespace {

// Windows-1251 text of a UTF-8 literal.
std::string Cp(const char* utf8) {
  // Goes through QString, so the tests can hold Cyrillic in UTF-8 source and still compare it byte
  // for byte with the text of a view.
  return FromQString(QString::fromUtf8(utf8));
}

// The cells of a list, row by row, as Windows-1251 rows.
std::vector<TVariableRow> Rows(const QTableWidget& list) {
  // Every cell needs an item: QTableWidget::item gives null for a cell that was never set, and it
  // is dereferenced here without a check.
  std::vector<TVariableRow> rows;
  for (int row = 0; row < list.rowCount(); ++row)
    rows.push_back({FromQString(list.item(row, 0)->text()), FromQString(list.item(row, 1)->text()),
                    FromQString(list.item(row, 2)->text())});
  return rows;
}

// Shows the view modally; once the window is up, inspect looks at it and a
// real click on OK closes it. A window that stays open is closed and fails.
void ShowAndInspect(TVarForm& form, const TVariablesView& view,
                    const std::function<void()>& inspect) {
  bool inspected = false;
  // Queued before ShowVariables blocks, so it runs inside the modal event loop. The locals it
  // captures by reference are still alive then, because this function is waiting in that call.
  QTimer::singleShot(0, &form, [&] {
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isModal());
    inspect();
    inspected = true;
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    // Without this reject a failed click would leave the modal loop running, and the test would
    // hang instead of failing.
    if (form.isVisible()) {
      ADD_FAILURE() << "OK did not close the variables window";
      form.reject();
    }
  });
  form.ShowVariables(view);
  // Catches a ShowVariables that returned before the timer fired, when none of the checks in
  // inspect would have run.
  EXPECT_TRUE(inspected);
  EXPECT_FALSE(form.isVisible());
}

// Covers a scalar, a one-dimensional and a two-dimensional array, and a Cyrillic name. The lists
// differ in length, three globals against one local, so swapped lists would be noticed.
TVariablesView MainProgramView() {
  TVariablesView view;
  view.Caption = Cp("Доступные переменные");
  view.LocalCaption = Cp("Переменные основной программы");
  view.Globals = {{"n", "int", "3"},
                  {Cp("счёт"), "float[10]", "{1 2 3 4 5 6 7 8 9 10}"},
                  {"flags", "logical[2][3]", "{{101}, {010}}"}};
  view.Locals = {{"c", "char", "'x'"}};
  return view;
}

TEST(VarForm, ListsAndCaptionsComeFromTheView) {
  TVarForm form;
  const TVariablesView view = MainProgramView();
  ShowAndInspect(form, view, [&] {
    EXPECT_EQ(FromQString(form.windowTitle()), view.Caption);
    EXPECT_EQ(FromQString(form.LocalLabel->text()), view.LocalCaption);
    EXPECT_EQ(form.GlobLabel->text(), QString::fromUtf8("Глобальные переменные"));
    EXPECT_EQ(Rows(*form.GlobLV), view.Globals);
    EXPECT_EQ(Rows(*form.LocalLV), view.Locals);
    for (const QTableWidget* list : {form.GlobLV, form.LocalLV}) {
      const QString captions[] = {"Имя", "Тип", "Значение"};
      const int widths[] = {80, 70, 138};
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(list->horizontalHeaderItem(column)->text(), captions[column]);
        EXPECT_EQ(list->columnWidth(column), widths[column]);
      }
      EXPECT_EQ(list->font().pixelSize(), 13);
      EXPECT_TRUE(list->showGrid());
      for (int row = 0; row < list->rowCount(); ++row)
        EXPECT_FALSE(list->item(row, 2)->flags().testFlag(Qt::ItemIsEditable));
    }
    EXPECT_TRUE(form.GlobLabel->font().bold());
    EXPECT_EQ(form.GlobLabel->font().pixelSize(), 12);
    const QRect screen = form.screen()->availableGeometry();
    // Centring an odd size in an even one leaves half a pixel over, so a total offset of one pixel
    // is accepted.
    const QPoint offset = form.geometry().center() - screen.center();
    EXPECT_LE(offset.manhattanLength(), 1) << "not centred on the screen";
  });
}

TEST(VarForm, ANewShowingReplacesTheRowsAndCaptions) {
  TVarForm form;
  // Fills the same form first, so that the second showing has three old global rows to remove.
  ShowAndInspect(form, MainProgramView(), [] {});
  TVariablesView procedure;
  procedure.Caption = Cp("Доступные переменные");
  procedure.LocalCaption = Cp("Переменные функции 'очень_длинное_имя_функции_с_результатом'");
  procedure.Locals = {{"x", "int", "-1"}, {"y", "int", "0"}};
  // This view has no globals, so a row count of 0 shows that the old rows were cleared and not
  // merely overwritten.
  ShowAndInspect(form, procedure, [&] {
    EXPECT_EQ(form.GlobLV->rowCount(), 0);
    EXPECT_EQ(Rows(*form.LocalLV), procedure.Locals);
    EXPECT_EQ(FromQString(form.LocalLabel->text()), procedure.LocalCaption);
    EXPECT_EQ(form.width(), TVarForm::kDesignWidth) << "a long caption widened the window";
  });
}

TEST(VarForm, TheRowUnderTheMouseIsSelected) {
  TVarForm form;
  ShowAndInspect(form, MainProgramView(), [&] {
    QTableWidget& list = *form.GlobLV;
    // visualRect answers in viewport coordinates, which is why the move goes to the viewport and
    // not to the list itself.
    const QRect cell = list.visualRect(list.model()->index(1, 0));
    QTest::mouseMove(list.viewport(), cell.center());
    const QList<QTableWidgetItem*> selected = list.selectedItems();
    // One move without a click must select the whole row, one item for each of the three columns.
    // A failed ASSERT leaves only this lambda, so OK is still clicked and the window closes.
    ASSERT_EQ(selected.size(), 3);
    EXPECT_EQ(selected.front()->row(), 1);
  });
}

TEST(VarForm, WhenResizedTheListsShareTheWidthAndTakeTheHeight) {
  TVarForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Taken before the resize, as the base for the exact growth of 100 pixels checked below.
  const int designHeight = form.GlobLV->height();
  form.resize(TVarForm::kDesignWidth + 200, TVarForm::kDesignHeight + 100);
  QCoreApplication::processEvents();
  EXPECT_LE(std::abs(form.GlobLV->width() - form.LocalLV->width()), 3);
  // Of the 200 extra pixels each list should gain about 100. Asking for more than half the design
  // width plus 50 leaves room for margins and the splitter handle.
  EXPECT_GT(form.GlobLV->width(), TVarForm::kDesignWidth / 2 + 50);
  EXPECT_EQ(form.GlobLV->height(), designHeight + 100);
  EXPECT_EQ(form.LocalLV->height(), designHeight + 100);
  EXPECT_EQ(form.Splitter->handleWidth(), 3);
  form.close();
}

}  // namespace
