// The CAD root's CAD To commands in the running program: the ticked layers of an ezdxf site plan
// become the active coverage (with a report of what was skipped) or a TIN of their vertices.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMessageBox>

#include "RunningProgramFixture.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "display/DxfRecorder.h"
#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinFromPoints.h"
#include "io/datafiles/cad/CadFiles.h"
#include "map/edit/ArcCreation.h"
#include "map/features/FeatureAllocation.h"
#include "wingui/redraw/RedrawRequests.h"
#include "io/cad/EzdxfFiles.h"
#include "io/datafiles/cad/ui/DlgDxfSelectLayers.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the running program through its conversions between CAD data and model objects, then
// checks the results against known coordinates. Modal dialogs are answered by handlers registered
// with whenModal before the command that opens them, and processUntil then waits for the outcome.
// The conversions from CAD share one order: openPlan, answerLayers, chooseCadTo. The opposite
// conversion builds objects in place, saves the recorded drawing and has ezdxf list its vertices.
// The last test changes a preference through its dialog and restores the stored value.
constexpr int kFileOpen = 37447, kConvertToCad = 37343, kOk = 1, kEdit = 125, kPreferences = 37348;

// Layers "0" (a far line), "roads" (two lines, an arc and a spline) and "notes" (two texts).
const char* const kSitePlan = R"(
doc = ezdxf.new('R2000', setup=False)
doc.layers.remove('Defpoints')
doc.layers.add('roads')
doc.layers.add('notes')
msp = doc.modelspace()
msp.add_line((500, 500, 0), (600, 500, 0))
msp.add_line((0, 0, 1), (10, 0, 1), dxfattribs={'layer': 'roads'})
msp.add_line((10, 0, 1), (10, 20, 2), dxfattribs={'layer': 'roads'})
msp.add_arc((10, 20, 2), 5, 0, 90, dxfattribs={'layer': 'roads'})
msp.add_spline([(0, 0), (3, 4), (6, 0), (9, 4)], dxfattribs={'layer': 'roads'})
msp.add_mtext('north gate', dxfattribs={'layer': 'notes'})
msp.add_mtext('south gate', dxfattribs={'layer': 'notes'})
doc.saveas(folder + 'plan.dxf')
)";

class CadConversionProgramTest : public RunningProgramFixture {
 protected:
  // The plan must be on disk before the file dialog is answered, so the ezdxf script runs first.
  void openPlan() {
    ASSERT_TRUE(runEzdxf(files, kSitePlan));
    startAndShowGraphics();
    whenModal([this](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(inFolder(files, "plan.dxf")));
      // QFileDialog::accept is protected while QDialog::accept is public. The cast makes the call
      // compile, and virtual dispatch still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kFileOpen);
    // Waits for the tree root as well as the data, because chooseCadTo builds its menu from that
    // root.
    ASSERT_TRUE(processUntil([] { return dxHaveCADData() && ptGetRootItem(SLOT_CAD) != nullptr; }));
  }
  // Runs CAD To > entry of the CAD root's menu, which must be offered and enabled.
  void chooseCadTo(const std::string& entry) {
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    // The iterators sub and chosen point into this menu, so it has to stay alive until the command
    // has run.
    const ContextMenu menu = ptPrepareContextMenu(ptGetRootItem(SLOT_CAD), 0, 0);
    const auto sub = std::find_if(menu.entries.begin(), menu.entries.end(),
                                  [](const MenuEntry& e) { return e.text == "CAD To"; });
    ASSERT_NE(sub, menu.entries.end());
    const auto chosen = std::find_if(sub->children.begin(), sub->children.end(),
                                     [&entry](const MenuEntry& e) { return e.text == entry; });
    ASSERT_NE(chosen, sub->children.end());
    // The enabled state is refreshed on each pass; without updateCommands the wait would look at a
    // stale state. The id is copied into the lambda.
    ASSERT_TRUE(processUntil([this, id = chosen->id] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    }));
    ptRunContextCommand(menu, chosen->id);
  }
  // The layer dialog with the rows of layers "0", "roads", "notes" ticked as given and the name typed.
  // then runs once OK is pressed.
  void answerLayers(std::vector<bool> ticks, const std::string& name, std::string* title,
                    std::function<void()> then = {}) {
    // The handler runs after answerLayers has returned, so the arguments are captured by value.
    // Only the title is written through a pointer, and the caller's string must therefore outlive
    // the dialog.
    whenModal([ticks, name, title, then](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgDxfSelectLayers*>(modal);
      ASSERT_NE(dialog, nullptr);
      *title = modal->windowTitle().toStdString();
      for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Layer rows start at grid row 2: index 0 is layer "0" in row 2, "roads" is row 3 and
        // "notes" row 4.
        const int row = static_cast<int>(i) + 2;
        auto* cell = dynamic_cast<CGridCellCheckbox*>(dialog->Sheet()->GetCell(row, 1));
        ASSERT_NE(cell, nullptr);
        cell->SetData(ticks[i]);
        // The cell is set from code, so the change notice a user's click would cause is passed to
        // the dialog by hand.
        dialog->OnGridNotify(dialog->Sheet(), GRID_CELL_CHANGED, row, 1);
      }
      qobject_cast<QLineEdit*>(kitDialogItem(modal, kEdit))->setText(QString::fromStdString(name));
      qobject_cast<QAbstractButton*>(kitDialogItem(modal, kOk))->click();
      // Called only after the click on OK, so a handler registered here is meant for the next
      // modal window and not for this dialog.
      if (then) then();
    });
  }
  DrawingFolder files;
};

TEST_F(CadConversionProgramTest, FeatureObjectsOfTheTickedLayersBecomeTheActiveCoverage) {
  SKIP_WITHOUT_EZDXF();
  openPlan();
  std::string title;
  // Static so that the inner lambda, which captures nothing, can write to it. It keeps its text
  // between repeated runs in one process, hence the clear below.
  static std::string report;
  report.clear();
  answerLayers({false, true, true}, "site", &title, [] {
    whenModal([](QWidget* box) {
      report = qobject_cast<QMessageBox*>(box)->text().toStdString();
      qobject_cast<QMessageBox*>(box)->accept();
    });
  });
  chooseCadTo("Feature Objects...");
  ASSERT_TRUE(processUntil([] { return feGetActiveCoverage() && feGetActiveCoverage()->GetName() == "site"; }));
  EXPECT_EQ(title, "CAD -> Feature Objects");
  EXPECT_EQ(report,
            "The following errors/warnings occurred while converting data:\n\n1 spline not converted.\n"
            "2 mtexts not converted.\n");
  const coveragerec* coverage = feGetActiveCoverage();
  // Two lines and one arc of "roads" give three arcs; the spline and the two texts appear only in
  // the report.
  ASSERT_EQ(coverage->arcs.count, 3);
  // The arcs lie on the plan's lines and arc; the far line of layer "0" was not ticked.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    for (const Point3d& p : feGetArcMpoints(arc)) {
      // Line coordinates are whole numbers and are compared exactly. The arc is computed, so its
      // distance from the centre (10, 20) may differ from 5 by less than 1e-9, and its 0 to 90
      // degree sweep keeps x >= 10 and y >= 20. A point such as (500, 500) fails both tests.
      const bool onLines = (p.y == 0.0 && p.x >= 0.0 && p.x <= 10.0) || (p.x == 10.0 && p.y >= 0.0 && p.y <= 20.0);
      const bool onArc = std::abs(std::hypot(p.x - 10.0, p.y - 20.0) - 5.0) < 1e-9 && p.x >= 10.0 && p.y >= 20.0;
      EXPECT_TRUE(onLines || onArc) << p.x << ", " << p.y;
    }
}

TEST_F(CadConversionProgramTest, ATinIsMadeOfTheChosenLayersVertices) {
  SKIP_WITHOUT_EZDXF();
  openPlan();
  std::string title;
  answerLayers({false, true, false}, "roads tin", &title);
  chooseCadTo("TIN...");
  ASSERT_TRUE(processUntil([] { return tnGetActiveTin() && tnGetActiveTin()->name == "roads tin"; }));
  EXPECT_EQ(title, "CAD -> TIN");
  // The lines' three distinct corners and the arc's 158 points; the spline gives none.
  EXPECT_EQ(tnGetActiveTin()->vertices.count, 3 + 158);
}

TEST_F(CadConversionProgramTest, ConvertToCadWritesALayerPerDisplayListWhereTheDisplayDrewIt) {
  SKIP_WITHOUT_EZDXF();
  startAndShowGraphics();
  tinrec* tin = tnNewTin(true, nullptr, "ground");
  ASSERT_NE(tin, nullptr);
  tnSetActiveTin(tin);
  tnBuildTinFromPoints({{0, 0, 0}, {10, 0, 1}, {0, 10, 2}}, *tin);
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
  const Point3d ends[2] = {{20, 20, 0}, {30, 25, 0}};
  ASSERT_NE(feCreateArcFromPoints(coverage, ends, 2), nullptr);
  feSetActiveCoverage(coverage, true);
  // The TIN and the arc were made by direct calls, so a redraw is requested before the display is
  // converted.
  drRequestRedraw(0);
  triggerWhenAccepted(kConvertToCad);
  ASSERT_TRUE(processUntil([] { return dxHaveCADData(); }));
  const std::string path = inFolder(files, "display.dxf");
  ASSERT_TRUE(dxSaveCADFile(path));

  // ezdxf lists every polyline vertex by layer.
  ASSERT_TRUE(runEzdxf(files, "doc = ezdxf.readfile(folder + 'display.dxf')\n"
                              "out = open(folder + 'vertices.txt', 'w')\n"
                              "for e in doc.modelspace():\n"
                              "    if e.dxftype() == 'POLYLINE':\n"
                              "        for p in e.points():\n"
                              "            out.write('%s %g %g %g\\n' % (e.dxf.layer, p[0], p[1], p[2]))\n"));
  // A set per layer drops repeated vertices and ignores their order, so the result doesn't depend
  // on where a polyline starts or whether it repeats its first point. The small whole coordinates
  // survive %g unchanged and can be compared exactly.
  std::map<std::string, std::set<std::vector<double>>> byLayer;
  std::ifstream listed(inFolder(files, "vertices.txt"));
  std::string layer;
  double x = 0, y = 0, z = 0;
  while (listed >> layer >> x >> y >> z) byLayer[layer].insert({x, y, z});
  // Checked with count first, since operator[] on a missing layer would insert an empty entry.
  ASSERT_TRUE(byLayer.count("TIN_ground_tri")) << byLayer.size();
  EXPECT_EQ(byLayer["TIN_ground_tri"], (std::set<std::vector<double>>{{0, 0, 0}, {10, 0, 1}, {0, 10, 2}}));
  // The arc's layer is found by its start vertex (20, 20, 0), so the test doesn't depend on that
  // layer's name, only on it differing from the TIN's.
  const auto arcLayer = std::find_if(byLayer.begin(), byLayer.end(),
                                     [](const auto& entry) { return entry.second.count({20, 20, 0}) > 0; });
  ASSERT_NE(arcLayer, byLayer.end());
  EXPECT_NE(arcLayer->first, "TIN_ground_tri");
  EXPECT_TRUE(arcLayer->second.count({30, 25, 0}));

  // Opened again, the drawing spans what the display drew.
  ASSERT_TRUE(dxOpenCADFile(path));
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  ASSERT_TRUE(dxGetCADExtents(&x0, &x1, &y0, &y1, &z0, &z1));
  // The TIN covers 0 to 10 in x and y and the arc reaches (30, 25), so the extents must include 0
  // to 30 by 0 to 25. The bounds are one-sided to allow some margin, with x capped below 40.
  EXPECT_LE(x0, 0.0);
  EXPECT_GE(x1, 30.0);
  EXPECT_LE(y0, 0.0);
  EXPECT_GE(y1, 25.0);
  EXPECT_LT(x1, 40.0) << "nothing lies far from the objects";
}

// Convert to CAD records points and symbols as the Images / CAD page of the preferences says: as
// points from the start, as the screen's shapes once the user picks them.
TEST_F(CadConversionProgramTest, ConvertToCadDrawsPointsAsThePreferencesChoose) {
  // The preferences record is shared state, so the value is kept here and put back at the end.
  const int saved = prefsrec().images.cadPointDrawing;
  startAndShowGraphics();
  EXPECT_TRUE(dxRecordsPoints()) << "\"Draw points and symbols as points\" is chosen at start";
  bool chosen = false;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<CDlgPreferences*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QListWidget*>()->setCurrentRow(PREFS_IMAGES_CAD);
    // Lets the events of the page change be handled before the radio buttons are searched for.
    QApplication::processEvents();
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
      if (button->text() == "Draw points and symbols as shapes") {
        button->setChecked(true);
        chosen = true;
      }
    dialog->accept();
  });
  triggerWhenAccepted(kPreferences);
  // Before the dialog opens there is no modal window either, so chosen is part of the condition;
  // it keeps the wait from ending too early.
  ASSERT_TRUE(processUntil([&] { return chosen && !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
  EXPECT_EQ(prefsrec().images.cadPointDrawing, 1);
  EXPECT_FALSE(dxRecordsPoints()) << "shapes once chosen";
  prefsrec().images.cadPointDrawing = saved;
}

}  // namespace
