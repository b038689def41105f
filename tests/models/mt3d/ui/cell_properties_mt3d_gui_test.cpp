// The transport page of the cell properties: blank values where the cells differ and what OK writes,
// the HTOP row's read-only rule, the RT3D parameter rows and the species table.
#include <gtest/gtest.h>

#include "app/grid/ui/CDlgCellPropertiesMT3D.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

using Page = CDlgCellPropertiesMT3D;

class CellPropertiesMt3dTest : public TransportFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(2, 2, 2);
    // One species is mobile and the other is not, so the tests can compare the two kinds of
    // column. They are defined before the simulation is made and its starting concentrations are
    // reset.
    mtSpecies() = speciesOf({{"a", true}, {"b", false}});
    mtNewSimulation();
    mtResetStartingConcentrations();
    ui.messages.clear();
  }
  // The switch is the simulation's, which outlives the test: the dialogs of later tests start without it.
  void TearDown() override {
    mtSimulation().useMaterials = false;
    TransportFixture::TearDown();
  }
  static gridcellrec* cell(int i, int j, int k) { return geGet3DCell(i, j, k); }
  // Types into a cell as a user would. The page's begin and end handlers must enclose the change
  // of text, since that is how the page hears of an edit.
  static void type(Page& page, CSpreadSheetZELT* table, int row, int column, const std::string& text) {
    page.OnBeginEdit(table, row, column);
    table->SetItemText(row, column, text);
    page.OnEndEdit(table, row, column);
  }
};

TEST_F(CellPropertiesMt3dTest, DifferingValuesAreBlankAndOkKeepsThemUnlessEdited) {
  gridcellrec* a = cell(1, 1, 1);
  gridcellrec* b = cell(1, 2, 1);
  // HTOP and the second species' concentration differ between the two cells, while porosity is
  // equal. That covers both the blank and the filled case in one page.
  mtCellRecord(a)->htop = 5.0, mtCellRecord(b)->htop = 7.0;
  mtCellRecord(a)->prsity = mtCellRecord(b)->prsity = 0.2;
  mtCellRecord(a)->sconc()[1] = 1.0, mtCellRecord(b)->sconc()[1] = 2.0;
  {
    Page page({a, b});
    EXPECT_EQ(page.Upper()->GetItemText(Page::ROW_HTOP, 1), "");
    EXPECT_TRUE(page.Mixed(Page::ROW_HTOP));
    EXPECT_FALSE(page.Mixed(Page::ROW_POROSITY));
    // Column 0 holds the row names, so column 2 is the second species, stored in sconc()[1].
    EXPECT_EQ(page.Lower()->GetItemText(Page::ROW_START_CONC, 2), "");
    type(page, page.Upper(), Page::ROW_POROSITY, 1, "0.35");
    page.OnOK();
  }
  // OK must not write a blank back as a number: each cell keeps its own HTOP although porosity was
  // stored in both.
  EXPECT_EQ(mtCellRecord(a)->htop, 5.0);
  EXPECT_EQ(mtCellRecord(b)->htop, 7.0);
  EXPECT_EQ(mtCellRecord(b)->prsity, 0.35);
  EXPECT_EQ(mtCellRecord(b)->sconc()[1], 2.0);
  {
    // A new page over the same cells shows the other half of the rule: once a value is typed into
    // a blank cell, it replaces the differing values in both cells.
    Page page({a, b});
    type(page, page.Lower(), Page::ROW_START_CONC, 2, "4");
    page.OnOK();
  }
  EXPECT_EQ(mtCellRecord(a)->sconc()[1], 4.0);
  EXPECT_EQ(mtCellRecord(b)->sconc()[1], 4.0);
}

TEST_F(CellPropertiesMt3dTest, WithOneCellEveryValueIsWrittenAndIcbundRebuildsTheActiveCells) {
  gridcellrec* a = cell(1, 1, 1);
  // The list is filled beforehand so that finding it empty after OK proves that the ICBUND edit
  // discarded it.
  ge3DGrid().activeCells.assign(ge3DGrid().cells.size(), true);
  Page page({a});
  type(page, page.Upper(), Page::ROW_ICBUND, 1, "-1");
  type(page, page.Upper(), Page::ROW_DISPERSIVITY, 1, "12");
  page.OnOK();
  EXPECT_EQ(mtCellRecord(a)->icbund, -1);
  EXPECT_TRUE(ge3DGrid().activeCells.empty());
}

TEST_F(CellPropertiesMt3dTest, HtopIsReadOnlyWithoutACellOfTheTopLayerOrWhenItIsTheFlowTop) {
  struct Case {
    bool htopEqualsTop;
    int layer;
    bool readOnly;
  };
  // Only a cell of layer 1 whose top is not tied to the flow model can be edited. The second case
  // fails on the layer alone and the third on the flag alone.
  for (const Case& c : {Case{false, 1, false}, Case{false, 2, true}, Case{true, 1, true}}) {
    mtSimulation().basic->htopEqualsTop = c.htopEqualsTop;
    Page page({cell(1, 1, c.layer)});
    EXPECT_EQ(page.ReadOnly(page.Upper(), Page::ROW_HTOP, 1), c.readOnly) << c.htopEqualsTop << " " << c.layer;
  }
  // With materials in use, porosity cannot be edited cell by cell. The switch is set before the
  // page is built, and TearDown turns it off again.
  mtSimulation().useMaterials = true;
  Page page({cell(1, 1, 1)});
  EXPECT_TRUE(page.ReadOnly(page.Upper(), Page::ROW_POROSITY, 1));
}

TEST_F(CellPropertiesMt3dTest, Rt3dUserDefinedModelShowsItsSpatiallyVariedParameters) {
  mtSimulation().flavour = kRt3d;
  mtSimulation().reactionModel = 10;
  // "k1" is spatially varied and "k2" is not, so the table must grow by one row, not two.
  mtReactionParameters() = {EMtReactionParameter("k1", 1), EMtReactionParameter("k2", 0)};
  Page page({cell(1, 1, 1)});
  ASSERT_EQ(page.Upper()->GetRowCount(), Page::ROW_FIRST_PARAMETER + 1);
  EXPECT_EQ(page.Upper()->GetItemText(Page::ROW_FIRST_PARAMETER, 0), "k1");
}

TEST_F(CellPropertiesMt3dTest, SpeciesColumnsAndTheirRowsFollowTheReactionRecord) {
  // This creates the reaction record that the next lines write through, so it has to succeed
  // first.
  ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  mtSimulation().mt3dmsReaction->cellByCell = 1;
  // Type 1 is linear sorption, which leaves the second constant without a use and its row
  // read-only.
  mtSimulation().mt3dmsReaction->sorptionType = 1;
  Page page({cell(1, 1, 1)});
  EXPECT_EQ(page.Lower()->GetItemText(0, 1), "a (mobile)");
  EXPECT_EQ(page.Lower()->GetItemText(0, 2), "b (immobile)");
  EXPECT_FALSE(page.ReadOnly(page.Lower(), Page::ROW_SORPTION1, 1));
  EXPECT_TRUE(page.ReadOnly(page.Lower(), Page::ROW_SORPTION2, 1)) << "linear sorption has one constant";
  EXPECT_TRUE(page.ReadOnly(page.Lower(), Page::ROW_SORPTION1, 2)) << "an immobile species takes only its start";
  EXPECT_FALSE(page.ReadOnly(page.Lower(), Page::ROW_START_CONC, 2));

  // Without species there are no columns to show, so a page built now hides the lower table
  // altogether.
  mtSpecies().clear();
  Page none({cell(1, 1, 1)});
  EXPECT_TRUE(none.Lower()->isHidden());
}

}  // namespace
