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
#include "data/tree/TreeLookups.h"
#include "gis/shapefile/OgrFiles.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/gismapping/ui/CDlgGISMappingWizard.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kShapesToFeatureObjects = 40446;

void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

class GisToFeaturesProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_OGR();
    RunningProgramFixture::SetUp();
    ASSERT_TRUE(runOgr(files, R"(
source, out = layer('lakes', ogr.wkbPolygon, [('K', ogr.OFTReal)])
add(out, 'POLYGON ((0 0,0 50,50 50,50 0,0 0))', K=3.5)
add(out, 'POLYGON ((50 0,50 50,100 50,100 0,50 0))', K=7.0)
source = None
)"));
  }
  // Runs the command and the action on the modal window it opens; waits until it is closed.
  void onDialogOf(std::function<void(QWidget*)> action) {
    bool done = false;
    whenModal([&done, action](QWidget* dialog) {
      action(dialog);
      done = true;
    });
    runInModule(MODULE_GIS, kShapesToFeatureObjects);
    ASSERT_TRUE(processUntil([&done] { return done && QApplication::activeModalWidget() == nullptr; }));
  }

  ShapefileFolder files;
};

TEST_F(GisToFeaturesProgramTest, TheWizardMapsAShapefileFieldOntoNewPolygons) {
  startAndShowGraphics();
  ASSERT_TRUE(giAddShapefileLayer(files.file("lakes.shp"), true));
  feSetActiveCoverage(nullptr, false);

  QString warning;
  onDialogOf([&warning](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) warning = message->text();
    qobject_cast<QDialog*>(box)->accept();
  });
  EXPECT_EQ(warning, "A feature object coverage must exist to complete this operation");

  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  feSetActiveCoverage(coverage, true);
  fcGetCoverageAtts(coverage)->GetTable(FK_POLYGON)->AddColumn(EAttColumn({"HK", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  // The shapes are taken as selected, drawn only once they are feature objects.
  giSelectAllShapes();
  giGetShapefileLayers().front()->SetShown(false, true);
  drRequestRedraw(0);
  const QImage before = settledPicture();

  QStringList seen;
  onDialogOf([&seen](QWidget* dialog) {
    seen << dialog->windowTitle();
    clickButton(dialog, "Next >");
    seen << dialog->windowTitle();
    auto* frame = qobject_cast<QGroupBox*>(kitDialogItem(dialog, IDC_GIS_MAPPING_FRAME));
    auto* grid = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, IDC_GIS_MAPPING_GRID));
    ASSERT_TRUE(frame && grid);
    seen << frame->title() << QString::fromStdString(grid->GetItemText(1, 0))
         << QString::fromStdString(grid->GetItemText(0, 1)) << QString::fromStdString(grid->GetItemText(1, 1));
    EXPECT_TRUE(frame->isVisible());
    ASSERT_NE(grid->GetCell(1, 1), nullptr);
    grid->SetItemText(1, 1, "HK");
    clickButton(dialog, "Next >");
    EXPECT_FALSE(frame->isVisible());
    clickButton(dialog, "< Back");
    seen << QString::fromStdString(grid->GetItemText(1, 1));
    clickButton(dialog, "Next >");
    seen << dialog->windowTitle();
    clickButton(dialog, "Finish");
  });
  EXPECT_EQ(seen, (QStringList{"GIS to Feature Objects Wizard", "GIS to Feature Objects Wizard -- Step 1 of 2",
                               "Mapping Preview", "Mapping:", "K", "Not mapped", "HK",
                               "GIS to Feature Objects Wizard -- Step 2 of 2 (Finished)"}));
  std::vector<double> hk;
  for (const fpolyrec* p = coverage->polygons.head->next; p; p = p->next) {
    double value = 0.0;
    fcGetCoverageAtts(coverage)->GetDoubleValue(FK_POLYGON, p->id, "HK", value);
    hk.push_back(value);
  }
  std::sort(hk.begin(), hk.end());
  EXPECT_EQ(hk, (std::vector<double>{3.5, 7.0}));
  EXPECT_EQ(coverage->arcs.count, 3);
  EXPECT_TRUE(processUntil([&] { return app->frame()->graphicsWindow()->graphics().grabPicture() != before; }))
      << "the new arcs are drawn";
}

}  // namespace
