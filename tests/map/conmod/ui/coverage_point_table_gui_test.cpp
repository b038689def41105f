// The table dialog on the point table of a MODFLOW coverage: the columns the definitions build come
// up with the cells of their editors, and the value columns read their series companions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "data/attributes/ui/DlgTable.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageBuilder.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Builds a MODFLOW coverage's point table, shows it in a small dialog derived from CDlgTable and
// compares grid cells with table values. The fixture needs no running program: it creates a
// QApplication if there is none and resets the tree, the coverage attributes and the hooks around
// each test. Types are set and tables rebuilt before rows are added and the dialog is constructed
// on the result.
int argc = 1;
// QApplication keeps using argc and argv after its constructor, so they live at namespace scope;
// the name is a writable array because argv holds char*.
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

// Offers the coverage's point types and hides the series and TIN companions, as a feature dialog
// does.
class PointTableDialog : public CDlgTable {
 public:
  PointTableDialog(const EAttTable* table, const ECovAtts& atts) : CDlgTable(table), m_atts(atts) {}
  void GetColumnOptions(std::vector<std::string>& options, int column) override {
    if (GetWorkingTable()->GetColumnName(column) == "Type") m_atts.GetFeatureTypes(options, "Points");
  }
  // Width 0 hides a companion but leaves it in the grid, so column indexes still match those of
  // the table.
  void OnColumnsBuilt() override {
    for (int c = 0; c < GetWorkingTable()->GetNumColumns(); ++c) {
      const std::string column = GetWorkingTable()->GetColumnName(c);
      if (column.ends_with(" TS") || column.ends_with(" TIN")) Grid()->SetColumnWidth(c, 0);
    }
  }

 private:
  // Held by reference: the attributes must outlive the dialog.
  const ECovAtts& m_atts;
};

class CoveragePointTableGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    ptResetTree();
    fcDeleteAllCoverageAtts();
    // Installed before a test makes its coverage, whose attributes are then looked up with
    // fcGetCoverageAtts.
    fcInstallAttributeLayer();
  }
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    // The hooks are removed last, after the coverages and their attributes have gone.
    feSetAttributeHooks(nullptr);
  }
};

TEST_F(CoveragePointTableGuiTest, TheDialogShowsTheBuiltColumnsWithTheirCells) {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, fcNewConceptModel(ptGetMapRoot()));
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.SetBcTypes({"Wells", "River"});
  atts.RebuildTables();
  atts.AddFeatureRow(1, FK_POINT);
  atts.AddFeatureRow(2, FK_POINT);
  EAttTable& points = *atts.GetTable(FK_POINT);
  // The rows differ on purpose: row 0 has a type and no series, row 1 has the screen flag and a
  // series.
  points.SetStringValueByName(0, "Type", "river");
  points.SetIntValueByName(1, "Use screen", 1);
  points.SetIntValueByName(1, "Head-Stage TS", 7);  // a series: the transient mode

  PointTableDialog dialog(&points, atts);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  CSpreadSheetZELT* grid = dialog.Grid();
  ASSERT_EQ(grid->GetColumnCount(), points.GetNumColumns());
  for (int c = 0; c < points.GetNumColumns(); ++c) EXPECT_EQ(grid->GetItemText(0, c), points.GetColumnName(c)) << c;

  const int type = points.GetColumnIndex("Type");
  const int screen = points.GetColumnIndex("Use screen");
  const int head = points.GetColumnIndex("Head-Stage");
  // Table row 0 is grid row 2 and table row 1 is grid row 3; grid row 0 shows the column names.
  ASSERT_NE(dynamic_cast<CGridCellCombo*>(grid->GetCell(2, type)), nullptr);
  EXPECT_EQ(grid->GetItemText(2, type), "river");
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(grid->GetCell(3, screen))->GetData(), 1);
  auto* curve = dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(3, head));
  ASSERT_NE(curve, nullptr);
  // The mode follows the hidden companion: series 7 in "Head-Stage TS" makes row 1 transient,
  // while row 0, with no series set, stays constant.
  EXPECT_EQ(curve->GetMode(), CURVE_TRANSIENT);
  EXPECT_EQ(dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(2, head))->GetMode(), CURVE_CONSTANT);
  for (const char* companion : {"Head-Stage TS", "Head-Stage TIN", "Flow rate TS", "Bot. elev. TIN"})
    EXPECT_EQ(grid->columnWidth(points.GetColumnIndex(companion)), 0) << companion;
  // The suffix test must not catch the value column itself.
  EXPECT_GT(grid->columnWidth(head), 0);
  dialog.hide();
}

}  // namespace
