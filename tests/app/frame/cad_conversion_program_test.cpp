// The CAD root's CAD To commands in the running program: the ticked layers of an ezdxf site plan
// become the active coverage (with a report of what was skipped) or a TIN of their vertices.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "RunningProgramFixture.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/CadData.h"
#include "geom/tin/Tin.h"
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

constexpr int kFileOpen = 37447, kOk = 1, kEdit = 125;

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
  void openPlan() {
    ASSERT_TRUE(runEzdxf(files, kSitePlan));
    startAndShowGraphics();
    whenModal([this](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(inFolder(files, "plan.dxf")));
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kFileOpen);
    ASSERT_TRUE(processUntil([] { return dxHaveCADData() && ptGetRootItem(SLOT_CAD) != nullptr; }));
  }
  // Runs CAD To > entry of the CAD root's menu, which must be offered and enabled.
  void chooseCadTo(const std::string& entry) {
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    const ContextMenu menu = ptPrepareContextMenu(ptGetRootItem(SLOT_CAD), 0, 0);
    const auto sub = std::find_if(menu.entries.begin(), menu.entries.end(),
                                  [](const MenuEntry& e) { return e.text == "CAD To"; });
    ASSERT_NE(sub, menu.entries.end());
    const auto chosen = std::find_if(sub->children.begin(), sub->children.end(),
                                     [&entry](const MenuEntry& e) { return e.text == entry; });
    ASSERT_NE(chosen, sub->children.end());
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
    whenModal([ticks, name, title, then](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgDxfSelectLayers*>(modal);
      ASSERT_NE(dialog, nullptr);
      *title = modal->windowTitle().toStdString();
      for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        auto* cell = dynamic_cast<CGridCellCheckbox*>(dialog->Sheet()->GetCell(row, 1));
        ASSERT_NE(cell, nullptr);
        cell->SetData(ticks[i]);
        dialog->OnGridNotify(dialog->Sheet(), GRID_CELL_CHANGED, row, 1);
      }
      qobject_cast<QLineEdit*>(kitDialogItem(modal, kEdit))->setText(QString::fromStdString(name));
      qobject_cast<QAbstractButton*>(kitDialogItem(modal, kOk))->click();
      if (then) then();
    });
  }
  DrawingFolder files;
};

TEST_F(CadConversionProgramTest, FeatureObjectsOfTheTickedLayersBecomeTheActiveCoverage) {
  SKIP_WITHOUT_EZDXF();
  openPlan();
  std::string title;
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
  ASSERT_EQ(coverage->arcs.count, 3);
  // The arcs lie on the plan's lines and arc; the far line of layer "0" was not ticked.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    for (const Point3d& p : feGetArcMpoints(arc)) {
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

}  // namespace
