// "Dispersion Package" on screen: the layer rows, refused texts, Reset taking effect at once, the
// materials button, and what OK writes back.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/ui/CDlgMt3dDispersionPackage.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs the dispersion dialog through its real command and compares the grid with the record in the
// shared transport simulation. The handler for the modal dialog is registered first, because the
// command returns only after the dialog has closed; the record is read after that. Setup supplies
// three layers, and teardown clears the record, the layers and the materials switch, since these
// outlive a single test.
class DispersionDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    mtSimulation().basic = std::make_unique<mtbasicrec>();
    mtSimulation().basic->layers.resize(3);
  }
  void TearDown() override {
    mtDeleteDispersion();
    mtSimulation().basic.reset();
    mtSimulation().useMaterials = false;
  }
  // Sends the begin notice, the new text and the end notice in that order, so the dialog gets to
  // judge the text as it does after typing.
  static void type(CDlgMt3dDispersionPackage* d, int row, int column, const std::string& text) {
    d->OnGridNotify(d->Grid(), GRID_BEGIN_EDIT, row, column);
    d->Grid()->SetItemText(row, column, text);
    d->OnGridNotify(d->Grid(), GRID_END_EDIT, row, column);
  }
  RecordingUserInterface ui;
};

TEST_F(DispersionDialogTest, RowsPerLayerAndOkWritesTheValues) {
  ASSERT_TRUE(mtInitializeDispersion());
  EXPECT_EQ(mtSimulation().dispersion->fileName, "filename.dsp");
  // Longitudinal dispersivity has no check in the grid here; 4.0 is set to show that OK leaves it
  // alone.
  mtSimulation().dispersion->layers[1].longDispersivity.value = 4.0;
  whenModal([](QWidget* w) {
    auto* d = dynamic_cast<CDlgMt3dDispersionPackage*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(w->windowTitle(), "Dispersion Package");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(kitDialogItem(w, 14))->text(), "Longitudinal Dispersivity...");
    CSpreadSheetZELT* grid = d->Grid();
    // One header row plus one row for each of the three layers.
    ASSERT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(grid->GetItemText(0, 3), "DMCOEF");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid->GetItemText(r, 0), std::to_string(r));
    EXPECT_EQ(grid->GetItemText(3, 1), "1.0");
    type(d, 2, 1, "0.1");
    // A text that is no number ends up as 0.0 in the cell, without stopping OK.
    type(d, 3, 3, "abc");
    EXPECT_EQ(grid->GetItemText(3, 3), "0.0");
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 1))->click();
  });
  mtDispersionDialog();
  const dispersionrec& r = *mtSimulation().dispersion;
  EXPECT_DOUBLE_EQ(r.layers[1].trpt, 0.1);
  // Grid rows count from 1 and layers from 0, so the edit in row 2 reached layers[1]; its
  // neighbour trvt keeps the initial 1.0.
  EXPECT_DOUBLE_EQ(r.layers[1].trvt, 1.0);
  EXPECT_DOUBLE_EQ(r.layers[1].longDispersivity.value, 4.0);
  EXPECT_EQ(r.isDefault, 0);
}

TEST_F(DispersionDialogTest, ResetTakesEffectAtOnceAndMaterialsRenameTheButton) {
  mtSimulation().useMaterials = true;
  mtInitializeDispersion();
  mtSimulation().dispersion->layers[0].trpt = 0.3;
  mtSimulation().dispersion->layers[0].longDispersivity.value = 4.0;
  // Reset asks for confirmation, so the answer must be waiting before the button is clicked.
  ui.queueAnswer(1);
  whenModal([](QWidget* w) {
    auto* d = dynamic_cast<CDlgMt3dDispersionPackage*>(w);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(kitDialogItem(w, 14))->text(), "Materials...");
    EXPECT_EQ(d->Grid()->GetItemText(1, 1), "0.3");
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 20))->click();
    EXPECT_EQ(d->Grid()->GetItemText(1, 1), "1.0");
    // Closing with button 2 instead of OK shows that Reset has already changed the record: trpt
    // goes from 0.3 to 1.0 and stays there.
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 2))->click();
  });
  mtDispersionDialog();
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"This will delete current dispersion data"}));
  const dispersionrec& r = *mtSimulation().dispersion;
  EXPECT_DOUBLE_EQ(r.layers[0].trpt, 1.0);
  EXPECT_DOUBLE_EQ(r.layers[0].longDispersivity.value, 1.0);
  // Reset marks the record as default again, whereas OK in the test above leaves the mark at 0.
  EXPECT_EQ(r.isDefault, 1);
}

}  // namespace
