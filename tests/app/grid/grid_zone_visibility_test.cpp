// Hide, Show and Isolate on the 3D grid's material zones take the cells of the zones' materials and
// the nodes that only those cells hold.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/grid/GridModuleInstall.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/GridNodes.h"
#include "data/materials/MaterialZones.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"

namespace {

class GridZoneVisibilityTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    // Two cells side by side, of materials 1 and 2, sharing one face.
    const int materials[] = {1, 2};
    build3D(2, 1, 1, -2, 1, -3, 0, 0.0, materials);
  }
  void TearDown() override {
    tnSetCurrentTool(0);
    GridFixture::TearDown();
  }

  static std::set<int> cornersOf(int material) {
    std::set<int> corners;
    for (const gridcellrec* c : ge3DGrid().cells) {
      if (c->material != material) continue;
      int ids[8];
      geGet3DCellNodes(static_cast<int>(c->id()), ids);
      corners.insert(ids, ids + 8);
    }
    return corners;
  }

  static materialzone* zone(int id) {
    for (materialzone* z = ge3DGrid().materialZones.get(); z; z = z->next.get())
      if (z->id == id) return z;
    return nullptr;
  }
};

TEST_F(GridZoneVisibilityTest, ZonesTakeTheirCellsAndTheNodesOnlyTheirCellsHold) {
  ASSERT_NE(zone(1), nullptr);
  ASSERT_NE(zone(2), nullptr);
  struct Step {
    const char* name;
    void (*command)();
    int selectedZone;    // 0: none
    int hiddenMaterial;  // 0: every zone, cell and node shown afterwards
    const char* message;  // the warning shown, or null
  };
  const Step steps[] = {
      {"hide zone 1", dpHideSelected, 1, 1, nullptr},
      {"show zone 1", dpShowHidden, 1, 0, nullptr},
      {"isolate zone 2", dpIsolateSelected, 2, 1, nullptr},
      {"show with no zone selected", dpShowHidden, 0, 0, nullptr},
      {"isolate zone 1", dpIsolateSelected, 1, 2, nullptr},
      {"hide zone 2 hidden already", dpHideSelected, 2, 2, "Object is already hidden."},
      {"isolate with no zone selected", dpIsolateSelected, 0, 2, "You must select a materialzone(s) to isolate."},
  };
  tnSetCurrentTool(kToolSelect3DGridMaterialZones);
  for (const Step& s : steps) {
    ui.messages.clear();
    if (s.selectedZone) zone(s.selectedZone)->selected = 1;
    s.command();
    const std::set<int> hiddenNodes = [&] {
      std::set<int> alone;
      if (!s.hiddenMaterial) return alone;
      const std::set<int> kept = cornersOf(3 - s.hiddenMaterial);
      for (int id : cornersOf(s.hiddenMaterial))
        if (!kept.count(id)) alone.insert(id);
      return alone;
    }();
    ASSERT_EQ(hiddenNodes.size(), s.hiddenMaterial ? 4u : 0u) << s.name;
    for (int id : {1, 2}) EXPECT_EQ(zone(id)->visible != 0, id != s.hiddenMaterial) << s.name << " zone " << id;
    for (const gridcellrec* c : ge3DGrid().cells)
      EXPECT_EQ((c->gridFlags & GRID_CELL_VISIBLE) != 0, c->material != s.hiddenMaterial)
          << s.name << " cell " << c->id();
    for (const gridnoderec* n : ge3DGrid().nodes) {
      const int id = static_cast<int>(n->id());
      EXPECT_EQ((n->flags & GRID_NODE_SHOWN) != 0, !hiddenNodes.count(id)) << s.name << " node " << id;
    }
    if (s.message) {
      ASSERT_EQ(ui.messages.size(), 1u) << s.name;
      EXPECT_EQ(ui.messages[0].text, s.message) << s.name;
    } else {
      EXPECT_TRUE(ui.messages.empty()) << s.name;
      // A command that did something clears the selection.
      if (s.selectedZone) {
        EXPECT_EQ(zone(s.selectedZone)->selected, 0) << s.name;
      }
    }
    zone(1)->selected = zone(2)->selected = 0;
  }
}

// Zones hidden while their cells were shown again with the cell tool: Show with no zone selected
// brings the zones back, and that is a change, not a selection with nothing to show.
TEST_F(GridZoneVisibilityTest, ShowWithNoZoneSelectedCountsZonesShownAsAChange) {
  tnSetCurrentTool(kToolSelect3DGridMaterialZones);
  zone(1)->selected = 1;
  dpHideSelected();
  tnSetCurrentTool(kToolSelect3DGridCells);
  dpShowHidden();
  for (const gridcellrec* c : ge3DGrid().cells) ASSERT_NE(c->gridFlags & GRID_CELL_VISIBLE, 0);
  ASSERT_EQ(zone(1)->visible, 0);
  ui.messages.clear();
  tnSetCurrentTool(kToolSelect3DGridMaterialZones);
  dpShowHidden();
  EXPECT_EQ(zone(1)->visible, 1);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
}

}  // namespace
