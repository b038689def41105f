#pragma once
// The program as a user starts it, on the test's UI thread; TearDown closes it the way File > Exit does on an
// unmodified project, so every test leaves the next one a clean process state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/ui/CMainKVXFrame.h"
#include "app/frame/ui/CommandActions.h"
#include "app/shell/ui/CMdiApp.h"
#include "app/shell/ui/GuardedApplication.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "core/commands/FrameGate.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "platform/BusyState.h"
#include "platform/Profile.h"
#include "support/ModalDialogs.h"
#include "wingui/events/EventWait.h"
#include "wingui/startup/LayerStartup.h"

class RunningProgramFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "zelt-test";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
      drUseCompatibilityProfile();
      new GuardedApplication(argc, argv);
    }
    ouSetProfileFile((std::filesystem::temp_directory_path() /
                      ("zelt-frame-test-" + std::to_string(QCoreApplication::applicationPid()) + ".ini"))
                         .string());
    // Tests start the program as a returning user, who has turned the welcome dialog off.
    showWelcomeDialog(false);
  }
  static void showWelcomeDialog(bool show) { ExchangeWelcomeDialog(1, &show); }
  void SetUp() override {
    folderAtStart_ = std::filesystem::current_path(ignoredError_);
    // Every test starts from the default bar layout, whatever the one before left.
    ouWriteProfileString("ToolbarState", "State", "");
    daResetProjectState();
    tnResetModuleState();
    ouResetBusy();
    // ... and has told it not to ask about image pyramids, which the start-up reads back.
    bool askPyramids = false;
    ExchangePyramidQuestion(1, &askPyramids);
    prefsrec().images.askToBuildPyramids = false;
    boxGuard_ = std::make_unique<UnansweredBoxGuard>();
  }
  void TearDown() override {
    stop();
    boxGuard_.reset();
    // A project read makes its folder current; the test's folders may go after this.
    std::filesystem::current_path(folderAtStart_, ignoredError_);
  }
  std::filesystem::path folderAtStart_;
  std::error_code ignoredError_;
  std::unique_ptr<UnansweredBoxGuard> boxGuard_;
  // Closes the program as File > Exit does on an unmodified project.
  void stop() {
    setProjectModifiedFlags(PM_ALL, 0);
    if (app && !wnIsStopped()) {
      app->frame()->close();
      processUntil([] { return wnIsStopped() != 0; });
      processUntil([this] { return closed; });
    }
    app.reset();
    closed = false;
    ptResetTree();
  }
  // Starts the program with the given command line and waits until it takes commands.
  void start(std::vector<std::string> arguments) {
    app = std::make_unique<CMdiApp>();
    ASSERT_TRUE(app->InitInstance(arguments));
    app->frame()->onClosed = [this] { closed = true; };
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
  }
  QAction* command(int id) { return app->frame()->actions().command(id); }
  // Starts the program and waits until the main graphics window draws and has a size.
  CGraphicsWindow& startAndShowGraphics() {
    start({"zelt"});
    CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
    EXPECT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
    return graphics;
  }
  // Posts a mouse event at the window point; a press holds its button.
  static void postMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QCoreApplication::postEvent(&target,
                                new QMouseEvent(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier));
  }
  // The item of the command in the menu or its submenus; null when none.
  static QAction* findMenuItem(QWidget* menu, int id) {
    for (QAction* action : menu->actions()) {
      if (QMenu* sub = action->menu()) {
        if (QAction* found = findMenuItem(sub, id)) return found;
      } else if (CommandActions::commandIdOf(action) == id) {
        return action;
      }
    }
    return nullptr;
  }
  // Makes the module current, waits until the command is enabled and the program takes commands, and
  // triggers it.
  void runInModule(int moduleKind, int id) {
    tnSetCurrentModule(moduleKind);
    ASSERT_TRUE(processUntil([this, id] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    }));
    triggerWhenAccepted(id);
  }
  // The centre of the entry's check box, found as the tree control finds it.
  QPoint checkBoxCentre(QTreeWidgetItem* entry) {
    ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
    tree->scrollToItem(entry);
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(entry);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = entry->text(0);
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
  }
  // Right-clicks the node in the explorer, finds the item in the menu that comes up and runs its command
  // through the explorer's routing once the program takes commands again. An item of a submenu is
  // named with the submenu's text first: "Convert To > 2D Mesh".
  void chooseFromMenu(ETreeItem* node, const QString& path) {
    const QStringList steps = path.split(" > ");
    const QString& text = steps.front();
    ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
    QTreeWidgetItem* entry = app->frame()->explorerTree()->EntryOf(node);
    ASSERT_NE(entry, nullptr);
    tree->SelectByClick(entry, Qt::NoModifier);
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    QStringList offered;
    whenPopup([&offered](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) offered << action->text();
      menu->close();
    });
    const QPoint at = tree->LabelRect(entry).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    ASSERT_TRUE(processUntil([&offered] { return !offered.isEmpty(); }));
    ASSERT_TRUE(offered.contains(text)) << text.toStdString() << " in " << offered.join(", ").toStdString();
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    const std::vector<MenuEntry>* entries = &menu.entries;
    std::vector<MenuEntry>::const_iterator chosen;
    for (const QString& step : steps) {
      chosen = std::find_if(entries->begin(), entries->end(),
                            [&step](const MenuEntry& e) { return e.text == step.toStdString(); });
      ASSERT_NE(chosen, entries->end()) << step.toStdString();
      entries = &chosen->children;
    }
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    ptRunContextCommand(menu, chosen->id);
  }
  // The frame swallows a command while it is busy: waits until it takes commands, then triggers it.
  void triggerWhenAccepted(int id) {
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    command(id)->trigger();
  }
  // The main graphics window's picture once it has stopped changing: a redraw asked for is done.
  QImage settledPicture() {
    QImage last;
    int same = 0;
    processUntil([&] {
      QImage now = app->frame()->graphicsWindow()->graphics().grabPicture();
      same = now == last ? same + 1 : 0;
      last = now;
      return same >= 5;
    });
    return last;
  }
  // Whether the main graphics window has drawn the display list of that name.
  bool displayListShown(const char* name) {
    const drDisplayList* list = app->frame()->graphicsWindow()->graphics().record().lists.find(name);
    return list && list->shown;
  }
  // Runs the UI thread's event loop until the condition holds (or the limit has passed).
  static bool processUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  std::unique_ptr<CMdiApp> app;
  bool closed = false;
};
