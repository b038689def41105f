// Objects moved between coordinate systems: every point of each kind (coverages too) follows a local
// translation, a geographic TIN lands in UTM, an impossible conversion leaves objects untouched with
// one message, the nodes of the meshes, grids and grid frame move their one object, and the extents
// handed to the coordinate dialogs cover every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/TransformTargets.h"
#include "core/geometry/TriList.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"
#include "support/Flat2DGrid.h"
#include "support/SmallTins.h"
#include "support/SquareMesh.h"
#include "support/SubdomainMeshes.h"

namespace {

// Kinds from CS_GEOGRAPHIC to CS_GEOGRAPHIC_HPGN, both included, are measured in degrees and the
// others in metres; this relies on the geographic constants being numbered in one run. Heights are
// in metres for every kind.
ECoordinateSystem makeSystem(int kind, int ellipse = CS_CLARKE_1866) {
  ECoordinateSystem system;
  system.horizDatum = kind;
  system.ellipse = ellipse;
  system.horizUnits = kind >= CS_GEOGRAPHIC && kind <= CS_GEOGRAPHIC_HPGN ? CS_DEGREES : CS_METERS;
  system.vertUnits = CS_METERS;
  return system;
}

// Builds one small object of each kind with coordinates known in advance. The objects belong to
// the program's global lists, not to the fixture, so the tests hold plain pointers and reset()
// clears the lists.
class ObjectConversionTest : public ::testing::Test {
 protected:
  // Reset before as well as after, so that a test neither inherits objects or a translation nor
  // leaves any behind.
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    tnResetTinModule();
    bhDeleteAllBoreholes();
    soDeleteAllSolids();
    scResetScatterModule();
    feDeleteAllCoverages(&feCoverageList);
    fcDeleteAllCoverageAtts();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daDelete2DGridData();
    daDelete3DGridData(0);
    csResetCoordState();
  }

  // One triangle, whose vertices are numbered from 1. The heights 1, 2 and 3 differ so that a
  // mixed-up vertex would show.
  tinrec* tin() { return makeSmallTin("t", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}}); }
  boreholerec* borehole() {
    boreholerec* made = nullptr;
    bhNewBorehole(bhGetBoreholeList(), made, false, nullptr, nullptr, false);
    bhAddContact(made, 5, 5, 10, 1, 1, 0);
    bhAddContact(made, 5, 5, 0, 1, 1, 0);
    // Sorting comes before the end points, which are taken from the contacts: the top at z 10 and
    // the bottom at z 0.
    bhSortContacts(made);
    bhSetEndPoints(made);
    made->samplePoints = {{5, 5, 8}, {5, 5, 2}};
    return made;
  }
  // The four corners of a tetrahedron. The triangles are only counted, not filled in, since the
  // tests look at points and extents.
  solidrec* solid() {
    solidrec* made = soNewSolid(false, "", "", nullptr);
    trilistrec* list = soInitTriList();
    list->points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    list->triangles.resize(4);
    list->numPoints = 4;
    list->numTriangles = 4;
    soSetSolidTriList(made, list);
    // The extents are worked out from the list, so this follows soSetSolidTriList.
    soUpdateSolidMeasures(made);
    return made;
  }
  // The centre lies midway between the two points, at (1, 0.5, 8), and the same two points serve
  // the 2D and the 3D kind.
  scatterrec* scatter(int kind) {
    scatterrec* set = scNewScatteredDataSet(scGetScatterList(kind), kind);
    for (Point3d p : {Point3d{-4, 3, 7}, Point3d{6, -2, 9}}) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
    }
    scComputeScatterSetCenter(set);
    return set;
  }
  coveragerec* coverage() {
    coveragerec* made = nullptr;
    feNewFeatureCoverage(&made, &feCoverageList, false, nullptr);
    fcNewCoverageAtts(made);
    fpointrec* p = nullptr;
    // One point of each type. The 'v' point sets the extremes x 4 and y -6, so the coverage's
    // extents are right just when that point is counted as well.
    for (auto [type, at] : {std::pair{'p', Point3d{2, 2, 1}}, {'n', Point3d{0, 0, 0}}, {'v', Point3d{4, -6, 2}}}) {
      feNewFeaturePoint(made, &p, static_cast<unsigned char>(type), &at);
    }
    return made;
  }
  // Keeps the messages the conversion would show, so that the tests can count them and read their
  // text.
  RecordingUserInterface ui;
};

TEST_F(ObjectConversionTest, ATranslationMovesEveryPointOfEveryKind) {
  TransformTargets targets;
  targets.tins = {tin()};
  targets.boreholes = {borehole()};
  targets.solids = {solid()};
  targets.scatterSets = {scatter(SCATTER_KIND_2D), scatter(SCATTER_KIND_3D)};
  targets.coverages = {coverage()};
  const Point3d shift{100, -50, 3};
  csLocalTransform.tx = shift.x, csLocalTransform.ty = shift.y, csLocalTransform.tz = shift.z;
  csApplyLocalOp(CS_TRANSLATE, 0, shift.x, shift.y, shift.z, 0, 0);

  const ECoordinateSystem local = makeSystem(CS_LOCAL);
  // Both systems are the same local one, so any movement comes from the translation alone.
  ASSERT_TRUE(ptConvertTargets(targets, local, local));
  EXPECT_TRUE(ui.messages.empty());

  // Compares a point with its starting place plus the shift, within 1e-9 for the rounding of the
  // sums.
  auto expectMoved = [&](const Point3d& moved, Point3d original, const char* what) {
    EXPECT_NEAR(moved.x, original.x + shift.x, 1e-9) << what;
    EXPECT_NEAR(moved.y, original.y + shift.y, 1e-9) << what;
    EXPECT_NEAR(moved.z, original.z + shift.z, 1e-9) << what;
  };
  const vertexrec* v = targets.tins[0]->vertices.head;
  expectMoved({v->x, v->y, v->z}, {0, 0, 1}, "first TIN vertex");
  v = targets.tins[0]->vertices.tail;
  expectMoved({v->x, v->y, v->z}, {0, 10, 3}, "last TIN vertex");

  const boreholerec* b = targets.boreholes[0];
  expectMoved(b->top, {5, 5, 10}, "borehole top");
  expectMoved(b->bottom, {5, 5, 0}, "borehole bottom");
  // The borehole has two contacts, so the one below the first is the last.
  expectMoved({b->contacts->below->x, b->contacts->below->y, b->contacts->below->z}, {5, 5, 0}, "last contact");
  expectMoved(b->samplePoints[1], {5, 5, 2}, "last sample point");

  solidrec* s = targets.solids[0];
  expectMoved(soGetSolidTriList(s)->points[3], {0, 0, 1}, "solid point");
  // The extents are stored apart from the points and must have been brought up to date by the
  // conversion.
  expectMoved(soGetSolidMin(s), {0, 0, 0}, "solid extents");
  EXPECT_TRUE(s->triangles.FileName().empty()) << "the moved list is stored anew";

  for (const scatterrec* set : targets.scatterSets) {
    const vertexrec* p = set->points.tail;
    expectMoved({p->x, p->y, p->z}, {6, -2, 9}, "scatter point");
    expectMoved(set->center, {1, 0.5, 8}, "scatter centre");
  }
  // The value has to follow the moved height: 9 + 3 = 12.
  EXPECT_FLOAT_EQ(targets.scatterSets[0]->points.tail->scalarValue, 12.0f) << "a 2D point's value is its z";

  // The smallest starting x is 0, so every moved point lies at 100 or beyond.
  for (const fpointlist* list : {&targets.coverages[0]->points, &targets.coverages[0]->nodes})
    for (const fpointrec* p = list->head; p; p = p->next) EXPECT_GT(p->x, 99.0) << "every feature point and node";
  Point3d min, max;
  ASSERT_TRUE(targets.coverages[0]->GetExtents(min, max));
  expectMoved(min, {0, -6, 0}, "coverage minimum");
  expectMoved(max, {4, 2, 2}, "coverage maximum");
}

// A hidden subdomain's nodes wait in its store: the conversion moves them too, and the subdomain stays
// hidden, as does a mesh whose every subdomain is hidden.
TEST_F(ObjectConversionTest, TheNodesOfHiddenSubdomainsMoveWithTheMesh) {
  csLocalTransform.tx = 100;
  csApplyLocalOp(CS_TRANSLATE, 0, 100, 0, 0, 0, 0);
  const ECoordinateSystem local = makeSystem(CS_LOCAL);
  for (const bool bothHidden : {false, true}) {
    SCOPED_TRACE(bothHidden ? "every subdomain hidden" : "one subdomain hidden");
    // The mesh is built anew in each pass; nodes moved by the first pass would meet the limit of
    // 100 even if the second moved nothing.
    daDelete2DMeshData();
    meshrec& mesh = me2DMesh();
    buildTwoSquares(mesh, "left", "right");
    // Both subdomains are shown first, so that the hiding below starts from a known state.
    for (int i = 0; i < 2; ++i) mesh.subdomains->Show(i, &mesh);
    mesh.HideSubdomain(0);
    if (bothHidden) mesh.HideSubdomain(1);
    TransformTargets targets;
    targets.mesh2D = true;
    ASSERT_TRUE(ptConvertTargets(targets, local, local));
    std::vector<bool> shown;
    mesh.GetSubdomainVisibility(shown);
    EXPECT_EQ(shown, (std::vector<bool>{false, !bothHidden}));
    // Hidden nodes are not in the mesh's list, so both subdomains are shown before the nodes are
    // counted and looked at. ShowSubdomain brings them back from the store, where they must have
    // been moved too.
    mesh.ShowSubdomain(0);
    mesh.ShowSubdomain(1);
    // Two squares with a common side have 4 + 4 - 2 = 6 nodes.
    ASSERT_EQ(mesh.nodes.numNodes, 6);
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) EXPECT_GE(n->x, 100.0) << n->id;
  }
}

TEST_F(ObjectConversionTest, AGeographicTinLandsInItsUtmZone) {
  tinrec* t = makeSmallTin("geo", {{-93, 45, 300}, {-92, 45, 310}, {-93, 46, 320}}, {{1, 2, 3}});
  ECoordinateSystem utm = makeSystem(CS_UTM);
  // The index counts from 0, so 14 is zone 15, which spans 96 to 90 degrees west.
  utm.setUtmZoneIndex(14);

  ASSERT_TRUE(gnConvertTinCoordinates(*t, makeSystem(CS_GEOGRAPHIC), utm, false));
  const vertexrec* onMeridian = t->vertices.head;
  // UTM gives the central meridian of a zone the easting 500000, so this value is known without a
  // conversion.
  EXPECT_NEAR(onMeridian->x, 500000.0, 1e-3) << "-93 is zone 15's central meridian";
  // A wide tolerance: it catches a wrong zone, unit or axis, not small differences between
  // ellipses.
  EXPECT_NEAR(onMeridian->y, 4984000.0, 2000.0);
  EXPECT_EQ(onMeridian->z, 300.0);
  EXPECT_GT(onMeridian->next->x, 500000.0) << "east of the meridian";
  EXPECT_GT(t->vertices.tail->y, onMeridian->y) << "north of the first vertex";
}

// An impossible conversion must not flood the user with one message per point, nor half move an
// object: the first point's refusal ends the object.
TEST_F(ObjectConversionTest, ARefusedConversionLeavesTheObjectsAsTheyWere) {
  TransformTargets targets;
  targets.tins = {tin()};
  targets.boreholes = {borehole()};
  const ECoordinateSystem nad27 = makeSystem(CS_GEOGRAPHIC_NAD27);
  const ECoordinateSystem wgs = makeSystem(CS_UTM, 31);

  EXPECT_FALSE(ptConvertTargets(targets, nad27, wgs));
  // The TIN alone has three points, so a message for each point would already give three.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unable to convert between NAD and non-NAD systems.");
  EXPECT_EQ(targets.tins[0]->vertices.head->x, 0.0);
  EXPECT_EQ(targets.boreholes[0]->top.z, 10.0) << "the run stopped before the boreholes";
  // The run above never reached the borehole, so it is converted by itself here to see that a
  // refusal leaves its sample points in place too.
  EXPECT_FALSE(gnConvertBoreholeCoordinates(*targets.boreholes[0], nad27, wgs));
  EXPECT_EQ(targets.boreholes[0]->samplePoints[0].z, 8.0);
}

// A scatter set's node, which (as the program's) carries the set's datasets as its object.
class ScatterNode : public ETreeItemKVX {
 public:
  // Links the set to the node, and the destructor undoes it, so the set is never left pointing at
  // a dead node. The set must outlive the node.
  ScatterNode(int kind, scatterrec* set) : ETreeItemKVX(kind), set_(set) { set->treeItem = this; }
  ~ScatterNode() override { set_->treeItem = nullptr; }
  // Does nothing: the set belongs to its scatter list and is removed by the fixture's reset.
  void DeleteObject() override {}
  ETreeItem* Duplicate(ETreeItem*) override { return nullptr; }
  // Gives the address of the datasets and not of the set, so whoever takes this object for a
  // scatterrec would read the wrong memory.
  void* GetObject() const override { return &set_->points.scalars; }

 private:
  scatterrec* set_;
};

TEST_F(ObjectConversionTest, TheNodesOfScatterSetsGiveTheirSets) {
  const struct {
    int treeKind, scatterKind;
  } cases[] = {{TI_SCAT2D, SCATTER_KIND_2D}, {TI_SCAT3D, SCATTER_KIND_3D}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.treeKind);
    // A second set of the same kind, made first and with a node of its own. Code that took the
    // first set of the list, or all of them, would fail the comparison.
    scatterrec* other = scatter(c.scatterKind);
    scatterrec* set = scatter(c.scatterKind);
    ScatterNode node(c.treeKind, set), otherNode(c.treeKind, other);
    const TransformTargets targets = ptCollectTransformTargets({&node});
    EXPECT_EQ(targets.scatterSets, std::vector<scatterrec*>{set});
  }
}

// Transform... on the root of a mesh or grid kind moves the project's one object of that kind, and on
// the grid frame's node the frame; the others stay where they were. The wizard is given that object's
// plan.
TEST_F(ObjectConversionTest, AMeshGridOrFrameNodeMovesItsObjectAlone) {
  makeSquare2DMesh(0, 10);
  noderec* node3D = noNewListNode(&me3DMesh().nodes, true, true);
  // With a single node the 3D mesh's plan shrinks to a point: x from 4 to 4 and y from 6 to 6.
  node3D->id = 1, node3D->x = 4, node3D->y = 6;
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 30));
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 2));
  ETreeItemGridFrame frameNode;
  gridframerec& frame = *frameNode.Frame();
  // The frame's plan runs from its origin over its dimensions: x from 50 to 55 and y from 60 to
  // 68.
  frame.origin = {50, 60, 0}, frame.dimensions = {5, 8, 1};
  // x reads the object's current position at each call. The frame's item is null because its node
  // must exist before the table, whose lambda refers to the frame; the loop below then uses
  // frameNode.
  const struct {
    const char* node;
    std::unique_ptr<ETreeItem> item;
    std::function<double()> x;
    PlanExtents plan;
  } cases[] = {
      {"2D mesh", std::make_unique<ETreeItem2dMeshRoot>(), [] { return me2DMesh().nodes.first->x; }, {0, 10, 0, 10}},
      {"3D mesh", std::make_unique<ETreeItem3dMeshRoot>(), [node3D] { return node3D->x; }, {4, 4, 6, 6}},
      {"2D grid", std::make_unique<ETreeItem2dGridRoot>(), [] { return ge2DGrid().originX; }, {0, 20, 0, 30}},
      {"3D grid", std::make_unique<ETreeItem3dGridRoot>(), [] { return ge3DGrid().originX; }, {0, 2, 0, 2}},
      {"grid frame", nullptr, [&frame] { return frame.origin.x; }, {50, 55, 60, 68}},
  };
  csLocalTransform.tx = 100;
  csApplyLocalOp(CS_TRANSLATE, 0, 100, 0, 0, 0, 0);
  const ECoordinateSystem local = makeSystem(CS_LOCAL);
  // Taken by reference, because the check at the end tells the moved case from the others by its
  // address.
  for (const auto& moved : cases) {
    SCOPED_TRACE(moved.node);
    std::vector<double> before;
    // Measured anew in each pass, since the objects of earlier passes stay where they were moved.
    for (const auto& c : cases) before.push_back(c.x());
    const TransformTargets targets = ptCollectTransformTargets({moved.item ? moved.item.get() : &frameNode});
    PlanExtents plan;
    // The extents are asked for before this case's object moves, so they can be compared with the
    // plan in the table.
    ASSERT_TRUE(ptGetTargetsExtents(targets, plan));
    EXPECT_NEAR(plan.xmin, moved.plan.xmin, 1e-9);
    EXPECT_NEAR(plan.xmax, moved.plan.xmax, 1e-9);
    EXPECT_NEAR(plan.ymin, moved.plan.ymin, 1e-9);
    EXPECT_NEAR(plan.ymax, moved.plan.ymax, 1e-9);
    ASSERT_TRUE(ptConvertTargets(targets, local, local));
    // Looks at all the objects after each conversion: the chosen one must be 100 further on and
    // the rest unchanged.
    for (std::size_t k = 0; k < std::size(cases); ++k)
      EXPECT_NEAR(cases[k].x(), before[k] + (&cases[k] == &moved ? 100.0 : 0.0), 1e-9) << cases[k].node;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ObjectConversionTest, TheExtentsCoverEveryKind) {
  TransformTargets targets;
  PlanExtents extents;
  // Without a target there is no box to give, and the result says so.
  EXPECT_FALSE(ptGetTargetsExtents(targets, extents)) << "nothing to measure";
  targets.tins = {tin()};
  targets.solids = {solid()};
  targets.scatterSets = {scatter(SCATTER_KIND_3D)};
  targets.coverages = {coverage()};
  ASSERT_TRUE(ptGetTargetsExtents(targets, extents));
  // The limits come from different kinds: x -4 from the scatter set and 10 from the TIN, whose
  // third vertex also gives y 10.
  EXPECT_EQ(extents.xmin, -4.0);
  EXPECT_EQ(extents.xmax, 10.0);
  EXPECT_EQ(extents.ymin, -6.0) << "the coverage's vertex";
  EXPECT_EQ(extents.ymax, 10.0);
}

}  // namespace
