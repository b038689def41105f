// The MODFLOW convergence options dialog: it opens on the four program-wide settings, OK stores all
// four and marks the model data modified, Cancel stores none; the thickness stays editable.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "core/project/ProjectState.h"
#include "models/modflow/solvers/ConvergenceOptions.h"
#include "models/modflow/solvers/ui/CDlgMfConvergenceOpts.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { kThickness = 35, kPreventDrying = 36, kDryBottom = 37, kNoStop = 38 };

class ConvergenceOptionsDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    mfConvergence() = {};
    mfConvergence() = {false, true, false, 2.5};
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    mfConvergence() = {};
    setProjectModifiedFlags(PM_ALL, 0);
  }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
};

TEST_F(ConvergenceOptionsDialogTest, OkStoresAllFourAndCancelNone) {
  for (const int closing : {IDC_KIT_CANCEL, IDC_KIT_OK}) {
    SCOPED_TRACE(closing == IDC_KIT_OK ? "OK" : "Cancel");
    mfConvergence() = {false, true, false, 2.5};
    std::vector<bool> shown;
    bool thicknessEnabled = false;
    std::string thickness;
    whenModal([&](QWidget* dialog) {
      for (int id : {kNoStop, kDryBottom, kPreventDrying}) {
        shown.push_back(button(dialog, id)->isChecked());
        button(dialog, id)->click();
      }
      auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(dialog, kThickness));
      thickness = edit->text().toStdString();
      // Drying is prevented only once the box is ticked, yet the edit stays open either way.
      button(dialog, kPreventDrying)->click();
      thicknessEnabled = edit->isEnabled();
      button(dialog, kPreventDrying)->click();
      edit->SetDouble(7.5, -1);
      button(dialog, closing)->click();
    });
    mfEditConvergenceOptions();
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(std::stod(thickness), 2.5);
    EXPECT_TRUE(thicknessEnabled);
    const mfConvergenceOptions& o = mfConvergence();
    const bool ok = closing == IDC_KIT_OK;
    EXPECT_EQ(o.noStopOnNonConvergence, ok);
    EXPECT_EQ(o.dryCellsToBottom, !ok);
    EXPECT_EQ(o.preventCellDrying, ok);
    EXPECT_EQ(o.minimumSaturatedThickness, ok ? 7.5 : 2.5);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, ok);
  }
}

TEST_F(ConvergenceOptionsDialogTest, TheThicknessShowsAndComesBackInFull) {
  // A fine thickness read from a super file must not be rounded by merely opening the dialog.
  for (const double stored : {0.123456, 0.00002, 1234.56789}) {
    mfConvergence() = {false, false, true, stored};
    std::string shown;
    whenModal([&](QWidget* dialog) {
      auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(dialog, kThickness));
      // A focused field answers OK with the text it shows.
      shown = edit->text().toStdString();
      button(dialog, IDC_KIT_OK)->click();
    });
    mfEditConvergenceOptions();
    EXPECT_EQ(std::stod(shown), stored);
    EXPECT_EQ(mfConvergence().minimumSaturatedThickness, stored);
  }
}

}  // namespace
