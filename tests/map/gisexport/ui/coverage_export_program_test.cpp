// Export... of a coverage in the running program: "Export Coverage" asks for the name, "Export
// Shapefile" shows the files and the float field definition (width 16, 3 decimals, a polygon row
// unavailable for a coverage of arcs; a width of 0 refused), and OK writes the point and arc files.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "data/tree/TreeLookups.h"
#include "gis/export/GisExportSettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/gisexport/ui/CDlgExportShapeFile.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Runs the export through the program's own menu and dialogs. The folder holds the process id, so
// programs tested at the same time write to different places.
class CoverageExportProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("zelt-coverage-export-program-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The program is shut down before the folder it wrote to is removed.
    RunningProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_F(CoverageExportProgramTest, ExportShowsTheFieldDefinitionAndWritesTheCoveragesFiles) {
  start({"zelt"});
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, ptGetMapRoot());
  feSetActiveCoverage(coverage, true);
  fpointrec *a = nullptr, *b = nullptr;
  const Point3d pa{0, 0, 0}, pb{10, 5, 0};
  feNewFeaturePoint(coverage, &a, 'n', &pa);
  feNewFeaturePoint(coverage, &b, 'n', &pb);
  farcrec* arc = nullptr;
  feNewFeatureArc(coverage, &arc);
  // Both ends are set before feLinkArcToNodes, which receives only the arc and has to find its
  // nodes there.
  arc->startNode = a;
  arc->endNode = b;
  feLinkArcToNodes(arc);

  QString fileTitle, title;
  std::vector<std::string> cells;
  unsigned polygonState = 0;
  bool shown = false;
  // The handlers are set up before the menu command that opens the dialogs. The inner one is
  // registered before the file dialog is accepted, because the shapefile dialog follows from that.
  // An ASSERT that fails in a handler leaves only the handler; `shown` then stays false and the
  // wait below fails.
  whenModal([&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(files, nullptr);
    fileTitle = files->windowTitle();
    files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString((folder / "site.shp").string()));
    whenModal([&](QWidget* window) {
      auto* dialog = dynamic_cast<CDlgExportShapeFile*>(window);
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      CSpreadSheetZELT* sheet = dialog->Sheet();
      // Rows 3 to 5 hold the point, arc and polygon file names, rows 7 and 8 the width and the
      // decimals. They are read before any edit, so they show the defaults.
      for (int row : {3, 4, 5, 7, 8}) cells.push_back(sheet->GetItemText(row, 0) + "=" + sheet->GetItemText(row, 1));
      polygonState = sheet->GetItemState(5, 2);
      // A width of 0 puts the previous width back; decimals of 0 are kept.
      sheet->SetItemText(7, 1, "0");
      // Setting the text changes just the cell; the end-of-edit notice is sent by hand so that the
      // dialog checks the value. The refused 0 becomes 16 again, which gives "16,0" below.
      dialog->OnGridNotify(sheet, GRID_END_EDIT, 7, 1);
      sheet->SetItemText(8, 1, "0");
      dialog->OnGridNotify(sheet, GRID_END_EDIT, 8, 1);
      cells.push_back(sheet->GetItemText(7, 1) + "," + sheet->GetItemText(8, 1));
      shown = true;
      dialog->OnOK();
    });
    static_cast<QDialog*>(files)->accept();
  });
  chooseFromMenu(coverage->treeItem, "Export...");
  // Waits for both conditions: `shown` is set before OnOK runs, so it alone would not mean that
  // the dialog has closed.
  ASSERT_TRUE(processUntil([&] { return shown && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(fileTitle, "Export Coverage");
  EXPECT_EQ(title, "Export Shapefile");
  EXPECT_EQ(cells, (std::vector<std::string>{"Point File:=site_pts.shp", "Arc File:=site_arcs.shp", "Polygon File:=",
                                             "Width:=16", "Decimal Places:=3", "16,0"}));
  // After OK the shared export settings hold the corrected width and the new decimals, not the 0
  // typed as width.
  EXPECT_EQ(giExportSettings().numberWidth, 16);
  EXPECT_EQ(giExportSettings().numberDecimals, 0);
  EXPECT_TRUE(polygonState & CELL_DISABLED);
  EXPECT_TRUE(std::filesystem::exists(folder / "site_pts.shp"));
  EXPECT_TRUE(std::filesystem::exists(folder / "site_arcs.dbf"));
  // The coverage has one arc and no polygon, so the row without a name leads to no file.
  EXPECT_FALSE(std::filesystem::exists(folder / "site_polys.shp"));
}

}  // namespace
