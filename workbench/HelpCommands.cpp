/*
 * Builds the help actions of the main window, places them in its menu, toolbar and editor pop-up,
 * and turns requests for help into pages in the help window. A request comes as a context number
 * or as a call for the contents; the router makes a URL of it, and ShowPage checks that the pages
 * exist, creates the window at first use and hands it the URL. The constructor's order matters:
 * CreateActions registers buttons with the context-help object, and CreateMenus places the
 * finished actions, so each needs the step before it.
 */
#include "workbench/HelpCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <optional>

#include "editor/ztToolButton.h"
#include "editor/ztXPToolBar.h"
#include "platform/Format.h"
#include "platform/gui/QtText.h"
#include "workbench/About.h"
#include "workbench/ContextHelp.h"
#include "workbench/Glyphs.h"
#include "workbench/HelpContext.h"
#include "workbench/HelpStrings.h"
#include "workbench/HelpWindow.h"
#include "workbench/Main.h"
#include "workbench/MazeEditor.h"
#include "workbench/MessageBox.h"

namespace {

// The help contexts of the help commands themselves.
constexpr int kHelpButtonsContext = 9022;  // HelpBtn and DHelpBtn
constexpr int kHelpItemContext = 9028;
constexpr int kContextHelpItemContext = 9029;
constexpr int kAboutItemContext = 9030;
// AssignHelpContexts gives the editor and its pop-up the same number, so a change here has to be
// made there too.
constexpr int kEditorContext = 9031;  // the topic of the pop-up's "Что это такое?"

}  // namespace

THelpCommands::THelpCommands(TMainForm& form) : QObject(&form), FForm(form) {
  FContextHelp = std::make_unique<TContextHelp>([this](int context) { ShowTopic(context); });
  CreateActions();
  CreateMenus();
  // The handlers made in CreateActions read both boxes through this when triggered, so the boxes
  // may be created after the actions.
  AboutBox = new TAboutBox(&form);
  AuthorBox = new TAuthorBox(&form);
  AssignHelpContexts(form);
}

// Defined here, not in the header, because the unique_ptr needs the complete TContextHelp to
// delete it and the header only declares that class.
THelpCommands::~THelpCommands() = default;

void THelpCommands::CreateActions() {
  // A missing glyph, an empty key or a zero context leaves that part of the action unset.
  const auto make = [this](THelpText caption, THelpText hint, std::optional<TGlyph> glyph,
                           QKeySequence key, int context, auto handler) {
    auto* action = new QAction(HQText(caption), &FForm);
    if (glyph) action->setIcon(GlyphIcon(*glyph));
    action->setToolTip(HQText(hint));
    action->setStatusTip(HQText(hint));
    if (!key.isEmpty()) action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    if (context) SetHelpContext(action, context);
    connect(action, &QAction::triggered, this, handler);
    // Ties the action's shortcut to the main window itself, apart from any menu or button that
    // shows it.
    FForm.addAction(action);
    return action;
  };
  HelpAct = make(htHelpItem, htHelpItem, glHelp, QKeySequence(Qt::Key_F1), kHelpItemContext,
                 [this] { ShowContents(); });
  // The caption's "&" marks a menu mnemonic and has no meaning in a tip, so "&Вызов справки"
  // becomes "Вызов справки".
  HelpAct->setToolTip(HQText(htHelpItem).remove('&'));
  HelpAct->setStatusTip(HelpAct->toolTip());
  // Enters the mode with the toolbar button's action, not its own. HelpBtnAct is assigned further
  // down, which works because the lambda reads it only when triggered.
  ContextHelpAct =
      make(htContextHelpItem, htHelpBtnHint, glContextHelp, QKeySequence(Qt::SHIFT | Qt::Key_F1),
           kContextHelpItemContext, [this] { FContextHelp->Enter(HelpBtnAct); });
  AboutAct = make(htAboutItem, htAboutItem, std::nullopt, {}, kAboutItemContext,
                  [this] { AboutBox->exec(); });
  AuthorAct = make(htAuthorItem, htAuthorItem, std::nullopt, {}, 0, [this] { AuthorBox->exec(); });
  for (QAction* item : {AboutAct, AuthorAct}) {
    item->setToolTip(item->text().remove('&'));
    item->setStatusTip(item->toolTip());
  }
  // The button stays down while the mode lasts.
  HelpBtnAct = make(htHelpBtnHint, htHelpBtnHint, glContextHelp, {}, kHelpButtonsContext,
                    [this] { FContextHelp->Enter(HelpBtnAct); });
  HelpBtnAct->setCheckable(true);
  WhatsThisAct = make(htWhatsThisItem, htWhatsThisItem, glWhatsThis, {}, 0,
                      [this] { ShowTopic(kEditorContext); });

  // This action belongs to the maze editor, which must therefore exist before the help commands
  // are built.
  QAction* designHelp = FForm.MazeEditor->DHelpAct;
  SetHelpContext(designHelp, kHelpButtonsContext);
  designHelp->setCheckable(true);
  connect(designHelp, &QAction::triggered, this,
          [this, designHelp] { FContextHelp->Enter(designHelp); });
  FContextHelp->AddButton(HelpBtnAct);
  FContextHelp->AddButton(designHelp);
  FContextHelp->AddToolBar(FForm.MainToolBar);
  FContextHelp->AddToolBar(FForm.MazeEditor->DesignToolBar);
}

void THelpCommands::CreateMenus() {
  FForm.HelpMenu->addAction(HelpAct);
  FForm.HelpMenu->addAction(ContextHelpAct);
  FForm.HelpMenu->addSeparator();
  FForm.HelpMenu->addAction(AboutAct);
  FForm.HelpMenu->addAction(AuthorAct);

  FForm.MainToolBar->AddSeparator(1);
  HelpBtn = FForm.MainToolBar->AddAction(HelpBtnAct, 1);
  HelpBtn->setObjectName("HelpBtn");

  FForm.EditorPopup->addSeparator();
  FForm.EditorPopup->addAction(WhatsThisAct);
}

void THelpCommands::ShowContents() {
  ShowPage(FRouter.ContentsUrl());
}

// Context 0 also ends at the contents, since the router never stores a topic under 0.
void THelpCommands::ShowTopic(int context) {
  const QUrl topic = FRouter.TopicUrl(context);
  ShowPage(topic.isEmpty() ? FRouter.ContentsUrl() : topic);
}

bool THelpCommands::ShowPage(const QUrl& page) {
  // Taken before the help window is touched, as it decides both the parent of the message and the
  // modality below.
  QWidget* over = QApplication::activeModalWidget();
  if (!FRouter.Available()) {
    ShowMessageBox(
        over ? over : &FForm,
        Format(LoadResString(htHelpMissing), FromQString(FRouter.ContentsPath().toUpper())),
        TBoxIcon::Error);
    return false;
  }
  if (!FWindow) {
    // The window opens at the right of the screen, so that the program stays
    // in sight beside it.
    FWindow = new THelpWindow(&FForm);
    // QRect::right() is the last column inside the rectangle, hence the + 1: in a room of columns
    // 0 to 1919 a window 860 wide goes to x = 1060.
    const QRect room = FForm.screen()->availableGeometry();
    FWindow->resize(FWindow->size().boundedTo(room.size()));
    FWindow->move(room.right() - FWindow->width() + 1, room.top());
  }
  // Over a modal window the help is modal too, so that it can be read.
  const Qt::WindowModality modality = over && over != FWindow ? Qt::ApplicationModal : Qt::NonModal;
  // Qt ignores a change of modality while a window is visible, so it is hidden first;
  // FWindow->ShowPage shows it again.
  if (FWindow->windowModality() != modality) {
    FWindow->hide();
    FWindow->setWindowModality(modality);
  }
  // Comes before ShowPage so that the contents tree already has its entries when the new page is
  // looked up in it. Repeating the same address costs nothing.
  FWindow->SetContentsPage(FRouter.ContentsUrl());
  FWindow->ShowPage(page);
  return true;
}
