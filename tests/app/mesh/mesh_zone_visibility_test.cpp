// Hide, Show and Isolate on the 3D mesh's elements and material zones: what one of them changes is
// carried over to the other and to the nodes, so that exactly the shown elements' nodes are shown.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/mesh/MeshObjectVisibility.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialZones.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/ProjectMeshesTest.h"

namespace {

// Runs a chain of visibility commands on two stacked cubes, one per material, and compares
// element, zone and node flags after each. A step sets the current tool, which decides whether the
// command acts on elements or zones, marks at most one object as selected and calls the command.
// Nothing is reset between steps, so each starts from the visibility the previous one left, and
// their order matters. The tool and the installed visibility kinds are global and are cleared in
// teardown.
class MeshZoneVisibilityTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    meInstallMeshVisibility();
    std::tie(lower, upper) = mesh3D.stackedCubes();
    // The zone ids equal the two elements' materials, which is what lets a single number in a step
    // stand for both an element and its zone.
    for (int id : {1, 2}) mlNewMaterialzone(mesh3D->materialZones, mesh3D->numMaterialZones, id);
  }
  void TearDown() override {
    tnSetCurrentTool(0);
    dpClearVisibilityKinds();
    ProjectMeshesTest::TearDown();
  }

  materialzone* zone(int id) { return mlFindMaterialzone(mesh3D->materialZones, id); }
  elementrec* ofMaterial(int material) const { return material == 1 ? lower : upper; }

  elementrec* lower = nullptr;  // material 1
  elementrec* upper = nullptr;  // material 2
};

TEST_F(MeshZoneVisibilityTest, ElementsZonesAndNodesFollowEachOther) {
  // The loop dereferences what zone() returns, so a zone that is not found must end the test here.
  ASSERT_NE(zone(1), nullptr);
  ASSERT_NE(zone(2), nullptr);
  struct Step {
    const char* name;
    int tool;
    void (*command)();
    int selectedElement;  // by material; 0: none
    int selectedZone;     // 0: none
    // The value 3 means that both materials are hidden, as in the last step: isolating zone 1 has
    // hidden material 2, and hiding the lower element then takes material 1 too.
    int hiddenMaterial;   // 0: everything shown afterwards
  };
  const Step steps[] = {
      {"isolate the upper element", kToolSelect3DMeshElements, dpIsolateSelected, 2, 0, 1},
      {"show every hidden zone", kToolSelect3DMeshMaterialZones, dpShowHidden, 0, 0, 0},
      {"hide zone 1", kToolSelect3DMeshMaterialZones, dpHideSelected, 0, 1, 1},
      {"show every hidden element", kToolSelect3DMeshElements, dpShowHidden, 0, 0, 0},
      {"isolate zone 1", kToolSelect3DMeshMaterialZones, dpIsolateSelected, 0, 1, 2},
      {"hide the lower element", kToolSelect3DMeshElements, dpHideSelected, 1, 0, 3},
  };
  for (const Step& s : steps) {
    tnSetCurrentTool(s.tool);
    if (s.selectedElement) ofMaterial(s.selectedElement)->flags |= ELEMENT_SELECTED;
    if (s.selectedZone) zone(s.selectedZone)->selected = 1;
    s.command();
    EXPECT_TRUE(ui.messages.empty()) << s.name;
    // Nodes used by both elements enter the set as soon as one of the two is shown, so hiding one
    // cube must not hide them.
    std::set<const noderec*> shownNodes;
    for (int material : {1, 2}) {
      // With hiddenMaterial 1 this is false for material 1 and true for 2; with 0 it is true for
      // both, with 3 for neither.
      const bool shown = s.hiddenMaterial != material && s.hiddenMaterial != 3;
      const elementrec* e = ofMaterial(material);
      EXPECT_EQ((e->flags & ELEMENT_SHOWN) != 0, shown) << s.name << " element " << material;
      EXPECT_EQ(zone(material)->visible != 0, shown) << s.name << " zone " << material;
      if (shown)
        for (int i = 0; i < e->numNodes; ++i) shownNodes.insert(e->nodes[i]);
      // A command that did something clears the selection.
      EXPECT_EQ(e->flags & ELEMENT_SELECTED, 0) << s.name;
      EXPECT_EQ(zone(material)->selected, 0) << s.name;
    }
    // Walks the whole node list and not just the set, so a node left shown without a shown element
    // fails as well.
    for (const noderec* n = mesh3D->nodes.first.get(); n; n = n->next.get())
      EXPECT_EQ((n->flags & NODE_SHOWN) != 0, shownNodes.count(n) == 1) << s.name << " node at z " << n->z;
  }
}

}  // namespace
