// Map -> 2D Mesh and Map -> TIN on small coverages of a FEMWATER conceptual model: the meshing
// options taken from the attributes, subdomains meshed apart and checked for adjacency, coverage
// points inserted as nodes, and the user's 2D mesh kept wherever a command does not replace it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/project/ProjectFileLocks.h"
#include "data/tree/TreeLookups.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/MeshGroups.h"
#include "map/commands/MapTo2DMesh.h"
#include "map/commands/MapToTin.h"
#include "map/commands/MeshingAttributes.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/edit/MapTo2DMeshSetup.h"
#include "map/features/PointRefinement.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingCases.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// The 2D mesh as a list of nodes (id and place) and of elements (the ids of their corners).
struct MeshShape {
  // The id comes first in the tuple, so sorting puts the nodes in id order. The doubles are
  // compared exactly, so a coordinate changed in its last digit makes two shapes differ; z is not
  // part of the comparison.
  std::vector<std::tuple<int, double, double>> nodes;
  // The corners stay in the element's own order, so an element whose corners were rotated or
  // reversed counts as different.
  std::vector<std::vector<int>> elements;
  bool operator==(const MeshShape&) const = default;
};

MeshShape shapeOf2DMesh() {
  MeshShape shape;
  // Nodes and elements are walked from the global 2D mesh at the time of the call, so a shape to
  // compare with must be taken before that mesh is saved, dropped and read again.
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) shape.nodes.emplace_back(n->id, n->x, n->y);
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) {
    std::vector<int> corners;
    for (int i = 0; i < e->numNodes; ++i) corners.push_back(e->nodes[i]->id);
    shape.elements.push_back(corners);
  }
  // Both lists are sorted so that two meshes compare equal whatever order their linked lists are
  // in.
  std::sort(shape.nodes.begin(), shape.nodes.end());
  std::sort(shape.elements.begin(), shape.elements.end());
  return shape;
}

// Saves the 2D mesh in a project of its own, drops it and reads the project back.
bool saveAndReopen2DMesh(const std::string& path) {
  // The readers and the mesh groups are registered before the save, and the registrations are
  // reset at the end. No step returns early, so the reset and the removal of the file also happen
  // after a failed save or read.
  daInstallProjectReader();
  daInstallMeshProjectGroups();
  const bool saved = daiWriteHdf5Project(path, -1, PW_PROJECT);
  // Locks and open files are released after the save and again after the read, so that neither
  // step leaves the file held for the next one or for its removal.
  daUnlockProjectFiles();
  zqCloseAllFiles();
  daDelete2DMeshData();
  // A failed save skips the read and gives false, but the mesh has been dropped by then: the
  // caller is left without its 2D mesh in that case.
  const bool read = saved && daiReadHdf5Project(path, false);
  daUnlockProjectFiles();
  zqCloseAllFiles();
  daResetProjectReaders();
  daResetProjectWriters();
  daResetFileReaders();
  std::filesystem::remove(path);
  return read;
}

// kLeft and kRight share the whole side from (10, 0) to (10, 10), so together they count as
// adjacent, while each has corners the other lacks, such as (0, 0) and (20, 0).
const Ring kLeft{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Ring kRight{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
const Ring kCorner{{10, 10}, {20, 10}, {20, 20}, {10, 20}};  // touches kLeft only at (10, 10)

// Each test builds a coverage with MakeCoverage, runs a command on it and reads the result from
// the global 2D mesh, the polygons' props and the recorded message boxes. The 2D mesh, the dialog
// handler and the active coverage are global state, so SetUp and TearDown both clear what one test
// could pass on to the next.
class MapConversionsTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    me2DMesh().Reset();
    // The handler stands in for the dialog: the comma expression counts the call and then returns
    // confirm, so a test chooses OK or Cancel before it runs a command. It captures this and must
    // be removed before the fixture goes.
    feSetMapTo2DMeshDialog([this](MapTo2DMeshChoices&) { return ++dialogs, confirm; });
  }
  void TearDown() override {
    feSetMapTo2DMeshDialog(nullptr);
    feSetMeshToTinConverter(nullptr);
    me2DMesh().Reset();
    me2DMesh().DeleteTreeItem();
    feSetActiveCoverage(nullptr, false);
    // MakeCoverage points the builder at coverages of its own, so the builder gets its first
    // coverage back before the base class tears down.
    builder.coverage = own;
    ConModTest::TearDown();
  }
  // A FEMWATER coverage of the rings with the options named; it becomes the active coverage.
  coveragerec* MakeCoverage(const std::vector<Ring>& rings, std::set<std::string> areal,
                            const std::string& name = "map", double spacing = 2.5) {
    // Each call makes a new conceptual model and coverage and leaves the earlier ones in place. A
    // test that calls it twice therefore has both coverages, with the later one active.
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "FEMWATER";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    coverage->name = name;
    builder.coverage = coverage;
    for (const Ring& ring : rings) addRing(builder, ring, spacing);
    // Polygons are built from the arcs, so the rings have to be in the coverage first. An empty
    // ring list gives a coverage without polygons, which the TIN test uses.
    feBuildPolygonsFromArcs(true, coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.SetBcTypes({"Refinement"});
    atts.SetArealTypes(std::move(areal));
    // The sync comes after the polygons and the attribute types, because the tests then look up
    // table rows by polygon id.
    atts.SyncWithCoverage(coverage);
    feSetActiveCoverage(coverage, false);
    return coverage;
  }
  static std::vector<fpolyrec*> Polygons(coveragerec* coverage) {
    std::vector<fpolyrec*> list;
    // The walk starts behind the head record, so the first record of the list is never returned;
    // kLeft and kRight give a list of two.
    for (fpolyrec* p = coverage->polygons.head->next; p; p = p->next) list.push_back(p);
    return list;
  }
  static void SetSubdomain(coveragerec* coverage, fpolyrec* polygon, const std::string& name) {
    EAttTable& table = *fcGetCoverageAtts(coverage)->GetTable(FK_POLYGON);
    // The row is found by polygon id, so the attributes must have been synced with the coverage. A
    // failed assertion here leaves this helper alone, and the calling test goes on.
    ASSERT_TRUE(table.SetStringValueByName(table.FindRowById(polygon->id), "Subdomain Name", name));
  }
  // The nodes of the 2D mesh at a place.
  static int NodesAt(double x, double y) {
    // The result is a count, not a yes or no: 1 also proves that no second node lies within 1e-9
    // of the place in x and y.
    int count = 0;
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      count += std::abs(n->x - x) < 1e-9 && std::abs(n->y - y) < 1e-9 ? 1 : 0;
    return count;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  RecordingUserInterface ui;
  CoverageBuilder builder;
  // This must be declared after builder, since members are initialised in declaration order and
  // the value is read from it.
  coveragerec* own = builder.coverage;
  bool confirm = true;
  int dialogs = 0;
};

TEST_F(MapConversionsTest, WithoutMeshingOptionsEveryPolygonIsPavedWithBiasOne) {
  coveragerec* coverage = MakeCoverage({kLeft, kRight}, {});
  // The props start at values the command must not keep, so the 3 and 1.0 read afterwards can come
  // from the command alone.
  for (fpolyrec* p : Polygons(coverage)) p->props.meshType = 2, p->props.factor = 3.0;
  // No coverage is passed, so the one MakeCoverage made active is meshed.
  ASSERT_TRUE(feMapTo2DMesh(nullptr, true));
  EXPECT_EQ(dialogs, 1);
  EXPECT_GT(me2DMesh().elements.count, 0);
  for (const fpolyrec* p : Polygons(coverage)) {
    EXPECT_EQ(p->props.meshType, 3);
    EXPECT_EQ(p->props.factor, 1.0);
    EXPECT_EQ(p->selected, 0);
  }
}

TEST_F(MapConversionsTest, MeshingOptionsComeFromThePolygonRows) {
  coveragerec* coverage = MakeCoverage({kLeft, kRight}, {"Meshing options"});
  const std::vector<fpolyrec*> polygons = Polygons(coverage);
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  // The two rows get different options, so a value applied to the whole coverage instead of row by
  // row would show up in one of the polygons.
  ASSERT_TRUE(atts.SetIntValue(FK_POLYGON, polygons[0]->id, "Mesh opts.", 2));
  ASSERT_TRUE(atts.SetDoubleValue(FK_POLYGON, polygons[0]->id, "Bias", 0.5));
  ASSERT_TRUE(atts.SetIntValue(FK_POLYGON, polygons[1]->id, "Mesh opts.", 0));
  ASSERT_TRUE(feTransferMeshingAttributes(coverage, true));
  EXPECT_EQ(polygons[0]->props.meshType, 2);
  EXPECT_EQ(polygons[0]->props.factor, 0.5);
  EXPECT_EQ(polygons[1]->props.meshType, 0);
  // This call is checked for its return value alone; the props are not read again after it.
  ASSERT_TRUE(feTransferMeshingAttributes(coverage, false));
}

TEST_F(MapConversionsTest, SubdomainsAreMeshedInNameOrderIntoOneMesh) {
  coveragerec* coverage = MakeCoverage({kRight, kLeft}, {"Meshing options", "Mesh Subdomains"});
  const std::vector<fpolyrec*> polygons = Polygons(coverage);
  ASSERT_EQ(polygons.size(), 2u);
  // The first polygon of the list gets "B" and the second "A", so subdomains taken in list order
  // would come out as B, A and fail the check below.
  SetSubdomain(coverage, polygons[0], "B");
  SetSubdomain(coverage, polygons[1], "A");
  // A selection made before the command is no part of any subdomain's meshing.
  polygons[0]->selected = 1;
  ASSERT_TRUE(feMapTo2DMesh(coverage, true));
  std::vector<std::string> names;
  me2DMesh().GetSubdomainNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(Texts().empty()) << "no selection question with subdomains";
}

// The subdomain the meshing leaves shown is loaded: it is drawn, has its elevation dataset and is
// saved and read back as it was.
TEST_F(MapConversionsTest, TheSubdomainShownAfterMeshingIsLoadedAndSaved) {
  coveragerec* coverage = MakeCoverage({kRight, kLeft}, {"Meshing options", "Mesh Subdomains"});
  const std::vector<fpolyrec*> polygons = Polygons(coverage);
  SetSubdomain(coverage, polygons[0], "B");
  SetSubdomain(coverage, polygons[1], "A");
  ASSERT_TRUE(feMapTo2DMesh(coverage, true));
  meshrec& mesh = me2DMesh();
  std::vector<bool> shown;
  mesh.GetSubdomainVisibility(shown);
  // The flags follow the name order, so A, at index 0, is shown and B is hidden. The loop below
  // expects the same index on each element in the list, which means that no element of B may be
  // among them.
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  ASSERT_GT(mesh.elements.count, 0);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_EQ(e->subdomain, 0) << "element " << e->id;
  EXPECT_GT(mesh.numMaterialZones, 0);
  EXPECT_EQ(mesh.nodes.scalarDataSets.count(), 1) << "the elevation dataset";

  // The shape is taken now because the save helper drops the mesh before it reads the file back.
  const MeshShape meshed = shapeOf2DMesh();
  ui.messages.clear();
  ASSERT_TRUE(saveAndReopen2DMesh(
      (std::filesystem::temp_directory_path() / ("zelt-subdomains-" + std::to_string(::getpid()) + ".kvj")).string()));
  // The streamed text is evaluated only when the expectation fails, and then there is at least one
  // message, so front() is not called on an empty list.
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(shapeOf2DMesh(), meshed);
  std::vector<std::string> names;
  me2DMesh().GetSubdomainNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MapConversionsTest, FailuresKeepTheOldMesh) {
  // Each case gives the rings, whether they get subdomain names, whether the attribute set is
  // kept, the dialog's answer and the exact messages expected. An empty text list means that the
  // refusal shows no message box.
  struct Case {
    const char* name;
    std::vector<Ring> rings;
    bool subdomains, attributes, confirm;
    std::vector<std::string> texts;
  } cases[] = {
      {"polygons touching at a node", {kLeft, kCorner}, true, true, true,
       {"All of the polygons in each subdomain must be adjacent.\nNot all polygons in subdomain:A are adjacent. "
        "Aborting."}},
      {"no attribute set", {kLeft}, false, false, true, {"Coverage map has no attributes to mesh with."}},
      {"the dialog cancelled", {kLeft}, false, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // The old mesh: the right square meshed from a coverage of its own.
    MakeCoverage({kRight}, {}, "old");
    // The old mesh needs a confirmed dialog, so confirm must still be true here; the case's own
    // answer is set later, and the end of the loop sets it back for the next round.
    ASSERT_TRUE(feMapTo2DMesh(nullptr, true));
    const int oldElements = me2DMesh().elements.count;
    // The record's address is kept as well as the element count, so a mesh rebuilt with the same
    // number of elements is not taken for the old one merely by its count.
    const noderec* oldFirst = me2DMesh().nodes.first.get();
    // Both branches name the set type because a braced list cannot be an operand of the
    // conditional operator.
    coveragerec* coverage = MakeCoverage(c.rings, c.subdomains ? std::set<std::string>{"Mesh Subdomains"}
                                                               : std::set<std::string>{});
    for (fpolyrec* p : Polygons(coverage))
      if (c.subdomains) SetSubdomain(coverage, p, "A");
    // The attributes are deleted last, since MakeCoverage and SetSubdomain both work through them.
    if (!c.attributes) fcDeleteCoverageAtts(coverage);
    confirm = c.confirm;
    EXPECT_FALSE(feMapTo2DMesh(coverage, true));
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(me2DMesh().elements.count, oldElements);
    EXPECT_EQ(me2DMesh().nodes.first.get(), oldFirst);
    confirm = true;
  }
}

TEST_F(MapConversionsTest, APromptedMapMeshingAsksTheMapTo2DMeshDialogFirst) {
  feInstallMapMeshOptions();
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    MakeCoverage({kRight}, {}, "old");
    ASSERT_TRUE(feMapTo2DMesh(nullptr, true));
    // The corner (20, 0) belongs to kRight alone and (0, 0) to kLeft alone, so these two places
    // tell which mesh is present; (10, 0) lies on both rings and would tell nothing.
    ASSERT_EQ(NodesAt(20, 0), 1);
    const int oldElements = me2DMesh().elements.count;
    coveragerec* coverage = MakeCoverage({kLeft}, {});
    // The polygons go straight to the mesher below, without feMapTo2DMesh to fill in their props,
    // so the test sets them by hand.
    for (fpolyrec* p : Polygons(coverage)) p->props.meshType = MESH_PAVE, p->props.factor = 1.0;
    meiSetInsertionMode(MESH_INSERT_REPLACE);
    // Meshing the old coverage has already called the dialog handler, so the count starts again
    // from zero.
    dialogs = 0;
    confirm = ok;
    EXPECT_EQ(meiMapPolygonsToMesh(true, true, true, true, me2DMesh()), ok);
    EXPECT_EQ(dialogs, 1);
    // OK turns the mode from replace to add, while Cancel must leave the mode it found. Starting
    // from replace makes the two outcomes distinct.
    EXPECT_EQ(meiGetInsertionMode(), ok ? MESH_INSERT_ADD : MESH_INSERT_REPLACE);
    EXPECT_EQ(NodesAt(20, 0), ok ? 0 : 1) << "the old mesh goes on OK only";
    EXPECT_EQ(NodesAt(0, 0), ok ? 1 : 0);
    if (!ok) {
      EXPECT_EQ(me2DMesh().elements.count, oldElements);
    }
    me2DMesh().Reset();
  }
  confirm = true;
  // The insertion mode and the options dialog are global and are not reset in TearDown, so the
  // test puts them back itself.
  meiSetInsertionMode(MESH_INSERT_ADD);
  meiSetMapMeshOptionsDialog(nullptr);
}

TEST_F(MapConversionsTest, PlainPointsInsideBecomeNodesAndRefinePointsShapeTheMesh) {
  coveragerec* coverage = MakeCoverage({kLeft}, {});
  fpointrec* plain = builder.Point('p', 3.3, 6.1, 7.0);
  fpointrec* refine = builder.Point('p', 5.0, 5.0, 0.0);
  builder.Point('p', 30.0, 5.0, 0.0);  // outside every polygon
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  // MakeCoverage synced the tables before these points existed; without a second sync they would
  // have no rows for the values set below.
  atts.SyncWithCoverage(coverage);
  ASSERT_TRUE(atts.SetIntValue(FK_POINT, refine->info->id, "Refine", 1));
  ASSERT_TRUE(atts.SetDoubleValue(FK_POINT, refine->info->id, "Elem. size", 0.5));
  ASSERT_TRUE(feMapTo2DMesh(coverage, true));
  EXPECT_EQ(NodesAt(3.3, 6.1), 1);
  // The node takes its elevation from the coverage point, 7.0 here, as well as its place.
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if (n->x == 3.3 && n->y == 6.1) { EXPECT_EQ(n->z, 7.0); }
  // The refine point's own node comes from its hexagon only, and its record is gone again.
  EXPECT_EQ(NodesAt(5.0, 5.0), 1);
  EXPECT_EQ(NodesAt(30.0, 5.0), 0);
  EXPECT_EQ(feGetPointRefinement(refine), nullptr);
  EXPECT_EQ(feGetPointRefinement(plain), nullptr);
}

// A river arc and a well inside the polygon, the well off the arc, on its end node, on its vertex or
// on one of its segments,
// the river from inside or from a corner of the polygon, in a polygon of its corners only and in a
// finer one: one node per place, each id once, and no element that repeats a node or has no area.
TEST_F(MapConversionsTest, AnInteriorArcAndAPointGiveUniqueNodesAndSoundElements) {
  // With scale 100 a well of {3, 7} lies at (300, 700) in a square of side 1000, and a spacing of
  // 1000 leaves just the corners; with scale 1 and spacing 2.5 each side has four segments. {3.5,
  // 4} is the midpoint of the river's first segment from {2, 3} to {5, 5}. The last case starts
  // the river a tiny step away from the corner, not on it.
  const struct {
    double scale, spacing;
    std::pair<double, double> well, source;  // in tenths of the polygon's side
  } cases[] = {{100, 1000, {3, 7}, {2, 3}}, {100, 1000, {2, 3}, {2, 3}}, {100, 1000, {5, 5}, {2, 3}},
               {100, 1000, {3, 7}, {0, 0}}, {1, 2.5, {3, 7}, {2, 3}},    {1, 2.5, {2, 3}, {2, 3}},
               {1, 2.5, {5, 5}, {2, 3}},    {1, 2.5, {3, 7}, {0, 0}},    {100, 1000, {3.5, 4}, {2, 3}},
               {1, 2.5, {3.5, 4}, {2, 3}},  {1, 2.5, {3, 7}, {0.0005, 0.0003}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " well at " + std::to_string(c.well.first) + " " +
                 std::to_string(c.well.second) + " river from " + std::to_string(c.source.first));
    me2DMesh().Reset();
    Ring ring;
    for (const auto& [x, y] : kLeft) ring.push_back({x * c.scale, y * c.scale});
    coveragerec* coverage = MakeCoverage({ring}, {}, "map", c.spacing);
    // With a source of {0, 0} the river starts at a place where the ring already has its corner;
    // the other end is inside the polygon in each case.
    farcrec* river = builder.Arc(nodeAt(builder, c.source.first * c.scale, c.source.second * c.scale),
                                 builder.Node(8 * c.scale, 7 * c.scale));
    // The river has one vertex, so it bends at (5, 5) times the scale. A well of {5, 5} falls
    // exactly on it.
    river->vertices = new fvertexlink{builder.Point('v', 5 * c.scale, 5 * c.scale), nullptr, nullptr};
    builder.Point('p', c.well.first * c.scale, c.well.second * c.scale, 0.0);
    // The river and the well were added after MakeCoverage built the polygons and synced the
    // tables, so both steps are repeated before meshing.
    feBuildPolygonsFromArcs(true, coverage);
    fcGetCoverageAtts(coverage)->SyncWithCoverage(coverage);
    ASSERT_TRUE(feMapTo2DMesh(coverage, true));
    const meshrec& mesh = me2DMesh();
    std::set<int> ids;
    std::set<std::pair<double, double>> places;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
      EXPECT_TRUE(ids.insert(n->id).second) << "node id " << n->id << " twice";
      EXPECT_TRUE(places.insert({n->x, n->y}).second) << "two nodes at " << n->x << " " << n->y;
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(mesh.nodes.numNodes));
    // The guard keeps begin() and rbegin() from being dereferenced on an empty set.
    if (!ids.empty()) {
      // Distinct ids, as many as there are nodes, with 1 as the lowest and the node count as the
      // highest, leave no gap: three such ids can only be 1, 2 and 3.
      EXPECT_EQ(*ids.begin(), 1);
      EXPECT_EQ(*ids.rbegin(), mesh.nodes.numNodes);
    }
    // A well on the river's end, vertex or segment must share that place's node instead of adding
    // a second one.
    EXPECT_EQ(NodesAt(c.well.first * c.scale, c.well.second * c.scale), 1);
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      EXPECT_FALSE(e->nodes[0] == e->nodes[1] || e->nodes[1] == e->nodes[2] || e->nodes[0] == e->nodes[2])
          << "element " << e->id << " repeats a node";
      EXPECT_FALSE(elIsIllFormed(e)) << "element " << e->id;
    }
    // Saved and reopened, the mesh keeps every node and element.
    const MeshShape meshed = shapeOf2DMesh();
    ui.messages.clear();
    ASSERT_TRUE(saveAndReopen2DMesh(
        (std::filesystem::temp_directory_path() / ("zelt-interior-arc-" + std::to_string(::getpid()) + ".kvj")).string()));
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    EXPECT_EQ(shapeOf2DMesh(), meshed);
  }
}

TEST_F(MapConversionsTest, MapToTinConvertsEachCoverageAndPutsTheUserMeshBack) {
  MakeCoverage({kRight}, {}, "user");
  ASSERT_TRUE(feMapTo2DMesh(nullptr, true));
  const int userElements = me2DMesh().elements.count;
  const noderec* userFirst = me2DMesh().nodes.first.get();
  std::vector<int> converted;  // the elements the converter saw, one entry per TIN
  // The converter reads the global 2D mesh during the command, when that mesh holds the coverage
  // being converted and not the user's.
  feSetMeshToTinConverter([&converted] { converted.push_back(me2DMesh().elements.count); });

  coveragerec* empty = MakeCoverage({}, {}, "empty");
  coveragerec* partial = MakeCoverage({kLeft, kRight}, {}, "partial");
  coveragerec* whole = MakeCoverage({kLeft}, {}, "whole");
  // One of the two polygons is selected here, which brings up the question about selected
  // polygons. In the other coverage the whole set is selected, and no question is expected.
  Polygons(partial)[0]->selected = 1;
  for (fpolyrec* p : Polygons(whole)) p->selected = 1, p->props.meshType = 1, p->props.factor = 4.0;
  feSetActiveCoverage(whole, false);
  // Answers are queued in the order the boxes appear: the empty coverage comes first in the item
  // list, then the partial selection.
  ui.queueAnswer(IDOK);  // the error about the coverage without polygons
  ui.queueAnswer(IDYES);
  std::vector<ETreeItem*> items{empty->treeItem, partial->treeItem, ptGetMapRoot(), whole->treeItem};
  EXPECT_TRUE(feMapToTin(items));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"There are no map polygons to convert in coverage empty.",
                                               "Create TIN from only the selected polygons?"}));
  // Four items give two TINs: the empty coverage is refused and the map root adds none. The
  // command still returns true.
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_GT(converted[0], 0);
  EXPECT_GT(converted[1], 0);
  EXPECT_EQ(feGetActiveCoverage(), whole);
  // The user's mesh must be back with the same node record at its head, not a copy or a new
  // meshing of it.
  EXPECT_EQ(me2DMesh().elements.count, userElements);
  EXPECT_EQ(me2DMesh().nodes.first.get(), userFirst);
  for (coveragerec* coverage : {partial, whole})
    for (const fpolyrec* p : Polygons(coverage)) {
      // Both coverages end with paving defaults and no selection, including the one that started
      // with type 1, factor 4.0 and its polygons selected.
      EXPECT_EQ(p->props.meshType, 3);
      EXPECT_EQ(p->props.factor, 1.0);
      EXPECT_EQ(p->selected, 0);
    }
}

}  // namespace
