// The Delete command on the 3D mesh's element and material-zone selections: the boundary lists (and
// what a model keeps on their faces) name the elements that go, so they go first.
#include <gtest/gtest.h>

#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSetLifecycle.h"
#include "data/materials/MaterialZones.h"
#include "data/tools/ElevationUpdates.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"

namespace {

class MeshDeletionCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    meSet3DNodeDeletionReset([this] { ++resets; });
    seSetFlowObservationFilesDeletion([this] { ++flowFilesDeleted; });
    confirm = prefsrec().general.confirmDeletions;
    prefsrec().general.confirmDeletions = false;
  }
  void TearDown() override {
    prefsrec().general.confirmDeletions = confirm;
    meSet3DNodeDeletionReset({});
    seSetFlowObservationFilesDeletion({});
    seUnselectAll(true);
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    tnSetCurrentTool(kToolSelectVertices);
  }

  GlobalMesh mesh{me3DMesh()};
  int resets = 0;
  int flowFilesDeleted = 0;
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

// With "Confirm deletions" on, Cancel keeps the elements and their selection; OK deletes, drops the
// flow-observation results of the old mesh and ends with nothing selected.
TEST_F(MeshDeletionCommandTest, ConfirmedDeletionOfElements) {
  struct Case {
    int answer;
    int elementsLeft;
    int selectedLeft;
    int flowFilesDeleted;
  };
  const Case cases[] = {{IDCANCEL, 2, 1, 0}, {IDOK, 1, 0, 1}};
  prefsrec().general.confirmDeletions = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    flowFilesDeleted = 0;
    auto [lower, upper] = mesh.stackedCubes();
    (void)lower;
    mesh->UpdateIds();
    seToggle3DMeshElement(upper, false);
    ASSERT_EQ(seCountSelected3DMeshElements(), 1);
    tnSetCurrentTool(kToolSelect3DMeshElements);
    ui.messages.clear();
    ui.queueAnswer(c.answer);

    gnDeleteSelection();
    ASSERT_EQ(ui.messageTexts(), std::vector<std::string>{"Are you sure you want to delete the selected item(s)?"});
    EXPECT_EQ(mesh->elements.count, c.elementsLeft);
    EXPECT_EQ(seCountSelected3DMeshElements(), c.selectedLeft);
    EXPECT_EQ(flowFilesDeleted, c.flowFilesDeleted);
    seUnselectAll(true);
    mesh->Reset();
  }
}

// Pan, Zoom and Rotate keep the selection on screen; Delete then takes what the select tool before
// them selected instead of beeping.
TEST_F(MeshDeletionCommandTest, UnderTheViewToolsDeleteTakesTheSelectionOfTheToolBeforeThem) {
  for (int view : {kToolPan, kToolZoom, kToolRotate}) {
    SCOPED_TRACE(view);
    auto [lower, upper] = mesh.stackedCubes();
    mesh->UpdateIds();
    tnSetCurrentTool(kToolSelect3DMeshElements);
    seToggle3DMeshElement(upper, false);
    tnSetCurrentTool(view);
    EXPECT_TRUE(seCanDeleteSelection());

    gnDeleteSelection();
    EXPECT_EQ(ui.beeps, 0);
    ASSERT_EQ(mesh->elements.count, 1);
    EXPECT_EQ(mesh->elements.head, lower);
    EXPECT_EQ(seCountSelected3DMeshElements(), 0);
    mesh->Reset();
  }
}

// The boundary-condition and well deletions of the 3D mesh drop the flow-observation results too;
// another module's tool deletion does not.
TEST_F(MeshDeletionCommandTest, BoundaryConditionDeletionsDropTheFlowObservations) {
  const std::pair<int, int> cases[] = {
      {kToolSelect3DMeshBoundaryNodes, 1}, {kToolSelect3DMeshWells, 1}, {kToolSelect2DGridCells, 0}};
  for (const auto& [tool, dropped] : cases) {
    SCOPED_TRACE(tool);
    flowFilesDeleted = 0;
    int deletions = 0;
    seSetToolSelectionDeletion(tool, [] { return true; }, [&deletions] { ++deletions; });
    tnSetCurrentTool(tool);
    gnDeleteSelection();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(flowFilesDeleted, dropped);
    seSetToolSelectionDeletion(tool, [] { return false; }, [] {});
  }
}

// Nodes that go leave the mesh's elevation dataset behind: it is made again once the deletion is
// done, and not when the user keeps the nodes.
TEST_F(MeshDeletionCommandTest, DeletingNodesRebuildsTheElevationDataSet) {
  struct Case {
    int dataSets;
    int answer;
    int rebuilds;
    int nodesAtRebuild;
  } cases[] = {{0, IDOK, 1, 11}, {2, IDOK, 1, 11}, {2, IDCANCEL, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dataSets << " datasets, answer " << c.answer);
    mesh.stackedCubes();
    mesh->UpdateIds();
    for (int i = 0; i < c.dataSets; ++i) mesh->nodes.scalarDataSets.Append(fnNewFunction());
    int rebuilds = 0, nodesAtRebuild = -1;
    fnRegisterElevationUpdate(ElevationUpdateStep::Mesh3D, [&] {
      ++rebuilds;
      nodesAtRebuild = mesh->nodes.numNodes;
    });
    ASSERT_TRUE(seSelectMeshNodeById(me3DMesh(), 12));
    tnSetCurrentTool(kToolSelect3DMeshNodes);
    if (c.dataSets > 1) ui.queueAnswer(c.answer);  // asked only when more than the elevations go

    gnDeleteSelection();
    fnRegisterElevationUpdate(ElevationUpdateStep::Mesh3D, {});
    EXPECT_EQ(rebuilds, c.rebuilds);
    EXPECT_EQ(nodesAtRebuild, c.nodesAtRebuild) << "made from the nodes that are left";
    seUnselectAll(true);
    mesh->Reset();
  }
}

}  // namespace
