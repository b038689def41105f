/*
 * Runs the two-page calculator sheet the way a user does: select a dataset in a page's tree, press
 * a map button to put its path in a field, then press Create. The velocity page needs a head, a
 * conductivity-like k and a porosity-like n plus a registered flow grid; the flux page needs a
 * vector and a scalar. Refusals are read from the last message, and successes from the grid's
 * dataset lists and the count of project-modified calls.
 */
#include <QApplication>
#include <QPushButton>
#include <array>
#include <cmath>

#include "DialogFixture.h"
#include "DataSetItemsFixture.h"
#include "data/tools/VelocityFlux.h"
#include "data/tools/ui/DlgContamFluxDataSetTab.h"
#include "data/tools/ui/DlgVelAndContamFluxCalc.h"
#include "data/tools/ui/DlgVelocityDataSetTab.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {
// Three cells 10 wide along x, with the world's axes.
class RowOfCells : public EFlowGrid {
 public:
  bool IsCellCentred() const override { return true; }
  std::array<int, 3> GetCellCounts() const override { return {3, 1, 1}; }
  std::array<int, 3> GetOrder() const override { return {1, 2, 3}; }
  // Returns cell centres, so the three cells lie at x = 5, 15 and 25, which puts neighbours 10
  // apart for the gradient.
  std::array<double, 3> GetLocalPosition(int i, int j, int k) const override {
    return {i * 10.0 + 5.0, j * 10.0 + 5.0, k * 10.0 + 5.0};
  }
  std::array<double, 3> LocalToWorld(const std::array<double, 3>& v) const override { return v; }
};

class VelocityFluxGuiTest : public DialogFixture<DataSetItemsFixture> {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    grid.shape = {3, 3, true, true, 3, 1, 1};
    DataSetItemServices services;
    // Counts the notifications, so a test can tell that a refused Create leaves the project
    // unmarked and a successful one marks it once.
    services.setProjectModified = [this] { ++modified; };
    fnSetDataSetItemServices(services);
  }
  void TearDown() override {
    // The compute test registers a grid source. Left in place, it would give a later test a grid
    // where that test expects none.
    fnSetFlowGridSource(nullptr);
    DataSetItemsFixture::TearDown();
  }
  // Gives an empty text when there is no message, because back() on an empty list is undefined.
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }
  // Lists item names with each parent before its children, so the expected lists show nesting as
  // order alone. The const_cast is there because Qt's iterator takes a non-const tree.
  static std::vector<std::string> shown(const CETreeItemCtrl* tree) {
    std::vector<std::string> names;
    for (QTreeWidgetItemIterator it(const_cast<CETreeItemCtrl*>(tree)); *it; ++it)
      names.push_back((*it)->text(0).toStdString());
    return names;
  }
  int modified = 0;
};

TEST_F(VelocityFluxGuiTest, SheetShowsBothPagesAndOnlyAClosingButton) {
  scalar("head", root);
  vector("velocity", root);
  CDlgVelAndContamFluxCalc sheet;
  sheet.show();
  EXPECT_EQ(sheet.windowTitle(), "Velocity / Mass Flux Calculator");
  EXPECT_FALSE(kitDialogItem(&sheet, IDC_KIT_OK)->isVisible());
  // The sheet's closing button is the cancel button relabelled OK; the real OK button stays
  // hidden.
  EXPECT_EQ(dynamic_cast<QPushButton*>(kitDialogItem(&sheet, IDC_KIT_CANCEL))->text(), "OK");
  EXPECT_EQ(sheet.GetActivePage(), sheet.VelocityPage());
  CDlgVelocityDataSetTab* velocity = sheet.VelocityPage();
  EXPECT_EQ(velocity->Name()->text(), "velocity");
  EXPECT_EQ(velocity->Anisotropy()->text(), "0.333");
  // The velocity page offers scalars alone, so the vector "velocity" is absent here but listed on
  // the flux page below.
  EXPECT_EQ(shown(velocity->Tree()), (std::vector<std::string>{root->GetName(), "head"}));
  sheet.SetActivePage(1);
  CDlgContamFluxDataSetTab* flux = sheet.FluxPage();
  EXPECT_EQ(flux->Name()->text(), "flux");
  EXPECT_EQ(shown(flux->Tree()), (std::vector<std::string>{root->GetName(), "head", "velocity"}));
}

// Datasets stay in the folders that hold them, so that two solutions' "head" can be told apart;
// a folder without a dataset of the page's kinds is left out.
TEST_F(VelocityFluxGuiTest, PagesKeepTheFoldersThatHoldTheirDatasets) {
  ETreeItem* solution = ptNewFolder(root, false);
  ETreeItem* inner = ptNewFolder(solution, false);
  ETreeItem* empty = ptNewFolder(root, false);
  scalar("head", inner);
  // This folder holds just a vector, so it drops out of the velocity page's tree and appears in
  // the flux page's.
  vector("seepage", empty);
  CDlgVelAndContamFluxCalc sheet;
  sheet.show();
  EXPECT_EQ(shown(sheet.VelocityPage()->Tree()),
            (std::vector<std::string>{root->GetName(), solution->GetName(), inner->GetName(), "head"}));
  sheet.SetActivePage(1);
  EXPECT_EQ(shown(sheet.FluxPage()->Tree()), (std::vector<std::string>{root->GetName(), solution->GetName(),
                                                                        inner->GetName(), "head", empty->GetName(),
                                                                        "seepage"}));
}

TEST_F(VelocityFluxGuiTest, FluxPageMapsTheRightKindsAndResolvesPaths) {
  functionrec* c = scalar("conc", root, {{1, 2}});
  functionrec* v = vector("seepage", root);
  CDlgVelAndContamFluxCalc sheet;
  sheet.show();
  sheet.SetActivePage(1);
  CDlgContamFluxDataSetTab* page = sheet.FluxPage();
  // A marker text: the refused mapping below must leave the field as it was.
  page->Path(0)->setText("left alone");
  ASSERT_TRUE(page->Tree()->SelectItem(node(c)));
  // Field 0 takes the velocity, so mapping the selected scalar to it is refused with a message.
  page->MapButton(0)->click();
  EXPECT_EQ(lastMessage(), FLUX_VELOCITY_SELECTION_TEXT);
  EXPECT_EQ(page->Path(0)->text(), "left alone");

  page->MapButton(1)->click();
  EXPECT_EQ(page->Path(1)->text().toStdString(), ptGetItemNamePath(node(c)));
  // Field 0 still holds the marker, which is no dataset's path, so Create stops at the velocity
  // before it looks at the concentration.
  page->CreateButton()->click();
  EXPECT_EQ(lastMessage(), "Invalid path to the seepage velocity data set.");
  ASSERT_TRUE(page->Tree()->SelectItem(node(v)));
  page->MapButton(0)->click();
  page->Path(1)->setText(QString::fromStdString(ptGetItemNamePath(node(v))));  // a vector where a scalar goes
  page->CreateButton()->click();
  EXPECT_EQ(lastMessage(), "Invalid path to the contaminant concentration data set.");
  EXPECT_EQ(modified, 0);
  // The one vector is v, so neither refused Create left a dataset behind.
  EXPECT_EQ(grid.vectors.count(), 1);

  page->Tree()->SelectItem(node(c));
  page->MapButton(1)->click();
  page->CreateButton()->click();
  functionrec* made = fnFindDataSetByName(&grid.vectors, "flux");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(fnFindDataSetByName(&grid.scalars, "flux_Mag"), nullptr);
  // One Create makes both the flux vector and its "_Mag" scalar, yet marks the project modified
  // once.
  EXPECT_EQ(modified, 1);
}

TEST_F(VelocityFluxGuiTest, VelocityPageComputesOnTheRegisteredGrid) {
  functionrec* head = scalar("head", root, {{30, 20, 10}});
  functionrec* k = scalar("k", root, {{2, 2, 2}});
  functionrec* n = scalar("n", root, {{0.5, 0.5, 0.5}});
  CDlgVelAndContamFluxCalc sheet;
  sheet.show();
  CDlgVelocityDataSetTab* page = sheet.VelocityPage();
  // The order must match the page's map buttons: head for 0, k for 1, n for 2.
  const functionrec* fields[] = {head, k, n};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(page->Tree()->SelectItem(node(fields[i])));
    page->MapButton(i)->click();
  }
  // All three paths are valid here, so the message can only come from the grid that has not been
  // registered yet.
  page->CreateButton()->click();
  EXPECT_EQ(lastMessage(), FLOW_NO_GRID_TEXT);
  EXPECT_EQ(grid.vectors.count(), 0);

  // Static, so the captureless lambda can name it and the returned pointer stays valid after the
  // test body ends.
  static RowOfCells cells;
  fnSetFlowGridSource([]() -> const EFlowGrid* { return &cells; });
  page->Name()->setText("v");
  page->CreateButton()->click();
  functionrec* v = fnFindDataSetByName(&grid.vectors, "v");
  ASSERT_NE(v, nullptr);
  std::vector<EVector3f> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(v->GetVectorValues(0, values, flags));
  // Gradient -1 per unit along x: v = 2 * 1 / 0.5 = 4 everywhere.
  for (const EVector3f& value : values) EXPECT_FLOAT_EQ(value.x, 4.0f);
  // Of the two Create presses only the second made datasets, hence 1.
  EXPECT_EQ(modified, 1);
}

}  // namespace
