// "Select CAD Layers": the rows it shows, the "All" box, and its delete mode.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "display/CadData.h"
#include "display/CadLayers.h"
#include "io/datafiles/cad/ui/DlgDxfSelectLayers.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Control ids for kitDialogItem. The button keeps its id in delete mode, while the label and the
// edit box are expected to be hidden there.
constexpr int kSelectLayersDialogOk = 1, kLabel = 2332, kEdit = 125;

// Each test hands whenModal a callback that works on the dialog while it is open, then checks the
// outcome after the modal call returns. The helpers address sheet rows: row 0 is the header, row 1
// the All box, and layer i sits in row i + 2.
class SelectLayersDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // The CAD data is global, so layers added by one test would otherwise still be there for the
  // next.
  void TearDown() override { dxSetCADData(nullptr); }
  static void setBox(CDlgDxfSelectLayers& dialog, int row, bool on) {
    auto* cell = dynamic_cast<CGridCellCheckbox*>(dialog.Sheet()->GetCell(row, 1));
    ASSERT_NE(cell, nullptr);
    cell->SetData(on);
    // The dialog is told of the change by hand, after the cell holds its new value, so its handler
    // sees the new state.
    dialog.OnGridNotify(dialog.Sheet(), GRID_CELL_CHANGED, row, 1);
  }
  static bool allTicked(CDlgDxfSelectLayers& dialog) {
    auto* cell = dynamic_cast<CGridCellCheckbox*>(dialog.Sheet()->GetCell(1, 1));
    return cell && cell->GetData() != 0;
  }
  RecordingUserInterface ui;
};

TEST_F(SelectLayersDialogTest, TheAllBoxTicksAndUnticksEveryLayer) {
  CDlgDxfSelectLayers dialog({"0", "walls", "pipes"}, {1, 1, 0}, "CAD -> TIN", "Select layers.", "TIN name:", "tin",
                             false);
  std::vector<std::string> texts;
  std::vector<std::vector<unsigned char>> flags;
  std::vector<bool> all;
  // Registered before DoModal, because the callback has to run inside that call.
  whenModal([&](QWidget* modal) {
    CSpreadSheetZELT* sheet = dialog.Sheet();
    for (int row = 0; row < sheet->GetRowCount(); ++row)
      texts.push_back(sheet->GetItemText(row, 0) + "|" + sheet->GetItemText(row, 1) + "|" + sheet->GetItemText(row, 2));
    all.push_back(allTicked(dialog));
    flags.push_back(dialog.GetFlags());
    setBox(dialog, 1, true);
    flags.push_back(dialog.GetFlags());
    setBox(dialog, 1, false);
    flags.push_back(dialog.GetFlags());
    // Row 3 is layer index 1, "walls", so the flags go from {0, 0, 0} to the {0, 1, 0} checked
    // after closing.
    setBox(dialog, 3, true);
    all.push_back(allTicked(dialog));
    EXPECT_TRUE(kitDialogItem(modal, kEdit)->isVisible());
    qobject_cast<QAbstractButton*>(kitDialogItem(modal, kSelectLayersDialogOk))->click();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.windowTitle(), "CAD -> TIN");
  EXPECT_EQ(texts, (std::vector<std::string>{"|  |Layer Name", "All||", "1||0", "2||walls", "3||pipes"}));
  EXPECT_EQ(flags, (std::vector<std::vector<unsigned char>>{{1, 1, 0}, {1, 1, 1}, {0, 0, 0}}));
  EXPECT_EQ(all, (std::vector<bool>{false, false})) << "ticking one layer after All leaves All unticked";
  EXPECT_EQ(dialog.GetFlags(), (std::vector<unsigned char>{0, 1, 0}));
  EXPECT_EQ(dialog.GetName(), "tin");
}

TEST_F(SelectLayersDialogTest, EveryFlagSetTicksAll) {
  CDlgDxfSelectLayers dialog({"0"}, {1}, "t", "p", "l", "n", false);
  bool all = false;
  whenModal([&](QWidget* modal) {
    all = allTicked(dialog);
    static_cast<QDialog*>(modal)->reject();
  });
  dialog.DoModal();
  EXPECT_TRUE(all);
}

TEST_F(SelectLayersDialogTest, DeletingLayersOffersAllOfThemAndKeepsLayerZero) {
  ASSERT_TRUE(dxNewCADData());
  for (const char* name : {"0", "walls", "pipes"}) dxGetCADData().addLayer(name);
  QString okText;
  bool nameShown = true;
  // The dialog is created inside dxSelectAndDeleteCADLayers, so the callback reaches it through
  // the modal widget.
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgDxfSelectLayers*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(allTicked(*dialog));
    okText = qobject_cast<QAbstractButton*>(kitDialogItem(modal, kSelectLayersDialogOk))->text();
    nameShown = kitDialogItem(modal, kEdit)->isVisible() || kitDialogItem(modal, kLabel)->isVisible();
    // Row 3 is "walls". Layers "0" and "pipes" stay ticked, yet just "pipes" is deleted, which
    // shows that layer "0" survives being ticked.
    setBox(*dialog, 3, false);
    qobject_cast<QAbstractButton*>(kitDialogItem(modal, kSelectLayersDialogOk))->click();
  });
  ASSERT_TRUE(dxSelectAndDeleteCADLayers());
  EXPECT_EQ(okText, "Delete");
  EXPECT_FALSE(nameShown);
  std::vector<std::string> names;
  dxGetCADLayerNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"0", "walls"}));
}

}  // namespace
