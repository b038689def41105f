// The Delete command on the 3D mesh's element and material-zone selections: the boundary lists (and
// what a model keeps on their faces) name the elements that go, so they go first.
#include <gtest/gtest.h>

#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

class MeshDeletionCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    meSet3DNodeDeletionReset([this] { ++resets; });
    confirm = prefsrec().general.confirmDeletions;
    prefsrec().general.confirmDeletions = false;
  }
  void TearDown() override {
    prefsrec().general.confirmDeletions = confirm;
    meSet3DNodeDeletionReset({});
    seUnselectAll(true);
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    tnSetCurrentTool(kToolSelectVertices);
  }

  GlobalMesh mesh{me3DMesh()};
  int resets = 0;
  bool confirm = false;
  RecordingUserInterface ui;
};

TEST_F(MeshDeletionCommandTest, DeletingElementsOrZonesDropsTheBoundaryListsFirst) {
  struct Case {
    int tool;
    const char* what;
  };
  const Case cases[] = {
      {kToolSelect3DMeshElements, "elements"},
      {kToolSelect3DMeshMaterialZones, "zones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resets = 0;
    auto [lower, upper] = mesh.stackedCubes();
    mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, 1);
    mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, 2);
    mesh->UpdateIds();
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    ASSERT_NE(mesh->boundaryFaces, nullptr);
    if (c.tool == kToolSelect3DMeshElements)
      upper->flags |= ELEMENT_SELECTED;
    else
      mlFindMaterialzone(mesh->materialZones, 2)->selected = 1;
    tnSetCurrentTool(c.tool);

    gnDeleteSelection();
    ASSERT_EQ(mesh->elements.count, 1);
    EXPECT_EQ(mesh->elements.head, lower);
    EXPECT_EQ(resets, 1) << "the model drops what it keeps on the faces";
    EXPECT_EQ(mesh->boundaryNodes, nullptr);
    // A face left behind would name the element that went.
    for (const bdfacerec* f = mesh->boundaryFaces; f; f = f->next) EXPECT_EQ(f->element, lower);
    EXPECT_EQ(mesh->boundaryFaces, nullptr);
    mesh->Reset();
  }
}

}  // namespace
