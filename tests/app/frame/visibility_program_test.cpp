// Display > Visibility and Edit > Delete in the running program: Hide, Show and Isolate reach the
// kinds of every object module through the menu commands, with the kinds' own warnings, and Delete
// asks its question and deletes the kinds the object tools select.
#include <QAbstractButton>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>

#include "RunningProgramFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/shell/CurrentModule.h"
#include "app/solid/SolidPrimitives.h"
#include "core/prefs/Preferences.h"
#include "core/project/DeleteAllData.h"
#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexList.h"
#include "map/bhxsect/BhXSect.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "platform/BusyState.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "support/SquareMesh.h"

namespace {

constexpr int kHide = 37317, kShow = 37332, kIsolate = 37318, kDelete = 37355;

// One kind of object: its module and selection tool, how a test selects it and whether it is shown.
struct Kind {
  const char* name;
  int module;
  int tool;
  std::function<void()> select;
  std::function<bool()> shown;
  const char* isolateWarning;
};

// The project's 3D mesh: one tetrahedron on the unit corners.
void makeTetrahedron3DMesh() {
  meshrec& mesh = me3DMesh();
  const Point3d corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  elementrec* tetrahedron = nullptr;
  elNewElement(&mesh.elements, &tetrahedron, 1, 4, -1);
  for (int k = 0; k < 4; ++k) {
    noderec* node = noNewListNode(&mesh.nodes, true, true);
    node->id = k + 1;
    node->x = corners[k].x, node->y = corners[k].y, node->z = corners[k].z;
    tetrahedron->nodes[static_cast<std::size_t>(k)] = node;
  }
  mesh.nodes.maxNodeId = 4;
  noAddElementToNodes(tetrahedron);
  elComputeCentroid(tetrahedron);
}

class VisibilityProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, true, nullptr, nullptr, false));
    bhAddContact(borehole, 0, 0, 10, 1, 1, 0);
    bhAddContact(borehole, 0, 0, 0, 1, 1, 0);
    solid = spAddPrimitiveSolid("cube", spBuildCubeList(CubeValues{}));
    ASSERT_NE(solid, nullptr);
    makeSquare2DMesh(0, 10);
    makeTetrahedron3DMesh();
    ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
    ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 2));
    set = scCreateScatterSet(scGet2DScatterList(), true);
    scCreateScatterSet(scGet2DScatterList(), true);
  }
  void TearDown() override {
    prefsrec().general.confirmDeletions = false;
    daDeleteAllData(0);
    RunningProgramFixture::TearDown();
  }
  // Waits until the menus have enabled the command, then runs it.
  void triggerEnabled(int id) {
    ASSERT_TRUE(processUntil([this, id] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    }));
    triggerWhenAccepted(id);
  }
  // Picks the kind's module and tool, makes the selection (a change of tool clears it), runs the
  // command and waits until the predicate holds.
  bool runWithTool(const Kind& kind, int id, const std::function<bool()>& done, const std::function<void()>& select) {
    tnSetCurrentModule(kind.module);
    tnSetCurrentTool(kind.tool);
    select();
    triggerEnabled(id);
    return processUntil(done);
  }
  // Hide, Show and Isolate as the menus offer them, once the frame has taken in what changed.
  std::vector<bool> offered() {
    EXPECT_TRUE(processUntil([] { return !ouIsBusy() && FrameAcceptsCommands(); }));
    app->frame()->actions().updateCommands();
    return {command(kHide)->isEnabled(), command(kShow)->isEnabled(), command(kIsolate)->isEnabled()};
  }
  // Runs the command (once the menus enable it, or else at once, as a caller that does not wait for
  // the menus does) and answers the message box it shows with the button; the box's text.
  std::string answered(int id, const char* button, bool whenEnabled = true) {
    // The box of an earlier command must be gone, or it would be taken for this one's.
    processUntil([] { return QApplication::activeModalWidget() == nullptr; });
    // Shared, so that a box that comes too late writes into no test's stack.
    auto text = std::make_shared<std::string>();
    whenModal([text, button](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (!box) return dialog->close(), void();
      *text = box->text().toStdString();
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == button) return b->click();
      box->close();
    });
    if (whenEnabled) {
      triggerEnabled(id);
    } else {
      EXPECT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
      cmRunCommand(id);
    }
    processUntil([text] { return !text->empty(); });
    return *text;
  }
  std::vector<Kind> kinds() {
    return {
        {"borehole", MK_BOREHOLE, kToolSelectBoreholes,
         [this] { seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), borehole->contacts, false); },
         [this] { return borehole->visible; }, "You must select a borehole(s) to isolate."},
        {"solid", MK_SOLID, kToolSelectSolids, [this] { seInsertSolidIntoSelectedSolids(solid, false); },
         [this] { return solid->visible != 0; }, "You must select a solid(s) to isolate."},
        {"2D mesh element", MK_MESH2D, kToolSelect2DMeshElements,
         [] { me2DMesh().elements.head->flags |= ELEMENT_SELECTED; },
         [] { return (me2DMesh().elements.head->flags & ELEMENT_SHOWN) != 0; },
         "You must select an element(s) to isolate."},
        {"3D mesh element", MK_MESH3D, kToolSelect3DMeshElements,
         [] { me3DMesh().elements.head->flags |= ELEMENT_SELECTED; },
         [] { return (me3DMesh().elements.head->flags & ELEMENT_SHOWN) != 0; },
         "You must select a element(s) to isolate."},
        {"2D grid cell", MK_GRID2D, kToolSelect2DGridCells, [] { seToggle2DGridCell(1, false); },
         [] { return (ge2DGrid().cells[0]->gridFlags & GRID_CELL_VISIBLE) != 0; },
         "You must select a cell(s) to isolate."},
        {"3D grid cell", MK_GRID3D, kToolSelect3DGridCells, [] { seToggleGridCell(1, false, false); },
         [] { return (ge3DGrid().cells[0]->gridFlags & GRID_CELL_VISIBLE) != 0; },
         "You must select a grid cell to isolate."},
        {"2D scatter set", MK_SCAT2D, kToolSelectScatterSet2D, [this] { seToggleScatterSet(set, false); },
         [this] { return set->visible != 0; }, "You must select a scattered dataset(s) to isolate."},
    };
  }

  // A cross section between the fixture's borehole and a second one.
  bhxsectrec& makeBoreholeSection() {
    boreholerec* other = nullptr;
    EXPECT_TRUE(bhNewBorehole(bhGetBoreholeList(), other, true, nullptr, nullptr, false));
    bhAddContact(other, 100, 0, 10, 1, 1, 0);
    bhAddContact(other, 100, 0, 0, 1, 1, 0);
    bxGetXSectList().emplace_back();
    bhxsectrec& section = bxGetXSectList().back();
    bxNewXSect(section, borehole, other);
    return section;
  }

  boreholerec* borehole = nullptr;
  solidrec* solid = nullptr;
  scatterrec* set = nullptr;
};

TEST_F(VisibilityProgramTest, HideAndShowActOnEveryKind) {
  for (const Kind& kind : kinds()) {
    EXPECT_TRUE(runWithTool(kind, kHide, [&] { return !kind.shown(); }, kind.select)) << kind.name << ": Hide";
    EXPECT_TRUE(runWithTool(kind, kShow, kind.shown, kind.select)) << kind.name << ": Show";
  }
}

// The menus offer Hide for a selected shown object, Show for a hidden one (of the selection for the
// scatter sets, of the kind for the others), and Isolate while there is another object to hide (a
// selection first for all but the solids); a tool that picks no kind offers none of them.
TEST_F(VisibilityProgramTest, MenusOfferHideShowAndIsolateByTheSelection) {
  struct Case {
    std::vector<bool> before, selected, hiddenAndSelected;
    bool anyTool;  // the scatter sets' commands follow their selection under every tool of the module
  };
  // Hide, Show, Isolate; one borehole, solid and 3D mesh element, two of the others. A hidden 2D
  // grid cell cannot be selected.
  const Case cases[] = {
      {{false, false, false}, {true, false, false}, {false, true, false}, false},  // borehole
      {{false, false, false}, {true, false, false}, {false, true, false}, false},  // solid
      {{false, false, false}, {true, false, true}, {true, true, true}, false},     // 2D mesh element
      {{false, false, false}, {true, false, false}, {true, true, false}, false},   // 3D mesh element
      {{false, false, false}, {true, false, true}, {false, true, false}, false},   // 2D grid cell
      {{false, false, false}, {true, false, true}, {true, true, true}, false},     // 3D grid cell
      {{false, false, false}, {true, false, true}, {false, true, true}, true},     // 2D scatter set
  };
  const std::vector<Kind> all = kinds();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Kind& kind = all[k];
    SCOPED_TRACE(kind.name);
    tnSetCurrentModule(kind.module);
    tnSetCurrentTool(kind.tool);
    EXPECT_EQ(offered(), cases[k].before);
    kind.select();
    EXPECT_EQ(offered(), cases[k].selected);
    seUnselectAll();
    ASSERT_TRUE(runWithTool(kind, kHide, [&] { return !kind.shown(); }, kind.select));
    kind.select();
    EXPECT_EQ(offered(), cases[k].hiddenAndSelected);
    seUnselectAll();
    ASSERT_TRUE(runWithTool(kind, kShow, kind.shown, kind.select));
    seUnselectAll();
    tnSetCurrentTool(kToolPan);
    kind.select();
    const std::vector<bool> none{false, false, false};
    EXPECT_EQ(offered(), cases[k].anyTool ? cases[k].selected : none) << "under Pan";
    seUnselectAll();
  }
}

// Under the node tools Hide follows the drawn selected nodes and Show the hidden ones (of the selection
// while nodes are selected); Isolate needs another node, and the 2D grid's node tool reads as its
// cell tools do. Hide under the 3D grid's node tool hides the selected node.
TEST_F(VisibilityProgramTest, MenusFollowTheNodesUnderTheNodeTools) {
  gridnoderec* node2D = ge2DGrid().nodes[0];
  gridnoderec* node3D = ge3DGrid().nodes[0];
  noderec* meshNode = me3DMesh().nodes.first.get();
  struct Case {
    const char* name;
    int module, tool;
    std::function<void()> select;
    std::function<void()> hide;
    std::vector<bool> before, selected, selectedHidden;
  };
  const Case cases[] = {
      {"2D grid node", MK_GRID2D, kToolSelect2DGridNode,
       [node2D] { seInsertGridNodeIntoSelecteds(node2D, SE_NO_DRAW, kGridModule2D); },
       [node2D] { node2D->flags &= static_cast<unsigned char>(~GRID_NODE_SHOWN); },
       {false, false, false}, {true, false, true}, {true, true, true}},
      {"3D grid node", MK_GRID3D, kToolSelect3DGridNode,
       [node3D] { seInsertGridNodeIntoSelecteds(node3D, SE_NO_DRAW, kGridModule3D); },
       [node3D] { node3D->flags &= static_cast<unsigned char>(~GRID_NODE_SHOWN); },
       {false, false, true}, {true, false, true}, {false, true, true}},
      {"3D mesh node", MK_MESH3D, kToolSelect3DMeshNodes,
       [meshNode] { seInsertNodeIntoSelected(me3DMesh(), meshNode, false); },
       [meshNode] { meshNode->flags &= static_cast<unsigned char>(~NODE_SHOWN); },
       {false, false, true}, {true, false, true}, {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tnSetCurrentModule(c.module);
    tnSetCurrentTool(c.tool);
    EXPECT_EQ(offered(), c.before);
    c.select();
    EXPECT_EQ(offered(), c.selected);
    c.hide();
    EXPECT_EQ(offered(), c.selectedHidden);
    seUnselectAll();
  }
  tnSetCurrentModule(MK_GRID3D);
  tnSetCurrentTool(kToolSelect3DGridNode);
  gridnoderec* other = ge3DGrid().nodes[1];
  seInsertGridNodeIntoSelecteds(other, SE_NO_DRAW, kGridModule3D);
  triggerEnabled(kHide);
  EXPECT_TRUE(processUntil([other] { return (other->flags & GRID_NODE_SHOWN) == 0; }));
}

// The TINs' commands follow the selected TINs under every tool of the module; Isolate needs a
// second TIN.
TEST_F(VisibilityProgramTest, MenusOfferHideShowAndIsolateForTheSelectedTins) {
  tinrec* tin = tnNewTin(true, nullptr, "first");
  tnSetCurrentModule(MK_TIN);
  tnSetCurrentTool(kToolPan);
  offered();  // the explorer selects the new TIN's entry, and with it the TIN
  seUnselectAll();
  EXPECT_EQ(offered(), (std::vector<bool>{false, false, false}));
  seInsertTinIntoSelectedTins(tin, false, false);
  EXPECT_EQ(offered(), (std::vector<bool>{true, false, false}));
  tnNewTin(true, nullptr, "second");
  EXPECT_EQ(offered(), (std::vector<bool>{true, false, true}));
  tnSetTinVisible(tin, false, true);
  EXPECT_EQ(offered(), (std::vector<bool>{false, true, true}));
}

// One program per kind: each warning is the first message box of its program. The menus grey
// Isolate then; a caller that runs it all the same gets the kind's warning.
class IsolateWarningTest : public VisibilityProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(IsolateWarningTest, IsolateWithNothingOfTheKindSelectedWarns) {
  const Kind kind = kinds()[static_cast<std::size_t>(GetParam())];
  tnSetCurrentModule(kind.module);
  tnSetCurrentTool(kind.tool);
  EXPECT_EQ(answered(kIsolate, "OK", false), kind.isolateWarning) << kind.name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, IsolateWarningTest, ::testing::Range(0, 7));

TEST_F(VisibilityProgramTest, IsolateShowsTheSelectedScatterSetAndHidesTheOther) {
  scatterrec* other = set->next ? set->next : scGet2DScatterList().head;
  ASSERT_NE(other, set);
  const Kind sets = kinds().back();
  EXPECT_TRUE(runWithTool(sets, kIsolate, [&] { return other->visible == 0; },
                          [this] { seToggleScatterSet(set, false); }));
  EXPECT_NE(set->visible, 0);
  EXPECT_EQ(seCountSelectedScatterSets(scGet2DScatterList()), 0) << "a done command clears the selection";
}

// Selected scatter points offer the commands by their set, drawn or hidden; Hide then says that
// single points cannot be hidden.
TEST_F(VisibilityProgramTest, SelectedScatterPointsOfferTheCommandsByTheirSet) {
  vertexrec* point = nullptr;
  vrAddVertex(set->points, point, true);
  tnSetCurrentModule(MK_SCAT2D);
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  EXPECT_EQ(offered(), (std::vector<bool>{false, false, false}));
  seInsertVertexIntoSelectedVertices(point, SE_NO_DRAW);
  EXPECT_EQ(offered(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(answered(kHide, "OK"), "Individual 2D scatter points cannot be hidden.");
  EXPECT_NE(set->visible, 0);
  scSetScatterSetVisible(set, false, true);
  seInsertVertexIntoSelectedVertices(point, SE_NO_DRAW);
  EXPECT_EQ(offered(), (std::vector<bool>{false, true, true}));
}

// Isolate keeps the selected elements of the 3D mesh shown and hides the others.
TEST_F(VisibilityProgramTest, IsolateShowsOnlyTheSelected3DMeshElements) {
  meshrec& mesh = me3DMesh();
  elementrec* other = nullptr;
  elNewElement(&mesh.elements, &other, 1, 4, -1);
  elementrec* first = other->next;
  for (std::size_t k = 0; k < 4; ++k) other->nodes[k] = first->nodes[k];
  noAddElementToNodes(other);
  elComputeCentroid(other);
  const Kind elements = kinds()[3];
  EXPECT_TRUE(runWithTool(elements, kIsolate, [&] { return (other->flags & ELEMENT_SHOWN) == 0; },
                          [first] { first->flags |= ELEMENT_SELECTED; }));
  EXPECT_NE(first->flags & ELEMENT_SHOWN, 0);
}

// Show with no 3D mesh element selected brings every element back, and with them the symbols of the
// models drawn on the mesh (FEMWATER, WASH123D), which are marked for rebuilding.
TEST_F(VisibilityProgramTest, ShowingEvery3DMeshElementMarksTheModelSymbolsForRebuilding) {
  static int marked = 0;
  static const bool counting = (mdAddMeshModelDisplayDirtier(false, [] { ++marked; }), true);
  (void)counting;
  const Kind elements = kinds()[3];
  ASSERT_TRUE(runWithTool(elements, kHide, [&] { return !elements.shown(); }, elements.select));
  marked = 0;
  EXPECT_TRUE(runWithTool(elements, kShow, elements.shown, [] {}));
  EXPECT_GT(marked, 0);
}

// Borehole cross sections hide with the selection and come back with Show under their own tool.
TEST_F(VisibilityProgramTest, HideAndShowActOnBoreholeCrossSections) {
  bhxsectrec& section = makeBoreholeSection();
  const Kind sections{"borehole cross section", MK_BOREHOLE, kToolSelectBoreholeXSects,
                      [&section] { bxInsertXSectIntoSelected(&section, false); },
                      [&section] { return section.visible != 0; }, nullptr};
  EXPECT_TRUE(runWithTool(sections, kHide, [&] { return !sections.shown(); }, sections.select));
  EXPECT_TRUE(runWithTool(sections, kShow, sections.shown, [] {}));
}

// Under their tool the borehole cross sections' commands follow them: Hide with a drawn selected
// section, Show with a hidden one, Isolate with any selected.
TEST_F(VisibilityProgramTest, MenusFollowTheBoreholeCrossSections) {
  bhxsectrec& section = makeBoreholeSection();
  tnSetCurrentModule(MK_BOREHOLE);
  tnSetCurrentTool(kToolSelectBoreholeXSects);
  EXPECT_EQ(offered(), (std::vector<bool>{false, false, false}));
  bxInsertXSectIntoSelected(&section, false);
  EXPECT_EQ(offered(), (std::vector<bool>{true, false, true}));
  section.visible = 0;
  EXPECT_EQ(offered(), (std::vector<bool>{false, true, true}));
  seUnselectAll();
  EXPECT_EQ(offered(), (std::vector<bool>{false, true, false}));
}

TEST_F(VisibilityProgramTest, DeleteAsksWhenConfirmationIsOnAndDeletesSolids) {
  prefsrec().general.confirmDeletions = true;
  const Kind solids = kinds()[1];
  tnSetCurrentModule(solids.module);
  tnSetCurrentTool(solids.tool);
  solids.select();
  EXPECT_EQ(answered(kDelete, "Cancel"), "Are you sure you want to delete the selected item(s)?");
  EXPECT_EQ(soGetSolidCount(), 1) << "Cancel keeps the solid";
  solids.select();
  EXPECT_EQ(answered(kDelete, "OK"), "Are you sure you want to delete the selected item(s)?");
  EXPECT_TRUE(processUntil([] { return soGetSolidCount() == 0; }));
}

}  // namespace
