// The "MODAEM" page of the display options (present only with a MODAEM model, the contours kept or
// recomputed by what OK finds touched) and the MODAEM feature-properties table (its type filters,
// the cells a row's type enables, and the columns a filter hides).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabWidget>

#include "FeaturePropertiesOpening.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "ModaemModel.h"
#include "display/ui/DlgDisplayOptions.h"
#include "map/display/ui/CDlgDispOptsMap.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/ui/AemDisplayOptions.h"
#include "models/modaem/ui/CDlgAemDisplay.h"
#include "models/modaem/ui/CDlgFPropMA.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// Opens the display options and the feature-properties dialog on a MODAEM model and checks what a
// user would see. The first fixture registers the pages; its tests read the tabs, or carry values
// in with ExchangeRecords, press OK and carry them out again. The second opens the table on a
// coverage and imitates edits by changing the table or a combo box and then notifying the dialog
// itself. Hidden rows and columns are recognised by a height or width of 0.
class ModaemDisplayPage : public ModaemModel {
 public:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    ModaemModel::SetUp();
    feRegisterMapDisplayOptionsPage();
    aemInstallDisplayOptionsPage();
    // Contours start switched off in the shared display record, so one click on their box turns
    // them on.
    aemDisplayFlag(kAemContours) = 0;
  }
  static QStringList mapTabs(CDlgDisplayOptions& dialog) {
    QStringList titles;
    CTabDialogZELT* tab = dialog.TabOf(" Map Data");
    for (int i = 0; tab && i < tab->count(); ++i) titles << tab->tabText(i);
    return titles;
  }
  RecordingUserInterface ui;
};

TEST_F(ModaemDisplayPage, ThePageNeedsAModaemModel) {
  model->GetModel()->m_model = "MODFLOW";
  {
    // Each model name gets a dialog of its own, built after the name is set, and the first is gone
    // before the second opens.
    CDlgDisplayOptions dialog(MK_MAP, 36);
    dialog.show();
    EXPECT_EQ(mapTabs(dialog), QStringList{"Map"});
  }
  model->GetModel()->m_model = "MODAEM";
  CDlgDisplayOptions dialog(MK_MAP, 36);
  dialog.show();
  EXPECT_EQ(mapTabs(dialog), (QStringList{"Map", "MODAEM"}));
  EXPECT_EQ(dialog.TabOf(" Map Data")->currentIndex(), 1) << "MODAEM > Display Options... opens on the page";
}

TEST_F(ModaemDisplayPage, OkKeepsTheContoursUnlessTheirSettingsWereTouched) {
  // The untouched pass comes first because it expects the contours flag still at the 0 from SetUp;
  // the touched pass leaves it on.
  for (const bool touch : {false, true}) {
    // Validity starts at the opposite of what the pass expects, so it has to be set either way:
    // untouched goes from false to true, touched from true to false.
    aemGetBackgroundMesh().SetContoursValid(touch);
    CDlgDisplayOptions dialog(MK_MAP, 36);
    dialog.ExchangeRecords(kToDialog);
    dialog.show();
    QWidget* page = dialog.TabOf(" Map Data")->currentWidget();
    ASSERT_TRUE(dynamic_cast<CDlgAemDisplay*>(page));
    if (touch) qobject_cast<QAbstractButton*>(kitDialogItem(page, CDlgAemDisplay::IDC_CONTOURS))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDC_KIT_OK))->click();
    dialog.ExchangeRecords(kFromDialog);
    EXPECT_EQ(aemGetBackgroundMesh().ContoursValid(), !touch) << (touch ? "touched" : "untouched");
    EXPECT_EQ(aemDisplayFlag(kAemContours) != 0, touch) << "the page's value is taken over";
  }
}

class ModaemFeatureTable : public ModaemModel {
 public:
  static void SetUpTestSuite() { ensureApplication(); }
  // The same index serves the table and the grid; a negative one means that the table has no such
  // column.
  static int column(CDlgFPropMA& dialog, const std::string& name) {
    return dialog.GetWorkingTable()->GetColumnIndex(name);
  }
  static bool shown(CDlgFPropMA& dialog, const std::string& name) {
    return dialog.Grid()->columnWidth(column(dialog, name)) > 0;
  }
  static QStringList filters(CDlgFPropMA& dialog) {
    QStringList texts;
    for (int i = 0; i < dialog.TypeFilterCombo()->count(); ++i) texts << dialog.TypeFilterCombo()->itemText(i);
    return texts;
  }
  static void showKind(CDlgFPropMA& dialog, const QString& kind) {
    dialog.FeatureTypeCombo()->setCurrentIndex(dialog.FeatureTypeCombo()->findText(kind));
    dialog.OnFeatureTypeChange();
  }
  static void chooseType(CDlgFPropMA& dialog, const QString& type) {
    CComboBoxZELT* filter = dialog.TypeFilterCombo();
    const int index = filter->findText(type);
    // This assertion returns from the helper, not from the test, so an unknown type leaves the
    // filter as it was and the test goes on.
    ASSERT_GE(index, 0) << type.toStdString();
    filter->setCurrentIndex(index);
    // Qt sends activated for a choice made by the user, not for setCurrentIndex, so it is emitted
    // here to make the filter apply.
    emit filter->activated(index);
  }
  RecordingUserInterface ui;
};

TEST_F(ModaemFeatureTable, WithoutSourcesOnlyAnyOrNoneIsOffered) {
  coveragerec* c = coverage({});
  fpointrec* p = nullptr;
  const Point3d at{0.0, 0.0, 0.0};
  feNewFeaturePoint(c, &p, 'p', &at);
  CDlgFPropMA dialog(c);
  openFeatureProperties(dialog);
  EXPECT_EQ(filters(dialog), QStringList{"ANY/NONE"});
  showKind(dialog, "Arcs");
  EXPECT_EQ(filters(dialog), QStringList{"ANY/NONE"});
  dialog.hide();
}

TEST_F(ModaemFeatureTable, AWellsPathlinesBoxGovernsItsPathCountAndASpecifiedHeadClearsIt) {
  coveragerec* c = coverage({"Wells", "Specified Head"});
  point(c, 0.0, 0.0, "well");
  CDlgFPropMA dialog(c);
  openFeatureProperties(dialog);
  EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), "well") << "one type among the rows";
  EAttTable& table = *dialog.GetWorkingTable();
  const int row = 2;  // below the titles and the All row
  const int paths = column(dialog, "Num. paths"), pathlines = column(dialog, "Pathlines"), type = column(dialog, "Type");
  EXPECT_TRUE(dialog.Grid()->GetItemState(row, paths) & CELL_DISABLED);
  // The value goes straight into the table, so the edit is reported through OnCellChanged, which
  // takes the grid row: table row 0 is grid row 2.
  table.SetIntValueByName(0, "Pathlines", 1);
  dialog.OnCellChanged(row, pathlines);
  EXPECT_FALSE(dialog.Grid()->GetItemState(row, paths) & CELL_DISABLED);
  table.SetStringValueByName(0, "Type", "spec. head");
  dialog.OnCellChanged(row, type);
  // Starting from -1, which is neither state of the box, a failed read can't pass for a cleared
  // box.
  int ticked = -1;
  table.GetIntValueByName(0, "Pathlines", ticked);
  EXPECT_EQ(ticked, 0);
  EXPECT_TRUE(dialog.Grid()->GetItemState(row, paths) & CELL_DISABLED);
  EXPECT_FALSE(dialog.Grid()->GetItemState(row, column(dialog, "Head")) & CELL_DISABLED);
  dialog.hide();
}

TEST_F(ModaemFeatureTable, TheSpecifiedFlowFilterHidesTheObservationColumnsAndOtherArcs) {
  coveragerec* c = coverage({"Specified Flow", "Specified Head", "Observed Flow"});
  arc(c, 0.0, 0.0, 10.0, 0.0, "spec. flow");
  arc(c, 0.0, 5.0, 10.0, 5.0, "spec. head");
  CDlgFPropMA dialog(c);
  openFeatureProperties(dialog);
  showKind(dialog, "Arcs");
  chooseType(dialog, "spec. flow");
  // A name the table doesn't have is skipped rather than counted as a failure.
  for (const char* hidden : {"Cond.", "Obs. flow", "Obs. flow rate", "Obs. flow int.", "Obs. flow conf(%)",
                             "Obs. flow std. dev.", "Computed flow", "Residual flow"})
    if (column(dialog, hidden) >= 0) { EXPECT_FALSE(shown(dialog, hidden)) << hidden; }
  EXPECT_TRUE(shown(dialog, "Flow rate"));
  const int f = 2;
  const EAttTable& table = *dialog.GetWorkingTable();
  // The filter takes no rows out of the table but gives the unwanted ones a height of 0, so the
  // loop still meets the spec. head arc.
  for (int t = 0; t < table.GetNumRows(); ++t) {
    std::string type;
    table.GetStringValueByName(t, "Type", type);
    EXPECT_EQ(dialog.Grid()->rowHeight(t + f) > 0, type == "spec. flow") << type;
  }
  // The grid breaks the title over two lines, while the column is still found by its unbroken
  // name.
  EXPECT_EQ(dialog.Grid()->GetItemText(0, column(dialog, "Obs. flow")), "Obs.\nflow");
  dialog.hide();
}

}  // namespace
