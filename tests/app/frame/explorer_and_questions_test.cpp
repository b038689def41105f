/*
 * Drives the started program through its explorer, its questions and its view commands, and checks
 * the state behind them. A window that a step opens is answered by a handler registered before
 * that step, which reads what the window shows and then closes it. Tree entries are reached
 * through the node they stand for, so a test makes a root first and then asks for its entry. The
 * current module, the preferences and the plot axes sit behind global accessors, so the tests put
 * them into a known state before acting on them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <future>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CMainKVXFrame.h"
#include "app/frame/ui/CommandActions.h"
#include "app/shell/ui/CMdiApp.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "base/Messages.h"
#include "core/prefs/Preferences.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTimeStepKVX.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/PlotAxes.h"
#include "platform/BusyState.h"
#include "platform/Profile.h"
#include "wingui/dialogs/ui/DlgYesNoCancel.h"
#include "wingui/draw/Lighting.h"
#include "wingui/events/EventWait.h"
#include "wingui/startup/LayerStartup.h"

namespace {

// The program as a user starts it, with "-dm tin".
class ExplorerAndQuestionsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt", "-dm", "tin"});
  }
  ExplorerTreeCtrl* tree() { return app->frame()->explorerTree()->Tree(); }
  QTreeWidgetItem* entryOf(ETreeItem* node) { return app->frame()->explorerTree()->EntryOf(node); }
};

TEST_F(ExplorerAndQuestionsTest, TheExplorerPaneHoldsTheTreeWithItsRootsAndANewProjectEmptiesIt) {
  CMainKVXFrame* frame = app->frame();
  ASSERT_NE(frame->explorerTree(), nullptr);
  EXPECT_EQ(frame->explorerPane()->widget(), frame->explorerTree());
  EXPECT_EQ(frame->timeStepPane()->widget(), frame->timeStepWindow());
  EXPECT_TRUE(frame->timeStepPane()->isHidden()) << "no dataset with time steps is selected";

  // Made out of order, the roots stand in slot order.
  ptGetOrCreateRootItem(SLOT_MAP);
  ptGetOrCreateRootItem(SLOT_BOREHOLE);
  ASSERT_EQ(tree()->topLevelItemCount(), 2);
  EXPECT_EQ(tree()->topLevelItem(0)->text(0), "Borehole Data");
  EXPECT_EQ(tree()->topLevelItem(1)->text(0), "Map Data");

  // Both sides are checked, the widget's rows and the tree model behind them, as they must be
  // emptied together.
  daDeleteAllData(0);
  EXPECT_EQ(tree()->topLevelItemCount(), 0);
  EXPECT_TRUE(ptTree().TopLevel().empty());
}

TEST_F(ExplorerAndQuestionsTest, SelectingARootSwitchesTheModuleAsThePreferenceSays) {
  const bool saved = prefsrec().general.changeModuleOnTreeSelection;
  for (const bool switches : {false, true}) {
    SCOPED_TRACE(switches);
    // Both rounds start from TIN, so that a change to MODULE_MAP can come only from the click.
    tnSetCurrentModule(MODULE_TIN);
    // Set as any Preferences dialog sets it (the explorer's own opens one too): nothing else is told.
    prefsrec().general.changeModuleOnTreeSelection = switches;
    tree()->SelectByClick(entryOf(ptGetOrCreateRootItem(SLOT_MAP)), Qt::NoModifier);
    EXPECT_EQ(tnGetCurrentModule(), switches ? MODULE_MAP : MODULE_TIN);
  }
  // The preferences are shared by the whole program, so the saved value goes back. The check in
  // the loop is an EXPECT, which does not leave the test, so this line is reached after a failed
  // comparison too.
  prefsrec().general.changeModuleOnTreeSelection = saved;
}

TEST_F(ExplorerAndQuestionsTest, ARightClickOnARootShowsItsMenu) {
  QTreeWidgetItem* entry = entryOf(ptGetOrCreateRootItem(SLOT_MAP));
  QStringList seen;
  // Registered before the click: `seen` is read right after sendEvent returns, so the handler must
  // have run by then.
  whenPopup([&seen](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) seen << action->text();
    menu->close();
  });
  // The label's rectangle is used in viewport coordinates, which is why the event goes to the
  // viewport and not to the tree widget; the global position is derived from the same point.
  const QPoint at = tree()->LabelRect(entry).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, tree()->viewport()->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(tree()->viewport(), &press);
  EXPECT_TRUE(seen.contains("New Folder")) << seen.join(", ").toStdString();
}

TEST_F(ExplorerAndQuestionsTest, ACaptionedQuestionShowsTheLayersDialogOnEitherThread) {
  for (const bool fromApplicationThread : {false, true}) {
    SCOPED_TRACE(fromApplicationThread);
    QString text;
    whenModal([&text](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgYesNoCancel*>(modal);
      ASSERT_NE(dialog, nullptr);
      text = dialog->m_text;
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == "Drop") button->click();
    });
    auto ask = [] { return utMessageYesNoCancel(1, "Keep the mesh?", "Keep", "Drop", "NONE"); };
    int answer = -2;
    if (fromApplicationThread) {
      // The question is asked on a worker thread while this one goes on processing events, since
      // widgets belong to the application thread. Calling get() straight away would block the loop
      // that has to show the dialog; wait_for with zero seconds merely polls, and get() follows
      // once the result is ready.
      auto asked = std::async(std::launch::async, ask);
      ASSERT_TRUE(processUntil([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
      answer = asked.get();
    } else {
      answer = ask();
    }
    EXPECT_EQ(text, "Keep the mesh?");
    EXPECT_EQ(answer, 0);
  }
}

TEST_F(ExplorerAndQuestionsTest, StartUpSetsTheLightAndTheViewCommandsWork) {
  const drLighting& light = drGetLightingState();
  EXPECT_EQ(light.lightSource, 0);
  EXPECT_EQ(light.fourth, 1);
  EXPECT_DOUBLE_EQ(light.ambient, 0.3);
  EXPECT_EQ(maGetView().mode, kViewPlan);

  struct Case {
    int id;
    int mode;
  };
  // The menu items and buttons, and the i, j and k axis commands that run the same views.
  for (const Case c : {Case{37716, kViewFront}, Case{32835, kViewSide}, Case{32832, kViewPlan}, Case{32834, kViewFront},
                       Case{37720, kViewSide}, Case{37718, kViewPlan}, Case{32817, kViewOblique}}) {
    SCOPED_TRACE(c.id);
    app->frame()->actions().updateCommands();
    ASSERT_TRUE(command(c.id)->isEnabled());
    triggerWhenAccepted(c.id);
    EXPECT_EQ(maGetView().mode, c.mode);
  }
  // These are checked for being enabled and are not run here; 37721 is triggered in the next test,
  // which has a handler for its dialog.
  for (int id : {37721, 37715, 37315, 37719}) {
    app->frame()->actions().updateCommands();
    EXPECT_TRUE(command(id)->isEnabled()) << id;
  }
}

// An angle typed into the view dialog turns the view as a drag does: the plot axes are built again.
TEST_F(ExplorerAndQuestionsTest, AcceptingTheViewAngleBuildsThePlotAxesAgain) {
  plotaxesrec& axes = dpGetPlotAxes();
  // Cleared first, so that a nonzero flag later comes from what follows. The dialog is accepted
  // with no angle changed: accepting alone is expected to mark the axes.
  axes.SetDirty(0);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(37721);
  EXPECT_TRUE(processUntil([&axes] { return axes.IsDirty() != 0; }));
}

}  // namespace
