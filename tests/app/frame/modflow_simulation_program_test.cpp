// MODFLOW > New Simulation... and Delete Simulation from the running program's menu bar.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "ModflowProgramFixture.h"
#include "core/commands/UpdateRules.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modpath/data/ModpathData.h"

namespace {

constexpr int kDeleteSimulation = 37477, kModpathGeneralOptions = 37725;

// answerNext handles one modal only, so a test that expects a second question has to arm it again
// before the next trigger.
class ModflowSimulationProgramTest : public ModflowProgramFixture {
 protected:
  // Answers the next message box with its standard button, keeping its text.
  static void answerNext(QMessageBox::StandardButton button, QString* text) {
    // The text pointer is held until the box appears, so the caller's string has to outlive the
    // wait that follows the trigger.
    whenModal([button, text](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      // A modal of another kind is closed with the text left untouched, so the test fails on its
      // own checks instead of staying behind an open dialog.
      if (!box) {
        dialog->close();
        return;
      }
      *text = box->text();
      for (QAbstractButton* b : box->buttons())
        if (box->standardButton(b) == button) b->click();
    });
  }
};

TEST_F(ModflowSimulationProgramTest, NewSimulationEnablesDeleteWhichAsksToSaveFirst) {
  start({"zelt"});
  buildTestGrid({10, 10, 3, 100.0, 100.0, 30.0});

  QAction* item = enabledModflowItem(kNewSimulation);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), "New Simulation...");
  QString options;
  whenModal([&options](QWidget* dialog) {
    options = dialog->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 1))->click();
  });
  item->trigger();
  // Both conditions are needed: the simulation may exist while the command is still running, and
  // the next menu action needs a frame that takes commands.
  ASSERT_TRUE(processUntil([] { return mfSimulation() != nullptr && commandsAccepted(); }));
  EXPECT_EQ(options, "MODFLOW Global/Basic Package");
  ASSERT_TRUE(mfPackages().basic);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);

  QString asked;
  item = enabledModflowItem(kDeleteSimulation);
  ASSERT_TRUE(item);
  answerNext(QMessageBox::Cancel, &asked);
  item->trigger();
  // Cancel changes nothing in the model that could be waited for, so the kept question text is the
  // sign that the box was answered.
  ASSERT_TRUE(processUntil([&] { return !asked.isEmpty() && commandsAccepted(); }));
  EXPECT_EQ(asked, "Do you want to save your changes?");
  EXPECT_TRUE(mfSimulation());
  EXPECT_TRUE(mfPackages().basic);

  // Without clearing, the text of the first box would satisfy the comparison below even if no
  // second box appeared.
  asked.clear();
  item = enabledModflowItem(kDeleteSimulation);
  ASSERT_TRUE(item);
  answerNext(QMessageBox::No, &asked);
  item->trigger();
  ASSERT_TRUE(processUntil([] { return mfSimulation() == nullptr && commandsAccepted(); }));
  EXPECT_EQ(asked, "Do you want to save your changes?");
  EXPECT_FALSE(mfPackages().basic);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);
}

TEST_F(ModflowSimulationProgramTest, CancelledOptionsAfterNewLeaveNoSimulation) {
  bool asked = false;
  start({"zelt"});
  buildTestGrid({10, 10, 3, 100.0, 100.0, 30.0});
  QAction* item = enabledModflowItem(kNewSimulation);
  ASSERT_TRUE(item);
  whenModal([&asked](QWidget* dialog) {
    asked = true;
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
  });
  item->trigger();
  // No simulation exists before the trigger either, so waiting for its absence alone would succeed
  // at once; the flag proves that the dialog was really shown.
  ASSERT_TRUE(processUntil([&] { return asked && commandsAccepted(); }));
  EXPECT_FALSE(mfSimulation());
  EXPECT_FALSE(mfPackages().basic || mfPackages().river);
  // The MODPATH data made beside the simulation go with it.
  EXPECT_FALSE(mpModpathDataExists());
  EXPECT_EQ(cmUpdateCommand(kModpathGeneralOptions).enabled, std::optional<bool>(false));
}

}  // namespace
