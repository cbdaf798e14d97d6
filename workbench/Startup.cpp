#include "workbench/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

#include "editor/ztXPStyle.h"
#include "workbench/Main.h"
#include "workbench/MainThreadBridge.h"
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
  // Qt takes the locale from the environment; numbers keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  QApplication::setApplicationName(WQText(wtAppTitle));
  ApplyWorkbenchStyle(application);

  // Qt's own dialogs speak Russian.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  TMainThreadBridge bridge;
  TMainForm form;
  // The command line is opened once the window has its size, so that a maze
  // is fitted to the room the window really has.
  const QStringList arguments = QApplication::arguments().mid(1);
  TFirstPaintWatch watch(form, [&arguments, onPaint = hooks.OnFirstPaint](TMainForm& shown) {
    shown.OfferRecovery();
    shown.OpenCommandLine(arguments);
    if (onPaint) onPaint(shown);
  });
  form.resize(1100, 750);
  form.showMaximized();
  return QApplication::exec();
}
