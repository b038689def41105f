// Picking in the 3D mesh of the running program: the select tools take clicks and boxes over the mesh
// built in this run and over the mesh of a reopened FEMWATER project alike, and the point-source table
// opens for the nodes and the wells picked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "FemwaterProgramFixture.h"
#include "core/project/ProjectFileEntries.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "data/attributes/ui/DlgTable.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcTables.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSolution.h"
#include "data/DataSet.h"
#include "geom/mesh/record/NodeActiveValues.h"

namespace {

constexpr int kMeshPickingProgramFileSave = 37450;

class MeshPickingProgramTest : public FemwaterProgramFixture {
 protected:
  MeshPickingProgramTest() : FemwaterProgramFixture("mesh-picking") {}
  CGraphicsWindow& graphics() { return app->frame()->graphicsWindow()->graphics(); }
  void click(const IntPoint2d& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    CGraphicsWindow& window = graphics();
    const QPoint point(at.x, at.y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(
          &window, new QMouseEvent(type, point, window.mapToGlobal(point), Qt::LeftButton, held, modifiers));
    }
  }
  noderec* node(int id) {
    for (noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get())
      if (n->id == id) return n;
    return nullptr;
  }
  IntPoint2d at(int id) {
    const noderec* n = node(id);
    return seiScreenPoint({n->x, n->y, n->z});
  }
  void postDrag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    CGraphicsWindow& window = graphics();
    auto post = [&](QEvent::Type type, QPoint point, Qt::MouseButtons held) {
      QCoreApplication::postEvent(
          &window, new QMouseEvent(type, point, window.mapToGlobal(point), Qt::LeftButton, held, modifiers));
    };
    post(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step) post(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  void key(Qt::Key code) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(&graphics(), new QKeyEvent(type, code, Qt::NoModifier));
  }
  static std::string selectionLine() {
    XYZFInfo info;
    GetSelectionInfo(info);
    return info.text;
  }
  static int selectedNodes() { return static_cast<int>(seSelectedMeshNodes(me3DMesh()).size()); }
  // The tool of the 3D mesh made current, with nothing selected.
  void useTool(int tool) {
    tnSetCurrentModule(MODULE_3DMESH);
    tnSetCurrentTool(tool);
    settledPicture();
    seUnselectAll(true);
  }
  // A box around the whole mesh.
  void boxAll() {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    for (int id = 1; id <= 4; ++id) {
      const IntPoint2d p = at(id);
      left = std::min(left, p.x), top = std::min(top, p.y);
      right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    }
    postDrag(QPoint(left - 10, top - 10), QPoint(right + 10, bottom + 10));
  }
  bool commandEnabled(int id) {
    app->frame()->actions().updateCommands();
    return command(id)->isEnabled();
  }
  // Runs the point-source table, answered with a constant rate in every row and OK, or with Cancel;
  // the number of its rows.
  int pointSourceRows(bool ok) {
    static int rows = 0;
    rows = -1;
    whenModal([ok](QWidget* dialog) {
      EAttTable& table = *static_cast<CDlgTable*>(dialog)->GetWorkingTable();
      rows = table.GetNumRows();
      for (int row = 0; row < rows; ++row)
        table.SetIntValueByName(row, fwcol::kFlowBc, 1), table.SetDoubleValueByName(row, fwcol::kFlowConst, -5.0);
      ok ? static_cast<QDialog*>(dialog)->accept() : static_cast<QDialog*>(dialog)->reject();
    });
    triggerWhenAccepted(FW_CMD_POINT_SOURCE_BC);
    processUntil([] { return rows >= 0 && !QApplication::activeModalWidget() && FrameAcceptsCommands(); });
    return rows;
  }

  // What a user does to a FEMWATER model's nodes and wells; the same in the run that built the mesh
  // and in the project reopened.
  void pickNodesAndWells() {
    FrameAllData(0, 0);
    useTool(kToolSelect3DMeshNodes);
    click(at(4));
    ASSERT_TRUE(processUntil([] { return selectedNodes() == 1; })) << "a click picks the node";
    EXPECT_EQ(selectionLine(), "ID: 4");
    boxAll();
    ASSERT_TRUE(processUntil([] { return selectedNodes() == 4; })) << "a box takes every node";
    EXPECT_EQ(selectionLine(), "Number of selected nodes: 4");

    useTool(kToolSelect3DMeshBoundaryNodes);
    boxAll();
    ASSERT_TRUE(processUntil([] { return selectedNodes() == 4; }));
    EXPECT_EQ(selectionLine(), "Number of selected boundary nodes: 4");
    EXPECT_TRUE(commandEnabled(FW_CMD_POINT_SOURCE_BC));
    EXPECT_EQ(pointSourceRows(true), 4) << "a well at each selected node";

    useTool(kToolSelect3DMeshWells);
    EXPECT_FALSE(commandEnabled(FW_CMD_POINT_SOURCE_BC));
    click(at(2));
    ASSERT_TRUE(processUntil([] { return fwSelectedWells().size() == 1; })) << "a click picks the well";
    EXPECT_EQ(fwSelectedWells().front()->node->id, 2);
    EXPECT_EQ(selectionLine().rfind("ID: 2; ", 0), 0u) << selectionLine();
    click(at(3), Qt::ShiftModifier);
    ASSERT_TRUE(processUntil([] { return fwSelectedWells().size() == 2; }));
    EXPECT_EQ(selectionLine(), "Number of selected wells: 2");
    EXPECT_TRUE(commandEnabled(FW_CMD_POINT_SOURCE_BC));
    EXPECT_EQ(pointSourceRows(false), 2) << "the table of the selected wells";
    seUnselectAll(true);
    boxAll();
    EXPECT_TRUE(processUntil([] { return fwSelectedWells().size() == 4; })) << "a box takes every well";
  }

};

TEST_F(MeshPickingProgramTest, NodesAndWellsArePickedInTheRunThatBuiltTheMeshAndAfterReopening) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(FW_CMD_NEW_SIMULATION);
  ASSERT_TRUE(processUntil([] { return fwSimulationExists() && !QApplication::activeModalWidget(); }));
  ASSERT_NO_FATAL_FAILURE(pickNodesAndWells());
  daSetProjectName(folder.string() + "/", "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kMeshPickingProgramFileSave);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::string project = (folder / "site.kvj").string();
  daDelete3DMeshData();  // as leaving the program does: nothing of the mesh outlives its tree
  stop();

  start({"zelt", "-f", project});
  CGraphicsWindow& window = graphics();
  ASSERT_TRUE(processUntil([&] {
    return fwSimulationExists() && window.record().isOpenGL() && window.record().width > 100 && FrameAcceptsCommands();
  }));
  EXPECT_TRUE(me3DMesh().fwWells) << "the wells came back with the project";
  meFreeWellList(me3DMesh().fwWells);  // the table makes them again
  ASSERT_NO_FATAL_FAILURE(pickNodesAndWells());
}

// Shift and Control together: "Select Nodes" takes the nodes of the flat boundary patch under the
// click and a second such click gives them back; "Select Elements" takes the element layer. "Select
// Node Strings" strings the clicked nodes until Enter. All on a mesh read from a file.
TEST_F(MeshPickingProgramTest, PatchNodesElementLayersAndNodeStringsHaveTheirClicks) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  FrameAllData(0, 0);
  useTool(kToolSelect3DMeshNodes);
  // Just inside the top face 1-2-4 from node 1.
  const IntPoint2d a = at(1), b = at(2), c = at(4);
  const double cx = (a.x + b.x + c.x) / 3.0 - a.x, cy = (a.y + b.y + c.y) / 3.0 - a.y;
  const double length = std::max(std::hypot(cx, cy), 1.0);
  const IntPoint2d inFace{a.x + static_cast<int>(std::lround(4 * cx / length)),
                          a.y + static_cast<int>(std::lround(4 * cy / length))};
  click(inFace, Qt::ShiftModifier | Qt::ControlModifier);
  ASSERT_TRUE(processUntil([] { return selectedNodes() == 3; })) << "the three nodes of the face under the click";
  click(inFace, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(processUntil([] { return selectedNodes() == 0; })) << "the second click gives them back";

  useTool(kToolSelect3DMeshElements);
  click(inFace, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(processUntil([] { return seCountSelected3DMeshElements() == 1; }));

  useTool(kToolSelect3DMeshNodeStrings);
  meGet3DNodeStrings().clear();
  click(at(1));
  click(at(2));
  ASSERT_TRUE(processUntil([] { return meGet3DNodeStrings().size() == 1 && meGet3DNodeStrings().front().size() == 2; }));
  key(Qt::Key_Return);
  click(at(3));
  EXPECT_TRUE(processUntil([] { return meGet3DNodeStrings().size() == 2; })) << "Enter ended the first string";
  meGet3DNodeStrings().clear();
}

// A Control drag draws a line and takes the elements whose edges it crosses: every edge of a solid
// element counts, also those that do not join nodes next to each other in its node list.
TEST_F(MeshPickingProgramTest, ALineAcrossAnyEdgeOfASolidElementTakesIt) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  FrameAllData(0, 0);
  useTool(kToolSelect3DMeshElements);
  // Short lines across the middle of an edge, square to it: 1-3 and 2-4 are the edges between nodes
  // that are not neighbours in the element's node list.
  for (const auto& [a, b] : {std::pair{1, 3}, {2, 4}, {1, 2}}) {
    seUnselectAll(true);
    const IntPoint2d p = at(a), q = at(b);
    const double dx = q.x - p.x, dy = q.y - p.y, length = std::max(std::hypot(dx, dy), 1.0);
    const QPoint middle((p.x + q.x) / 2, (p.y + q.y) / 2);
    const QPoint across(static_cast<int>(std::lround(-4 * dy / length)), static_cast<int>(std::lround(4 * dx / length)));
    postDrag(middle - across, middle + across, Qt::ControlModifier);
    EXPECT_TRUE(processUntil([] { return seCountSelected3DMeshElements() == 1; })) << "edge " << a << "-" << b;
  }
}

// With FEMWATER's boundary flux as the active dataset the line of several selected nodes gives the
// flux figures: over the selection with "Select Boundary Nodes", the totals over the whole mesh with
// "Select Nodes".
TEST_F(MeshPickingProgramTest, TheLineOfSelectedNodesGivesTheirBoundaryFlux) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(FW_CMD_NEW_SIMULATION);
  ASSERT_TRUE(processUntil([] { return fwSimulationExists() && !QApplication::activeModalWidget(); }));
  std::ofstream(folder / "run.flx") << "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND 4\nNC 1\nNAME \"flux\"\nTS 0 1.0\n"
                                    << "-2\n3\n5\n0\nENDDS\n";
  fwsolutionfiles solution;
  fwFindSolutionFiles((folder / "run.fws").string(), solution);
  fwReadFWSolutionFiles(solution, me3DMesh().GetTreeItem());
  meshrec& mesh = me3DMesh();
  functionrec* flux = nullptr;
  for (functionrec* d = mesh.nodes.scalarDataSets.head(); d; d = d->next.get())
    if (d->dataCode == FW_KIND_FLUX) flux = d;
  ASSERT_NE(flux, nullptr);
  mesh.nodes.scalarDataSets.SetActive(flux);
  noSetNodeScalarsFromActiveFunction(&mesh);
  FrameAllData(0, 0);
  struct Case {
    int tool;
    const char* line;
  };
  const Case cases[] = {
      {kToolSelect3DMeshBoundaryNodes, "Number of selected boundary nodes: 2  Flux: 1.000000  Total Flux: 1.000000  "
                                       "Positive Flux: 3.000000  Negative Flux: -2.000000"},
      {kToolSelect3DMeshNodes, "Number of selected nodes: 2  Flux: 1.000000  Total Flux: 6.000000  "
                               "Positive Flux: 8.000000  Negative Flux: -2.000000"}};
  for (const Case& c : cases) {
    useTool(c.tool);
    click(at(1));
    click(at(2), Qt::ShiftModifier);
    ASSERT_TRUE(processUntil([] { return selectedNodes() == 2; })) << c.tool;
    EXPECT_EQ(selectionLine(), c.line);
  }
  mesh.nodes.scalarDataSets.SetActive(nullptr);
  useTool(kToolSelect3DMeshBoundaryNodes);
  click(at(1));
  click(at(2), Qt::ShiftModifier);
  ASSERT_TRUE(processUntil([] { return selectedNodes() == 2; }));
  EXPECT_EQ(selectionLine(), "Number of selected boundary nodes: 2") << "no flux without the flux solution";
}

}  // namespace
