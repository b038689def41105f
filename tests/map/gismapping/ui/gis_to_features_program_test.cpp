// GIS > Shapes -> Feature Objects in the running program: without a coverage it warns; with one it
// opens the wizard over a shapefile written by OGR, whose mapping page shows the "Mapping Preview"
// grid with its "Mapping:" row of drop-down lists, keeps its choices across Back, and whose Finish
// makes and draws the polygons with the mapped field.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/GdalSource.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/PutLayers.h"
#include "gis/shapefile/OgrFiles.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/gismapping/ui/CDlgGISMappingWizard.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kShapesToFeatureObjects = 40446;
constexpr int kArcObjectsToFeatureObjects = 40407;

// Looks for the exact text on the button, so "Next >" must include its arrow. It returns right
// after the click, since the click may change or close the dialog. A missing button is recorded as
// a failure but does not stop the caller.
void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

class GisToFeaturesProgramTest : public RunningProgramFixture {
 protected:
  // The two lakes share the edge at x = 50, and the well lies outside both. The field values 3.5,
  // 7.0 and 12.5 are exact in binary, so the tests can compare them without a tolerance.
  void SetUp() override {
    SKIP_WITHOUT_OGR();
    RunningProgramFixture::SetUp();
    ASSERT_TRUE(runOgr(files, R"(
source, out = layer('lakes', ogr.wkbPolygon, [('K', ogr.OFTReal)])
add(out, 'POLYGON ((0 0,0 50,50 50,50 0,0 0))', K=3.5)
add(out, 'POLYGON ((50 0,50 50,100 50,100 0,50 0))', K=7.0)
source = None
source, out = layer('wells', ogr.wkbPoint, [('TOP', ogr.OFTReal)])
add(out, 'POINT (25 80)', TOP=12.5)
source = None
)"));
  }
  // Runs the command and the action on the modal window it opens; waits until it is closed.
  void onDialogOf(std::function<void(QWidget*)> action, int command = kShapesToFeatureObjects) {
    // Set by the action and read by the wait below. The test stays in this function until then, so
    // the reference held by the lambda remains valid.
    bool done = false;
    // The action has to be in place before the command runs, because nothing else would close the
    // modal window.
    whenModal([&done, action](QWidget* dialog) {
      action(dialog);
      done = true;
    });
    runInModule(MODULE_GIS, command);
    // Waits for both: the action having run to its end and its window having gone. Checking only
    // for a missing modal window could succeed before the dialog had even opened.
    ASSERT_TRUE(processUntil([&done] { return done && QApplication::activeModalWidget() == nullptr; }));
  }

  void TearDown() override {
    RunningProgramFixture::TearDown();
    aoResetGisModule();
  }

  ShapefileFolder files;
};

TEST_F(GisToFeaturesProgramTest, TheWizardMapsAShapefileFieldOntoNewPolygons) {
  startAndShowGraphics();
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  ASSERT_TRUE(giAddShapefileLayer(files.file("wells.shp"), true));
  // With no active coverage the command must stop at its warning.
  feSetActiveCoverage(nullptr, false);
  // Clears the flags left by start-up and by loading the layers, so the check after the warning
  // sees only what the command did.
  setProjectModifiedFlags(PM_ALL, 0);

  QString warning;
  // If the window is not a message box the text stays empty and the comparison below fails, but
  // the window is still closed and the test can go on.
  onDialogOf([&warning](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) warning = message->text();
    qobject_cast<QDialog*>(box)->accept();
  });
  EXPECT_EQ(warning, "A feature object coverage must exist to complete this operation");
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0) << "the warning changes nothing";

  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  feSetActiveCoverage(coverage, true);
  // The column has to exist before the wizard opens, because the drop-down lists are filled from
  // the coverage's tables.
  fcGetCoverageAtts(coverage)->GetTable(FK_POLYGON)->AddColumn(EAttColumn({"HK", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  // The shapes are taken as selected, drawn only once they are feature objects.
  giSelectAllShapes();
  // Hiding the layers keeps their outlines out of both pictures. Otherwise the lakes would already
  // be drawn, and the new arcs over them might not show as a change.
  for (EShapefile* layer : giGetShapefileLayers()) layer->SetShown(false, true);
  drRequestRedraw(0);
  // Taken once drawing has come to rest, so that a late redraw is not mistaken for the new arcs.
  const QImage before = settledPicture();
  // Cleared again because making the coverage is itself a change. What the last flag check sees is
  // then due to the wizard.
  setProjectModifiedFlags(PM_ALL, 0);

  // Collects titles and cells in the order they are met and is compared once the dialog has
  // closed. A page that comes in the wrong order therefore shows up as well as a wrong text.
  QStringList seen;
  onDialogOf([&seen](QWidget* dialog) {
    auto* frame = qobject_cast<QGroupBox*>(kitDialogItem(dialog, IDC_GIS_MAPPING_FRAME));
    auto* grid = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, IDC_GIS_MAPPING_GRID));
    ASSERT_TRUE(frame && grid);
    // Reads the grid as it is at the moment of the call, so the same lambda gives the new page's
    // contents after each Next or Back. Row 0 holds the field names, row 1 the mapping, and column
    // 0 the labels.
    const auto cell = [grid](int row, int column) { return QString::fromStdString(grid->GetItemText(row, column)); };
    seen << dialog->windowTitle();
    clickButton(dialog, "Next >");
    // The points page: its mapping row is a row of drop-down lists of the point targets.
    seen << dialog->windowTitle() << frame->title() << cell(1, 0) << cell(0, 1) << cell(1, 1);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_NE(grid->GetCell(1, 1), nullptr);
    EXPECT_EQ(grid->GetCell(1, 1)->editorKind(), CellEditor::List);
    // HK is absent because it was added to the polygon table only; each page offers the columns of
    // its own kind.
    EXPECT_EQ(grid->GetCell(1, 1)->GetListOptions(), (std::vector<std::string>{"Not mapped", "Elevation", "Name"}));
    grid->SetItemText(1, 1, "Elevation");
    clickButton(dialog, "Next >");
    seen << dialog->windowTitle() << cell(0, 1) << cell(1, 1);
    // A different target from the one on the points page, so that after Back and Next the two
    // cells show which page's choice was restored.
    grid->SetItemText(1, 1, "HK");
    // Back from a mapping page keeps its choices, and so does Next.
    clickButton(dialog, "< Back");
    // Back on the points page the cell must read Elevation, and after the next click it must read
    // HK.
    seen << cell(1, 1);
    clickButton(dialog, "Next >");
    seen << cell(1, 1);
    clickButton(dialog, "Next >");
    // The finished page has nothing to map, so the frame with the grid is hidden.
    EXPECT_FALSE(frame->isVisible());
    seen << dialog->windowTitle();
    clickButton(dialog, "Finish");
  });
  EXPECT_EQ(seen, (QStringList{"GIS to Feature Objects Wizard", "GIS to Feature Objects Wizard -- Step 1 of 3",
                               "Mapping Preview", "Mapping:", "TOP", "Not mapped",
                               "GIS to Feature Objects Wizard -- Step 2 of 3", "K", "Not mapped", "Elevation", "HK",
                               "GIS to Feature Objects Wizard -- Step 3 of 3 (Finished)"}));
  ASSERT_EQ(coverage->points.count, 1);
  // The well's TOP of 12.5 was mapped to Elevation, which sets the point's z.
  EXPECT_EQ(coverage->points.head->z, 12.5);
  std::vector<double> hk;
  // Starts after the head, the universal polygon, so only the two lakes are read.
  for (const fpolyrec* p = coverage->polygons.head->next; p; p = p->next) {
    double value = 0.0;
    fcGetCoverageAtts(coverage)->GetDoubleValue(FK_POLYGON, p->id, "HK", value);
    hk.push_back(value);
  }
  std::sort(hk.begin(), hk.end());
  EXPECT_EQ(hk, (std::vector<double>{3.5, 7.0}));
  // One arc for the shared edge and one for the rest of each lake.
  EXPECT_EQ(coverage->arcs.count, 3);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "the new features want saving";
  // Drawing may lag behind the dialog's closing, so this waits for the picture to change instead
  // of comparing it once.
  EXPECT_TRUE(processUntil([&] { return app->frame()->graphicsWindow()->graphics().grabPicture() != before; }))
      << "the new arcs are drawn";
}

TEST_F(GisToFeaturesProgramTest, ArcObjectsToFeatureObjectsMapsTheLayersOfTheGisMap) {
  startAndShowGraphics();
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  feSetActiveCoverage(coverage, true);
  setProjectModifiedFlags(PM_ALL, 0);
  aoStarted(true);
  // The shapefile is opened through GDAL as a layer of the GIS map and not added to the shapefile
  // layers, so the wizard has to find it through the map.
  ASSERT_EQ(aoAddFeatureClassToMap(std::make_shared<aoFeatureClass>(aoGdalSource::Open(files.file("lakes.shp")), 0),
                                   aoCreateGisMap()),
            S_OK);
  // The question comes first; its Yes leads on to the wizard.
  QStringList seen;
  onDialogOf(
      [&seen](QWidget* question) {
        if (auto* message = qobject_cast<QMessageBox*>(question)) seen << message->text();
        // The second action is set up before Yes is clicked, because that click lets the command
        // go on to open the wizard.
        whenModal([&seen](QWidget* dialog) {
          seen << dialog->windowTitle();
          clickButton(dialog, "Next >");
          seen << dialog->windowTitle();
          clickButton(dialog, "Next >");
          // No targets are chosen on the way, so the polygons are made with their field left
          // unmapped.
          clickButton(dialog, "Finish");
        });
        qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
      },
      kArcObjectsToFeatureObjects);
  // The wait inside onDialogOf can end after the question alone, in the moment before the wizard
  // opens. Three collected texts mean that the wizard's titles have been read too, and the list
  // stays alive until its action has finished with it.
  EXPECT_TRUE(processUntil([&seen] { return seen.size() == 3 && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(seen, (QStringList{"No features selected.  Use all features in all visible layers for mapping?",
                               "GIS to Feature Objects Wizard", "GIS to Feature Objects Wizard -- Step 1 of 2"}));
  EXPECT_EQ(coverage->polygons.count, 3);  // the universal polygon and the two lakes
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "the new features want saving";
}

}  // namespace
