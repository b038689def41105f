// Shapefile layers in the running program: the GIS root's "Add Shapefile Data..." asks for the file
// and adds the layer, which the plan view draws and the select tool picks from; the layer's
// "Attribute Table..." opens its table.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "RunningProgramFixture.h"
#include "app/gis/ShapefileCommands.h"
#include "core/commands/UpdateRules.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "gis/shapefile/ArcShape.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "gis/shapefile/ui/CDlgGenericAttributeTable.h"
#include "gis/shapefile/ui/CDlgGenericJoinSetup.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "gis/shapefile/OgrFiles.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Adds three things to the running program's fixture: a folder for the shapefiles a test writes, a
// pixel comparison around one screen point, and the closing of attribute tables at the end.
class GisShapefilesProgramTest : public RunningProgramFixture {
 protected:
  // Attribute tables are found among the top-level windows, so they are closed here before the
  // base class tears down; a table left open could be found by the next test that searches the
  // same list.
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (dynamic_cast<CDlgGenericAttributeTable*>(window)) window->close();
    RunningProgramFixture::TearDown();
  }
  // Counts the differing pixels in the 13 by 13 square centred on the point, so the result runs
  // from 0 to 169. Positions outside either picture are skipped, which lets the point lie near an
  // edge.
  static int changedAround(const QImage& before, const QImage& after, const IntPoint2d& at) {
    int count = 0;
    for (int y = at.y - 6; y <= at.y + 6; ++y)
      for (int x = at.x - 6; x <= at.x + 6; ++x)
        if (before.valid(x, y) && after.valid(x, y)) count += before.pixel(x, y) != after.pixel(x, y);
    return count;
  }
  ShapefileFolder files;
};

TEST_F(GisShapefilesProgramTest, AddShapefileDataAddsADrawnLayerWhoseTableOpens) {
  SKIP_WITHOUT_OGR();
  ASSERT_TRUE(runOgr(files, R"(
source, out = layer('wells', ogr.wkbPoint, [('NAME', ogr.OFTString)])
add(out, 'POINT (10 10)', NAME='first')
add(out, 'POINT (50 30)', NAME='second')
add(out, 'POINT (90 90)', NAME='third')
source = None
)"));
  startAndShowGraphics();
  ETreeItem* root = ptGetOrCreateRootItem(SLOT_GIS);
  const QImage before = settledPicture();

  QString title;
  // The answer is set up before the menu command that opens the modal dialog. The path goes into
  // the line edit that Qt's own file dialog names fileNameEdit, and accept is called through
  // QDialog because QFileDialog declares it protected.
  whenModal([this, &title](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(files.file("wells.shp")));
    static_cast<QDialog*>(dialog)->accept();
  });
  chooseFromMenu(root, "Add Shapefile Data...");
  ASSERT_TRUE(processUntil([] { return giHaveShapefileLayers(); }));
  EXPECT_EQ(title, "Select shapefile");
  ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetKind(), TI_GENERICPOINT);
  EXPECT_EQ(maGetViewMode(), kViewPlan);
  const QImage after = settledPicture();
  const IntPoint2d second = maWorldToScreenRounded({50, 30, 0});
  EXPECT_GT(changedAround(before, after, second), 0) << "the point is not drawn";

  // The select tool: outside the plan view nothing changes, in it the click picks the point.
  EShapefile* layer = giGetShapefileLayers().at(0);
  // The mode is written straight into the view record, so the same pixel is clicked twice and just
  // the mode decides whether the shape is picked.
  maGetView().mode = kViewFront;
  giSelectShapes(second, false);
  EXPECT_FALSE(layer->AnyShapeSelected());
  maGetView().mode = kViewPlan;
  giSelectShapes(second, false);
  ASSERT_TRUE(layer->AnyShapeSelected());
  // With three shapes in the list the one after the head is the middle one, "second", whichever
  // end the list starts from.
  EXPECT_EQ(layer->GetShapeList()->next->IsSelected(), true);
  // A drag that ends where it began is neither a click nor a rectangle.
  giSelectShapes({second.x + 20, second.y + 20}, true);
  EXPECT_EQ(layer->GetShapeList()->next->IsSelected(), true);

  chooseFromMenu(item, "Attribute Table...");
  CDlgGenericAttributeTable* table = nullptr;
  // The assignment in the condition leaves the pointer at the last window tried, which may be
  // null. It is sure to be a visible table just when the wait succeeds, hence the ASSERT before it
  // is used.
  ASSERT_TRUE(processUntil([&table] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if ((table = dynamic_cast<CDlgGenericAttributeTable*>(window)) && window->isVisible()) return true;
    return false;
  }));
  EXPECT_EQ(table->windowTitle(), "Attributes");
  EXPECT_EQ(table->findChild<QLabel*>("status")->text(), "3 records.");
  EXPECT_EQ(table->Sheet()->GetItemText(0, 1), "NAME");
  EXPECT_EQ(table->Sheet()->GetItemText(1, 0), "1");
  EXPECT_EQ(table->Sheet()->GetItemText(1, 1), "third") << "the table lists the last record first";

  // A right click on a data cell with no row selected opens no menu; on the header it sorts.
  CSpreadSheetZELT* sheet = table->Sheet();
  sheet->clearSelection();
  // The cell's rectangle is in viewport coordinates, so the event goes to the viewport and not to
  // the sheet. It is sent rather than posted, so the absence of a popup can be checked as soon as
  // the lambda returns.
  const auto rightClick = [sheet](int row, int column) {
    const QPoint at = sheet->visualRect(sheet->model()->index(row, column)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, sheet->viewport()->mapToGlobal(at));
    QApplication::sendEvent(sheet->viewport(), &event);
  };
  rightClick(2, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QStringList offered;
  // Return on the active first action picks "Sort Ascending" as a user would. The handler is set
  // before the click because the menu has to be read and answered by the time rightClick returns,
  // when the offered texts are compared.
  whenPopup([&offered](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) offered << action->text();
    menu->setActiveAction(menu->actions().front());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  rightClick(0, 1);
  EXPECT_EQ(offered, (QStringList{"Sort &Ascending", "Sort &Descending"}));
  std::vector<std::string> names;
  // Ascending order of these names is also the order they were added in, the reverse of what the
  // table showed before: row 1 goes from "third" to "first".
  for (int row = 1; row <= 3; ++row) names.push_back(sheet->GetItemText(row, 1));
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
}

// Without a ".dbf" the table has nothing to show and its status line is hidden.
TEST_F(GisShapefilesProgramTest, ALayerWithoutATableShowsAnEmptyGrid) {
  SKIP_WITHOUT_OGR();
  ASSERT_TRUE(runOgr(files, R"(
source, out = layer('bare', ogr.wkbLineString, [('NAME', ogr.OFTString)])
add(out, 'LINESTRING (0 0,5 5)', NAME='a')
source = None
)"));
  std::filesystem::remove(files.file("bare.dbf"));
  start({"zelt"});
  ASSERT_TRUE(giAddShapefileLayer(files.file("bare.shp"), true));
  EShapefile* layer = giGetShapefileLayers().at(0);
  layer->ShowAttributeTable();
  CDlgGenericAttributeTable* table = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = dynamic_cast<CDlgGenericAttributeTable*>(window)) table = found;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Sheet()->GetRowCount(), 0);
  // isHidden reads the label's own state; a test for not being visible would also pass if just the
  // window around it were not shown.
  EXPECT_TRUE(table->findChild<QLabel*>("status")->isHidden());
}

// File > Open of a shapefile loads it as a layer of the module's own, after which Shapes -> Feature
// Objects is offered; the GIS map's commands stay greyed until Enable ArcObjects is ticked and say so.
TEST_F(GisShapefilesProgramTest, FileOpenOfAShapefileLoadsItsLayerAndTheMapCommandsNameTheSwitch) {
  SKIP_WITHOUT_OGR();
  constexpr int kFileOpen = 37447, kShapesToFeatures = 40446, kAddData = 37864, kDeleteLayers = 40350;
  ASSERT_TRUE(runOgr(files, R"(
source, out = layer('wells', ogr.wkbPoint, [('NAME', ogr.OFTString), ('Q', ogr.OFTReal)])
add(out, 'POINT (10 10)', NAME='first', Q=-100.0)
add(out, 'POINT (50 30)', NAME='second', Q=-250.0)
source = None
)"));
  start({"zelt"});
  tnSetCurrentModule(MODULE_GIS);
  // A command whose update sets no enabled value counts as disabled here, so the EXPECT_TRUE below
  // needs an explicit yes.
  const auto enabled = [](int id) { return cmUpdateCommand(id).enabled.value_or(false); };
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  EXPECT_FALSE(enabled(kShapesToFeatures));
  whenModal([this](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(files.file("wells.shp")));
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return giHaveShapefileLayers() && FrameAcceptsCommands(); }));
  ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetKind(), TI_GENERICPOINT);
  EXPECT_EQ(giGetShapefileLayers().at(0)->GetPath(), files.file("wells.shp"));
  EXPECT_TRUE(enabled(kShapesToFeatures));

  for (int id : {kAddData, kDeleteLayers}) {
    EXPECT_FALSE(enabled(id)) << id;
    // No text is passed, so the words shown come from the command id; for these two greyed
    // commands that is the hint naming the switch.
    app->frame()->SetMessageString(id, nullptr);
    EXPECT_EQ(app->frame()->statusBar()->currentMessage().toStdString(), "Tick GIS > Enable ArcObjects first.") << id;
  }
}

// The running program lets a layer's shapes make feature points of a coverage.
TEST_F(GisShapefilesProgramTest, AShapeBecomesAFeaturePointOfACoverage) {
  start({"zelt"});
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
  ASSERT_NE(coverage, nullptr);
  ArcLine line;
  line.Begin({1, 2, 3}, 1);
  line.AddPoint({4, 5, 6});
  // The point made has x = 4, so the 1 picks the second vertex {4, 5, 6}; the first would give 1.
  // The new point belongs to the coverage and stands at the head of its list.
  const fpointrec* point = line.ToFeaturePoint(coverage, 1);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->owner, coverage);
  EXPECT_EQ(coverage->points.head, point);
  EXPECT_DOUBLE_EQ(point->x, 4);
}

}  // namespace

namespace {

// "Join Table To Layer..." asks for the table, sets the key fields up by name and joins on OK;
// "Clear All Data" of the GIS root takes every layer away.
TEST_F(GisShapefilesProgramTest, TablesJoinThroughTheJoinDialogAndClearAllDataRemovesTheLayers) {
  SKIP_WITHOUT_OGR();
  ASSERT_TRUE(runOgr(files, R"(
source, out = layer('wells', ogr.wkbPoint, [('ID', ogr.OFTString), ('NAME', ogr.OFTString)])
add(out, 'POINT (10 10)', ID='w1', NAME='first')
add(out, 'POINT (50 30)', ID='w2', NAME='second')
source = None
source, out = layer('depths', ogr.wkbNone, [('DEPTH', ogr.OFTReal), ('Name', ogr.OFTString)])
add(out, None, DEPTH=12.5, Name='second')
source = None
)"));
  startAndShowGraphics();
  ASSERT_TRUE(giAddShapefileLayer(files.file("wells.shp"), true));
  ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS));
  QStringList seen;
  whenModal([this, &seen](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen << dialog->windowTitle();
    // The join dialog follows the file dialog, so its answer is registered from inside the first
    // handler, before accept lets the command go on.
    whenModal([&seen](QWidget* join) {
      auto* setup = dynamic_cast<CDlgGenericJoinSetup*>(join);
      ASSERT_NE(setup, nullptr);
      seen << setup->windowTitle() << setup->LayerKeyCombo()->currentText() << setup->TableKeyCombo()->currentText()
           << setup->DataFieldCombo()->currentText();
      // Index 1 is NAME, and the table key moves to "Name" with it. While the layer key was ID no
      // table field began with it, so the table key stood at the first field, DEPTH.
      setup->LayerKeyCombo()->setCurrentIndex(1);
      seen << setup->TableKeyCombo()->currentText();
      setup->DataFieldCombo()->setCurrentIndex(0);
      setup->OnOK();
    });
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(files.file("depths.dbf")));
    static_cast<QDialog*>(dialog)->accept();
  });
  chooseFromMenu(item, "Join Table To Layer...");
  EShapefile* layer = giGetShapefileLayers().at(0);
  ASSERT_TRUE(processUntil([layer] { return !layer->GetJoinedFieldNames().empty(); })) << seen.join(", ").toStdString();
  // The table key follows the layer key: the first name that begins with it, in any case.
  EXPECT_EQ(seen, (QStringList{"Select Table File", "Join Table", "ID", "DEPTH", "DEPTH", "Name"}));
  EXPECT_EQ(layer->GetFieldNames(), (std::vector<std::string>{"ID", "NAME", "DEPTH"}));
  // The list starts with the shape added last, "second", whose name matches the one table row. Its
  // joined DEPTH of 12.5 is the last text of the record, written with six decimals.
  EXPECT_EQ(layer->GetRecordTexts(*layer->GetShapeList()).back(), "12.500000");

  chooseFromMenu(ptGetModuleRoot(MK_GIS), "Clear All Data");
  EXPECT_TRUE(processUntil([] { return !giHaveShapefileLayers(); }));
}

// The shapefile layers are saved with the project: adding one and clearing them all are changes that
// quitting asks about.
TEST_F(GisShapefilesProgramTest, AddShapefileDataAndClearAllDataMarkTheProjectModified) {
  // Written by hand, so this test runs without OGR. The one record holds 20 bytes: a 4-byte shape
  // type 1 (point) and two 8-byte coordinates. The index counts in 16-bit words, so offset 50 is
  // the 100-byte header and length 10 is those 20 bytes.
  ShapeBytes().header(1).record(1, 20).le(1).d(5.0).d(5.0).write(files.file("wells.shp"));
  ShapeBytes().header(1).be(50).be(10).write(files.file("wells.shx"));
  start({"zelt"});
  ETreeItem* root = ptGetOrCreateRootItem(SLOT_GIS);
  // Cleared after the start and after the root item is made, so a data flag found later was set by
  // the menu command. The same is done again before Clear All Data, or the flag from adding would
  // hide a missing one.
  setProjectModifiedFlags(PM_ALL, 0);
  whenModal([this](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(files.file("wells.shp")));
    static_cast<QDialog*>(dialog)->accept();
  });
  chooseFromMenu(root, "Add Shapefile Data...");
  ASSERT_TRUE(processUntil([] { return giHaveShapefileLayers() && FrameAcceptsCommands(); }));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "added";

  setProjectModifiedFlags(PM_ALL, 0);
  chooseFromMenu(ptGetModuleRoot(MK_GIS), "Clear All Data");
  ASSERT_TRUE(processUntil([] { return !giHaveShapefileLayers() && FrameAcceptsCommands(); }));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "cleared";
}

}  // namespace
