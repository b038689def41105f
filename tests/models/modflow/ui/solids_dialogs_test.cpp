// The Solids -> HUF and Solids -> MODFLOW dialogs: the fraction table's balance as rows are fixed and
// edited, the one edit that shows the tolerance or the minimum thickness by mode, and the folder
// choice offered only with a folder that holds a solid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTableWidget>

#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/solids/ui/CDlgSolidToHUF.h"
#include "models/modflow/solids/ui/CDlgSolidstoModflow.h"
#include "models/modflow/solids/ui/SolidsFolderTree.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// Fixture for both dialog tests. Its helpers reach the dialogs through their widgets and table
// cells, so a test edits what a user would edit and reads back what is shown.
class SolidsDialogsTest : public ModflowFixture {
 protected:
  // Runs once before the suite's first test, since Qt widgets can't be created without an
  // application object.
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    ModflowFixture::SetUp();
    ptResetTree();
    soDeleteAllSolids();
    soInstallSolidTreeItems();
  }
  // Solids go first, while the tree their items hang in still exists; the base fixture, set up
  // first, is torn down last.
  void TearDown() override {
    soDeleteAllSolids();
    daDelete3DGridData(0);  // the grid lets go of its root before the tree goes
    ptResetTree();
    ModflowFixture::TearDown();
  }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  // The number in the edit of the tolerance or the minimum thickness.
  static double shown(QWidget* dialog) { return dynamic_cast<CEditZELTFloat*>(item(dialog, 6))->GetDouble(); }
  // Parses the cell texts, so the tests compare the fractions as displayed, not values held
  // elsewhere.
  static std::vector<double> fractions(const CDlgSolidToHUF& dialog) {
    std::vector<double> f;
    for (int row = 0; row < dialog.m_table->rowCount(); ++row)
      f.push_back(dialog.m_table->item(row, CDlgSolidToHUF::kFractionColumn)->text().toDouble());
    return f;
  }
  static void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
    // ASSERT leaves only this helper: a size mismatch skips the loop, which would otherwise index
    // past the shorter vector, and the calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t r = 0; r < got.size(); ++r) EXPECT_NEAR(got[r], want[r], 1e-9) << "row " << r + 1;
  }
  // Changing the item's check state makes the table emit its change signal, as ticking the box
  // does.
  static void fix(CDlgSolidToHUF& dialog, int row) {
    dialog.m_table->item(row, CDlgSolidToHUF::kEditColumn)->setCheckState(Qt::Checked);
  }
  // QString::number keeps six significant digits by default, so pass values that short. Text equal
  // to the cell's current text emits no change signal.
  static void enter(CDlgSolidToHUF& dialog, int row, double value) {
    dialog.m_table->item(row, CDlgSolidToHUF::kFractionColumn)->setText(QString::number(value));
  }
};

TEST_F(SolidsDialogsTest, TheFractionsOpenEqualAndFreeRowsShareWhatIsLeft) {
  build3D(1, 1, 4);
  gohufsettingsrec settings;
  settings.adjust = 1;
  CDlgSolidToHUF dialog(settings);
  dialog.show();
  expectNear(fractions(dialog), {0.25, 0.25, 0.25, 0.25});
  EXPECT_EQ(dialog.m_table->item(0, CDlgSolidToHUF::kEditColumn)->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.m_table->item(1, CDlgSolidToHUF::kEditColumn)->checkState(), Qt::Unchecked);

  enter(dialog, 0, 0.5);
  fix(dialog, 1);
  // Rows 0 and 1 are fixed at 0.5 and 0.3; the 0.2 left is split between the two free rows, 0.1
  // each.
  enter(dialog, 1, 0.3);
  expectNear(fractions(dialog), {0.5, 0.3, 0.1, 0.1});
  // Too large an entry is cut back so that each free row keeps 0.01: 1 - 0.3 - 2 * 0.01 = 0.68.
  enter(dialog, 0, 1.2);
  expectNear(fractions(dialog), {0.68, 0.3, 0.01, 0.01});
  // A negative entry is raised to the same 0.01 minimum.
  enter(dialog, 0, -1);
  EXPECT_NEAR(fractions(dialog)[0], 0.01, 1e-9);
  // The last free row cannot be fixed.
  fix(dialog, 2);
  // Rows 0 to 2 are fixed by now, so this tick is refused and the box reads unchecked again.
  fix(dialog, 3);
  EXPECT_EQ(dialog.m_table->item(3, CDlgSolidToHUF::kEditColumn)->checkState(), Qt::Unchecked);
  dialog.OnCancel();
}

TEST_F(SolidsDialogsTest, TheModeDecidesWhatTheEditShowsAndAFolderIsOfferedOnlyWithSolids) {
  build3D(1, 1, 2);
  gomodflowsettingsrec settings;
  // Two different values, so the number in the shared edit tells which setting it shows.
  settings.smoothTolerance = 0.7, settings.minThickness = 0.3;
  CDlgSolidstoModflow dialog(settings);
  dialog.show();
  EXPECT_FALSE(item(&dialog, 2952)->isEnabled()) << "no folder holds a solid";
  EXPECT_FALSE(item(&dialog, 2953)->isEnabled());
  EXPECT_DOUBLE_EQ(shown(&dialog), 0.7);
  dlgSetItemDouble(&dialog, 6, 0.9, -1);
  qobject_cast<QAbstractButton*>(item(&dialog, 11))->click();
  EXPECT_DOUBLE_EQ(shown(&dialog), 0.3);
  qobject_cast<QAbstractButton*>(item(&dialog, 10))->click();
  EXPECT_DOUBLE_EQ(shown(&dialog), 0.9) << "the tolerance typed in mode 0 comes back";
  dialog.OnCancel();

  ETreeItem* folder = ptNewFolder(soGetOrCreateSolidsRoot(), false);
  solidrec* solid = soNewSolid(true, "", "", folder);
  soSetSolidTriList(solid, sgTestBox({0, 0, 0}, 1, 1, 1));
  // A second dialog, constructed once the folder holds a solid; the first was opened before any
  // existed.
  CDlgSolidstoModflow withFolder(settings);
  withFolder.show();
  EXPECT_TRUE(item(&withFolder, 2952)->isEnabled());
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(item(&withFolder, 2952))->isChecked());
  withFolder.OnOK();
  EXPECT_EQ(withFolder.m_solids->Folder(), folder);
}

}  // namespace
