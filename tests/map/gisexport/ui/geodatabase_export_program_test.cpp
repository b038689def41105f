// The geodatabase export in the running program: Yes to the mapping question opens the mapping
// dialog once per coverage and kind (only Finish shown, no attribute columns), and the status bar
// shows each coverage's conversion and ends cleared.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QStatusBar>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "data/tree/TreeLookups.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/gisexport/GeodatabaseExport.h"
#include "map/gisexport/ui/CDlgGeodatabaseMapping.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// Builds coverages in the running program's own list and map tree, then calls the export directly
// instead of through a menu.
class GeodatabaseExportProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  coveragerec* coverage(const std::string& name) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, ptGetMapRoot());
    c->SetName(name);
    return c;
  }
  // Adds a node at height 0 and returns it, so that it can serve as the end of an arc.
  static fpointrec* node(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0};
    feNewFeaturePoint(c, &p, 'n', &at);
    return p;
  }
  // Only the path is set here. The test that exports creates the folder; for the other one,
  // removing a folder that does not exist is no error.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("zelt-geodatabase-program-" + std::to_string(QCoreApplication::applicationPid()));
};

TEST_F(GeodatabaseExportProgramTest, MappingDialogPerCoverageAndKindAndStatusPerCoverage) {
  start({"zelt"});
  std::filesystem::create_directories(folder);
  coveragerec* wells = coverage("wells");
  farcrec* arc = nullptr;
  feNewFeatureArc(wells, &arc);
  arc->startNode = node(wells, 0, 0);
  arc->endNode = node(wells, 10, 5);
  feLinkArcToNodes(arc);
  // A coverage with one node and no arcs, so it should bring up one mapping dialog where wells
  // brings up two.
  node(coverage("springs"), 3, 4);

  QStringList status;
  QObject statusWatch;  // ends the connection with the test, before the list it fills
  QObject::connect(app->frame()->statusBar(), &QStatusBar::messageChanged, &statusWatch,
                   [&status](const QString& text) { status << text; });
  QStringList seen;
  // Held in a std::function so that the handler can register itself again for the next dialog.
  std::function<void(QWidget*)> onMapping = [&](QWidget* window) {
    auto* dialog = dynamic_cast<CDlgGeodatabaseMapping*>(window);
    ASSERT_NE(dialog, nullptr);
    QStringList visible;
    // The dialog also has buttons that are hidden, so only the visible ones are listed; the test
    // expects Finish alone.
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible()) visible << b->text();
    seen << dialog->windowTitle() + "|" + dialog->Title() + "|" + dialog->Subtitle() + "|" + visible.join(",") +
                "|" + QString::number(dialog->Grid()->GetColumnCount());
    // Three dialogs are expected: points and arcs of wells, then points of springs. With 1 or 2
    // seen the handler registers again, with 3 it stops. This comes before OnOK, since closing one
    // dialog lets the next one open.
    if (seen.size() < 3) whenModal(onMapping);
    dialog->OnOK();
  };
  whenModal([&](QWidget* question) {
    auto* box = qobject_cast<QMessageBox*>(question);
    ASSERT_NE(box, nullptr);
    // Registered before Yes is clicked, because the click lets the first mapping dialog open.
    whenModal(onMapping);
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(aoExportCoveragesToGeodatabase(folder.string(), "site"), S_OK);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(seen, (QStringList{
                      "Feature Objects to Geodatabase Mapping|Coverage name:  wells|Feature objects type:  Points|Finish|0",
                      "Feature Objects to Geodatabase Mapping|Coverage name:  wells|Feature objects type:  Arcs|Finish|0",
                      "Feature Objects to Geodatabase Mapping|Coverage name:  springs|Feature objects type:  "
                      "Points|Finish|0"}));
  EXPECT_TRUE(status.contains("Converting wells coverage to feature class(es)."));
  EXPECT_TRUE(status.contains("Converting springs coverage to feature class(es)."));
  ASSERT_FALSE(status.isEmpty());
  // The last message sent is the empty one, so the bar was cleared after the final text and not
  // just between coverages.
  EXPECT_EQ(status.back(), "");
  EXPECT_EQ(app->frame()->statusBar()->currentMessage(), "");
  EXPECT_TRUE(std::filesystem::exists(folder / "site.gdb"));
}

TEST_F(GeodatabaseExportProgramTest, MappingGridOffersEachAttributeOrNotMappedAndFinishKeepsTheChoices) {
  start({"zelt"});
  coveragerec* wells = coverage("wells");
  // Opens the dialog on its own with two attributes, which the export test above does not have.
  // The kind passed as 4 must be shown as Polygons.
  CDlgGeodatabaseMapping dialog(wells, 4, {"depth", "owner"}, nullptr);
  QStringList header;
  // DoModal returns only when the dialog closes, so the handler that reads, edits and finishes it
  // is registered first.
  whenModal([&](QWidget*) {
    // Each attribute has a column: row 0 holds its heading and row 1 the choice, which starts as
    // the attribute's own name.
    for (int c = 0; c < dialog.Grid()->GetColumnCount(); ++c)
      header << QString::fromStdString(dialog.Grid()->GetItemText(0, c) + "=" + dialog.Grid()->GetItemText(1, c));
    header << dialog.Subtitle();
    dialog.Grid()->SetItemText(1, 1, "Not mapped");
    dialog.OnOK();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(header, (QStringList{"Attribute 1=depth", "Attribute 2=owner", "Feature objects type:  Polygons"}));
  // The result keeps one entry per attribute in column order. An attribute left out stays as "Not
  // mapped" and is not dropped, so positions still match the list passed in.
  EXPECT_EQ(dialog.Result(), (std::vector<std::string>{"depth", "Not mapped"}));
}

}  // namespace
