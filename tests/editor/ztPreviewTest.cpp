// The print preview driven through its modal window with real clicks and
// keys: the page total and navigation, zoom and the fit modes, the return to
// page 1 at zoom 1 on activation, the buttons' hints and events, the Print
// button's result, and the drawing functions' placement in centimetres.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "editor/ztEdit.h"
#include "editor/ztPreview.h"
#include "platform/gui/QtText.h"
#include "tests/editor/QtTestApp.h"

namespace {

// The preview window that is up, or nullptr.
TPreviewDlg* OpenPreview() {
  // Hidden windows are skipped, so once a preview has been closed through done() it no longer
  // counts as open. RunPreview relies on this to tell whether the body closed the window.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<TPreviewDlg*>(widget); window && window->isVisible())
      return window;
  return nullptr;
}

// Runs Execute; once the window is up and active the body runs on it, and the
// window is closed afterwards unless the body closed it. Gives Execute's result.
bool RunPreview(TztPreviewDialog& preview, const std::function<void(TPreviewDlg&)>& body) {
  // Execute blocks in its own event loop, so the body has to be queued before the call and runs
  // from inside that loop. Capturing by reference works because the captured arguments outlive
  // Execute.
  QTimer::singleShot(0, [&] {
    TPreviewDlg* window = OpenPreview();
    if (!window) return;
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    body(*window);
    // The pointer is compared with a fresh lookup, so a window the body already closed is not
    // given a second result. Closing with mrCancel is also what lets Execute return when the body
    // left the window up.
    if (OpenPreview() == window) window->done(mrCancel);
  });
  return preview.Execute();
}

// Answers the next message box: remembers its title and text and presses OK.
void AnswerNextBox(QString* title, QString* text) {
  // Must be called before the click that raises the box, since that click does not return until
  // the box is answered. Both strings must outlive the wait because they are filled in later, from
  // the timer.
  QTimer::singleShot(20, [title, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The box may not be up after 20 ms, so the timer is armed again until one is the active modal
    // widget. There is no limit on the number of tries.
    if (!box) return AnswerNextBox(title, text);
    *title = box->windowTitle();
    *text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
}

void Click(TPreviewDlg& window, TPreviewButton button) {
  QTest::mouseClick(window.Button(button), Qt::LeftButton);
}

bool Enabled(TPreviewDlg& window, TPreviewButton button) {
  return window.Button(button)->isEnabled();
}

// A preview of count pages that records the pages it is asked to draw.
struct TPagesFixture {
  TztPreviewDialog Preview;
  std::vector<int> Drawn;
  explicit TPagesFixture(int count) {
    QtTestApp();
    Preview.Events.OnPageCount = [count](QObject*, int& pages) { pages = count; };
    // The handler holds this, so a fixture must stay where it was built and must not be copied
    // while its preview is in use. Drawn grows with each draw request, repeats included.
    Preview.Events.OnDrawPage = [this](QPainter&, int page, int, int, int, int) {
      Drawn.push_back(page);
    };
  }
};

// ---- page total and navigation

TEST(Preview, OnePageDisablesNavigation) {
  TPagesFixture fixture(1);
  RunPreview(fixture.Preview, [](TPreviewDlg& window) {
    // One page gets its own singular wording, while the three-page test below expects the count
    // after a plural phrase.
    EXPECT_EQ(window.TotalLabel()->text(), QString("Всего: 1 страница"));
    for (TPreviewButton b :
         {TPreviewButton::First, TPreviewButton::Prior, TPreviewButton::Next, TPreviewButton::Last})
      EXPECT_FALSE(Enabled(window, b)) << static_cast<int>(b);
    EXPECT_TRUE(Enabled(window, TPreviewButton::Print));
    EXPECT_EQ(window.PageBox()->text(), QString("1"));
    EXPECT_FALSE(window.PageBox()->isEnabled());
    EXPECT_EQ(window.PageBox()->Alignment(), TAlignment::taRightJustify);
  });
  EXPECT_EQ(fixture.Preview.PageCount(), 1);
}

TEST(Preview, ThreePagesWithKeysAndButtons) {
  TPagesFixture fixture(3);
  RunPreview(fixture.Preview, [&fixture](TPreviewDlg& window) {
    EXPECT_EQ(window.TotalLabel()->text(), QString("Всего страниц: 3"));
    EXPECT_FALSE(Enabled(window, TPreviewButton::Prior));
    EXPECT_TRUE(Enabled(window, TPreviewButton::Next));
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.Page(), 3);
    EXPECT_EQ(window.PageBox()->text(), QString("3"));
    EXPECT_FALSE(Enabled(window, TPreviewButton::Next));
    EXPECT_FALSE(Enabled(window, TPreviewButton::Last));
    EXPECT_TRUE(Enabled(window, TPreviewButton::First));
    // One more step at the last page must leave the page at 3 instead of running past the total or
    // wrapping round.
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(window.Page(), 3);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(window.Page(), 1);
    EXPECT_FALSE(Enabled(window, TPreviewButton::First));
    QTest::keyClick(&window, Qt::Key_End);
    EXPECT_EQ(window.Page(), 3);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(window.Page(), 2);
    Click(window, TPreviewButton::First);
    EXPECT_EQ(window.Page(), 1);
    Click(window, TPreviewButton::Last);
    EXPECT_EQ(window.Page(), 3);
    Click(window, TPreviewButton::Prior);
    EXPECT_EQ(window.Page(), 2);
    Click(window, TPreviewButton::Next);
    EXPECT_EQ(window.Page(), 3);
    // Only the latest request is compared, because repaints may ask for the same page more than
    // once. It shows that the drawn page follows the page number.
    EXPECT_EQ(fixture.Drawn.back(), 3);
  });
  EXPECT_EQ(fixture.Preview.PageCount(), 3);
}

// ---- zoom and fit

TEST(Preview, ZoomStepsAndLimits) {
  TPagesFixture fixture(1);
  RunPreview(fixture.Preview, [](TPreviewDlg& window) {
    // The height at zoom 1 is the base for the later check at zoom 5. It is 95% of the scroll box
    // height, so a box 600 high gives 570.
    const int wholeHeight = window.Bitmap().height();
    EXPECT_EQ(wholeHeight, std::lround(window.ScrollBox()->height() * 0.95));
    // A4 portrait proportions in whole numbers: the multiplication comes first and the remainder
    // is dropped. A height of 570 gives 119700 / 297 = 403; dividing 210 by 297 first would give
    // 0.
    EXPECT_EQ(window.Bitmap().width(), wholeHeight * 210 / 297);
    EXPECT_FALSE(Enabled(window, TPreviewButton::ZoomOut));
    for (float expected : {2.0f, 3.0f, 4.0f, 5.0f}) {
      QTest::keyClick(&window, Qt::Key_Up);
      EXPECT_EQ(window.Zoom(), expected);
    }
    // The zoom multiplies the already rounded base. With a box 610 high, 579.5 rounds to 580 and
    // zoom 5 must give 2900, not the 2898 that rounding only at the end would give.
    EXPECT_EQ(window.Bitmap().height(), wholeHeight * 5);
    EXPECT_FALSE(Enabled(window, TPreviewButton::ZoomIn));
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(window.Zoom(), 5.0f);
    for (float expected : {4.0f, 3.0f}) {
      QTest::keyClick(&window, Qt::Key_Down);
      EXPECT_EQ(window.Zoom(), expected);
    }
    EXPECT_TRUE(Enabled(window, TPreviewButton::ZoomIn));
    Click(window, TPreviewButton::ZoomOut);
    Click(window, TPreviewButton::ZoomOut);
    EXPECT_EQ(window.Zoom(), 1.0f);
    EXPECT_FALSE(Enabled(window, TPreviewButton::ZoomOut));
    Click(window, TPreviewButton::ZoomIn);
    EXPECT_EQ(window.Zoom(), 2.0f);
  });
}

TEST(Preview, FitModes) {
  TPagesFixture fixture(1);
  RunPreview(fixture.Preview, [](TPreviewDlg& window) {
    // maximumViewportSize is the viewport without scroll bars, so the value does not depend on
    // whether bars are showing at the current zoom.
    const QSize client = window.ScrollBox()->maximumViewportSize();
    const int boxHeight = window.ScrollBox()->height();
    Click(window, TPreviewButton::FitWidth);
    const float fit = window.Zoom();
    // The page width at zoom z is boxHeight * 0.95 * z * 210 / 297, and it has to equal 95% of the
    // client width, so the 0.95 cancels out. A client 800 wide and a box 600 high give 237600 /
    // 126000 = 1.886.
    EXPECT_NEAR(fit, client.width() * 297.0 / (boxHeight * 210.0), 1e-4);
    EXPECT_NEAR(window.Bitmap().width(), client.width() * 0.95, 2);
    Click(window, TPreviewButton::ZoomIn);
    // A step from a fractional zoom lands on a whole one: 1.886 + 1 = 2.886 becomes 3.
    EXPECT_EQ(window.Zoom(), std::nearbyint(fit + 1));

    Click(window, TPreviewButton::RealSize);
    // Real size is millimetres turned into inches times the screen's logical density. At 96 dots
    // per inch the sheet is about 794 by 1123 pixels, and the tolerance of 2 absorbs rounding.
    const double screenPpi = window.screen()->logicalDotsPerInchY();
    EXPECT_NEAR(window.Bitmap().height(), 297 / 25.4 * screenPpi, 2);
    EXPECT_NEAR(window.Bitmap().width(), 210 / 25.4 * screenPpi, 2);

    Click(window, TPreviewButton::WholePage);
    EXPECT_EQ(window.Zoom(), 1.0f);
    EXPECT_EQ(window.Bitmap().height(), std::lround(boxHeight * 0.95));
    EXPECT_FALSE(Enabled(window, TPreviewButton::ZoomOut));
  });
}

TEST(Preview, LandscapeSheetAndFractionalZoom) {
  TPagesFixture fixture(1);
  fixture.Preview.Orientation = TPrinterOrientation::poLandscape;
  RunPreview(fixture.Preview, [](TPreviewDlg& window) {
    EXPECT_GT(window.Bitmap().width(), window.Bitmap().height());
    EXPECT_EQ(window.Bitmap().width(), window.Bitmap().height() * 297 / 210);
    // A landscape sheet at its real size fills the box part of the way.
    Click(window, TPreviewButton::RealSize);
    // The real-size zoom depends on the screen density and the box height, so the asserts below
    // first confirm it lies between 1 and 2. A failed assert leaves only the body, and RunPreview
    // still closes the window.
    const float real = window.Zoom();
    ASSERT_GT(real, 1.0f);
    ASSERT_LT(real, 2.0f);
    EXPECT_TRUE(Enabled(window, TPreviewButton::ZoomOut));
    QTest::keyClick(&window, Qt::Key_Down);
    // Between 1 and 2 the Down key leaves the zoom alone, although the zoom-out button is enabled.
    // Up from 1.3 goes to 2, the rounded value of 2.3.
    EXPECT_EQ(window.Zoom(), real);
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(window.Zoom(), std::nearbyint(real + 1));
    // Fitting the width of a landscape sheet shrinks it below zoom 1.
    Click(window, TPreviewButton::FitWidth);
    const float fit = window.Zoom();
    ASSERT_LT(fit, 1.0f);
    EXPECT_FALSE(Enabled(window, TPreviewButton::ZoomOut));
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(window.Zoom(), std::nearbyint(fit + 1));
  });
  // The sheet size lives in the shared page state and is still there after the window has closed,
  // with the sides swapped for landscape.
  EXPECT_EQ(PageState().SheetWidthMm, 297);
  EXPECT_EQ(PageState().SheetHeightMm, 210);
}

TEST(Preview, ActivationReturnsToFirstPageAtZoomOne) {
  TPagesFixture fixture(3);
  RunPreview(fixture.Preview, [](TPreviewDlg& window) {
    QTest::keyClick(&window, Qt::Key_End);
    QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_EQ(window.Page(), 3);
    QDialog other;
    other.setWindowModality(Qt::ApplicationModal);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Losing activation changes nothing; the reset belongs to the moment the window becomes active
    // again. The other dialog is application modal, so it has to be hidden before the preview can
    // be activated.
    EXPECT_EQ(window.Page(), 3);
    other.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.Page(), 1);
    EXPECT_EQ(window.Zoom(), 1.0f);
    EXPECT_FALSE(Enabled(window, TPreviewButton::ZoomOut));
    EXPECT_FALSE(Enabled(window, TPreviewButton::Prior));
  });
}

// ---- buttons

TEST(Preview, ButtonHints) {
  struct TCase {
    TPreviewButton Button;
    const char* Hint;
  };
  const TCase cases[] = {
      {TPreviewButton::WholePage, "Целая страница"},
      {TPreviewButton::FitWidth, "По ширине"},
      {TPreviewButton::RealSize, "Реальный размер"},
      {TPreviewButton::ZoomIn, "Увеличить"},
      {TPreviewButton::ZoomOut, "Уменьшить"},
      {TPreviewButton::Print, "Печать"},
      {TPreviewButton::ToFile, "Сохранить в файле"},
      {TPreviewButton::Close, "Отмена"},
      {TPreviewButton::Help, "Отмена"},
      {TPreviewButton::First, "Первая страница"},
      {TPreviewButton::Prior, "Предыдущая страница"},
      {TPreviewButton::Next, "Следующая страница"},
      {TPreviewButton::Last, "Последняя страница"},
  };
  TPagesFixture fixture(1);
  RunPreview(fixture.Preview, [&cases](TPreviewDlg& window) {
    // Hints are checked on hidden buttons too: this fixture asks for neither Help nor ToFile, yet
    // both must carry their text.
    for (const TCase& c : cases)
      EXPECT_EQ(window.Button(c.Button)->toolTip(), QString(c.Hint)) << c.Hint;
  });
}

TEST(Preview, HelpAndToFileButtonsOnlyWhenAsked) {
  TPagesFixture plain(1);
  RunPreview(plain.Preview, [](TPreviewDlg& window) {
    EXPECT_FALSE(window.Button(TPreviewButton::Help)->isVisible());
    EXPECT_FALSE(window.Button(TPreviewButton::ToFile)->isVisible());
  });

  TPagesFixture full(1);
  std::vector<QObject*> helped;
  std::vector<QObject*> saved;
  full.Preview.ToFileBtn = true;
  full.Preview.Events.OnHelpClick = [&helped](QObject* sender) { helped.push_back(sender); };
  full.Preview.Events.OnToFileClick = [&saved](QObject* sender) { saved.push_back(sender); };
  RunPreview(full.Preview, [&](TPreviewDlg& window) {
    ASSERT_TRUE(window.Button(TPreviewButton::Help)->isVisible());
    ASSERT_TRUE(window.Button(TPreviewButton::ToFile)->isVisible());
    Click(window, TPreviewButton::Help);
    Click(window, TPreviewButton::ToFile);
    // Comparing with a one-element list checks both that the event fired exactly once and that its
    // sender is the button itself.
    EXPECT_EQ(helped, std::vector<QObject*>{window.Button(TPreviewButton::Help)});
    EXPECT_EQ(saved, std::vector<QObject*>{window.Button(TPreviewButton::ToFile)});
    EXPECT_TRUE(window.isVisible());
  });
}

TEST(Preview, PrintButtonResult) {
  struct TCase {
    const char* Name;
    bool Handler;
    int SetResult;  // -1 leaves the result as given
    bool StaysOpen;
    bool Executed;
  };
  const TCase cases[] = {
      {"handler leaves OK", true, -1, false, true},
      {"handler cancels", true, mrCancel, false, false},
      {"handler keeps the window", true, mrNone, true, false},
      {"no handler", false, -1, true, false},
  };
  for (const TCase& c : cases) {
    TPagesFixture fixture(2);
    QObject* sender = nullptr;
    if (c.Handler) {
      fixture.Preview.Events.OnPrintClick = [&sender, &c](QObject* from, int& result) {
        sender = from;
        EXPECT_EQ(result, mrOk);
        // The handler receives mrOk and may overwrite it. The test is for zero or more because
        // mrNone is 0 and has to be passed on, while -1 means the handler touches nothing.
        if (c.SetResult >= 0) result = c.SetResult;
      };
    }
    QString title;
    QString text;
    QToolButton* printButton = nullptr;
    bool open = false;
    const bool executed = RunPreview(fixture.Preview, [&](TPreviewDlg& window) {
      printButton = window.Button(TPreviewButton::Print);
      if (!c.Handler) AnswerNextBox(&title, &text);
      Click(window, TPreviewButton::Print);
      // Visibility is read inside the body, because RunPreview closes a window that is still open.
      // That closing with mrCancel is also why the cases that stay open expect Execute to give
      // false.
      open = window.isVisible();
    });
    EXPECT_EQ(open, c.StaysOpen) << c.Name;
    EXPECT_EQ(executed, c.Executed) << c.Name;
    if (c.Handler) {
      EXPECT_EQ(sender, printButton) << c.Name;
    } else {
      EXPECT_EQ(text, QString("Печать не предусмотрена")) << c.Name;
    }
    EXPECT_EQ(fixture.Preview.PageCount(), 2) << c.Name;
  }
}

TEST(Preview, PrintWithoutHandlerRaises) {
  QtTestApp();
  TPreviewDlg window(TPreviewEvents{}, false);
  // The method is called directly so that the exception reaches the test. With a real click, as in
  // the table above, the user sees a message box instead.
  EXPECT_THROW(window.PrintBtnClick(), EInvalidOperation);
}

TEST(Preview, CloseButtonCancelsAndFlagsThePreview) {
  TPagesFixture fixture(1);
  bool previewing = false;
  const bool executed = RunPreview(fixture.Preview, [&previewing](TPreviewDlg& window) {
    // The flag is sampled while the window is up and starts as false, so the check after Execute
    // also fails if the body never ran.
    previewing = PageState().Previewing;
    Click(window, TPreviewButton::Close);
  });
  EXPECT_TRUE(previewing);
  EXPECT_FALSE(PageState().Previewing);
  EXPECT_FALSE(executed);
}

// ---- drawing in centimetres

// The extent of the dark pixels of an image.
QRect InkBox(const QImage& image) {
  // An empty rectangle joined with a pixel becomes that pixel, so no first-pixel case is needed,
  // and a blank image gives an empty result. Gray values of 128 and above, such as faint glyph
  // edges, are left out.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(PreviewDrawing, TextPlacedFromTheMargins) {
  QtTestApp();
  TPagesFixture fixture(1);
  fixture.Preview.MarginLeft = 25;
  fixture.Preview.MarginRight = 10;
  fixture.Preview.MarginTop = 15;
  // The empty run carries the margins into the shared page state. The sheet size and density are
  // set after it, so they replace whatever the run left there.
  RunPreview(fixture.Preview, [](TPreviewDlg&) {});
  TPageState& state = PageState();
  state.SheetWidthMm = 210;
  state.SheetHeightMm = 297;
  state.PpiX = state.PpiY = 200;
  // At 200 dots per inch a centimetre is 78.74 pixels. The image matches: 210 mm is about 1654
  // pixels, 297 mm about 2339, and 7874 dots per metre is the same density.
  const double pxPerCm = 200 / 2.54;
  QImage sheet(1654, 2339, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(7874);
  sheet.setDotsPerMeterY(7874);

  sheet.fill(Qt::white);
  {
    // The inner block ends the painter before InkBox reads the image and before the next fill.
    QPainter p(&sheet);
    PageFontRus(p, "Arial", 0, 20);
    TextOutCm(p, "\xDD", 0, 0);  // "Э"
  }
  QRect ink = InkBox(sheet);
  EXPECT_NEAR(ink.left(), 2.5 * pxPerCm, 6);
  EXPECT_NEAR(ink.top(), 1.5 * pxPerCm, 20);
  // The vertical position is the top of the text line, not of the glyph, so the ink starts a
  // little below the 118 pixels of the top margin.
  EXPECT_GT(ink.top(), 1.5 * pxPerCm);

  sheet.fill(Qt::white);
  {
    QPainter p(&sheet);
    PageFontRus(p, "Arial", 0, 20);
    EXPECT_NEAR(TextHeightCm(p, "x"), 20 / 72.0 * 2.54, 0.15);
    TextOutRight(p, "\xCD", 3);  // "Н"
  }
  ink = InkBox(sheet);
  // Text aligned to the right ends at the right margin: 21 cm less 1 cm is 20 cm, about 1575
  // pixels.
  EXPECT_NEAR(ink.right(), 20 * pxPerCm, 6);

  sheet.fill(Qt::white);
  {
    QPainter p(&sheet);
    // Coordinates count from the margins: x from 0 to 17 becomes 2.5 to 19.5 cm on the sheet, and
    // y of 1 becomes 1.5 + 1 = 2.5 cm.
    LineCm(p, 0, 1, 17, 1);
  }
  ink = InkBox(sheet);
  EXPECT_NEAR(ink.left(), 2.5 * pxPerCm, 1);
  EXPECT_NEAR(ink.right(), 19.5 * pxPerCm, 1);
  EXPECT_NEAR(ink.top(), 2.5 * pxPerCm, 1);
}

}  // namespace
