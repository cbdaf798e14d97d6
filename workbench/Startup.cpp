#include "workbench/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <clocale>

#include "editor/ztXPStyle.h"
#include "workbench/Localize.h"
#include "workbench/Main.h"
#include "workbench/MainThreadBridge.h"
#include "workbench/MultiInst.h"
#include "workbench/Splash.h"
#include "workbench/StartSteps.h"
#include "workbench/WorkbenchStrings.h"

namespace {

// Tells once when a widget has been painted.
class TFirstPaintWatch : public QObject {
 public:
  TFirstPaintWatch(TMainForm& form, std::function<void(TMainForm&)> onPaint)
      : FForm(form), FOnPaint(std::move(onPaint)) {
    form.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && FOnPaint) {
      // Told after this paint has been carried out.
      QMetaObject::invokeMethod(
          this, [this, onPaint = std::move(FOnPaint)] { onPaint(FForm); }, Qt::QueuedConnection);
      FOnPaint = nullptr;
    }
    return false;
  }

 private:
  TMainForm& FForm;
  std::function<void(TMainForm&)> FOnPaint;
};

}  // namespace

int RunWorkbench(int argc, char** argv, const TStartHooks& hooks) {
  QApplication application(argc, argv);
  // The language file comes first: every text read from here on may be its own.
  LoadLanguageFile();
  // Qt takes the locale from the environment; numbers keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  QApplication::setApplicationName(WQText(wtAppTitle));
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("shagateli-robot"));
  ApplyWorkbenchStyle(application);
  // One copy per user: a second start hands over to the first one and ends.
  TSingleInstance instance;
  if (!ClaimSingleInstance(instance)) return 0;

  // Qt's own dialogs speak Russian, unless the language file makes the
  // interface English.
  QTranslator qtTexts;
  if (!EnglishInterface() && qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_",
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  // The splash window, painted before the windows are built; it closes
  // itself once the event loop runs.
  QPointer<TSplashForm> splash = new TSplashForm;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  if (hooks.OnSplashClosed)
    QObject::connect(splash, &QObject::destroyed,
                     [onClosed = hooks.OnSplashClosed] { onClosed(); });
  splash->ShowNow();

  TMainThreadBridge bridge;
  TMainForm form;
  instance.OnComeToFront = [&form] { ComeToFront(form); };
  // The command line is opened once the window has its size, so that a maze
  // is fitted to the room the window really has.
  const QStringList arguments = QApplication::arguments().mid(1);
  TFirstPaintWatch watch(form, [&arguments, onPaint = hooks.OnFirstPaint](TMainForm& shown) {
    shown.OfferRecovery();
    shown.OpenCommandLine(arguments);
    OpenFirstStartFiles(FirstStartFolders(), StartDocumentOpener());
    if (onPaint) onPaint(shown);
  });
  form.resize(1100, 750);
  form.showMaximized();
  const int status = QApplication::exec();
  delete splash;  // when the window closed before the splash did
  return status;
}
