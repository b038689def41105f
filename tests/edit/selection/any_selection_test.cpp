// Whether anything is selected (it enables Unselect All): each kind alone answers yes, and unselecting
// all answers no again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "edit/selection/AnySelection.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/VertexStrings.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"

namespace {

// The selections are shared by the whole process, so the fixture connects the TIN selections to
// the TIN store before each test and clears every kind afterwards.
class AnySelectionTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
  }
  void TearDown() override {
    // Selections are emptied first, while the TINs, solids and mesh they refer to still exist.
    seUnselectAll(true);
    meSet1DMesh(nullptr);
    soDeleteAllSolids();
    TinTest::TearDown();
    // The link goes last, so the base teardown still runs with it in place.
    tnSetSelectionLink(nullptr);
  }
};

// Two nodes and the element between them.
void makeOneElement1DMesh() {
  // Segments name their nodes by index from zero, so (0, 1) joins the two points just added. The
  // store takes ownership, and a later call puts a new mesh in place of the earlier one.
  auto mesh = std::make_unique<E1DMesh>();
  mesh->AddPoint(0, 0, 0);
  mesh->AddPoint(10, 0, 0);
  mesh->AddSegment(0, 1);
  meSet1DMesh(std::move(mesh));
}

TEST_F(AnySelectionTest, EachKindAloneIsSomethingSelected) {
  struct Case {
    const char* what;
    // Selecting is deferred to a function so that each kind is selected only when its turn comes,
    // after the previous one has been cleared.
    std::function<void()> select;
  };
  // The TIN, solid and 1D mesh cases build the object they select. The feature and drawing cases
  // need only an id, and the 2D and 3D node strings only an empty entry, because the answer
  // depends on something being listed and not on what it holds.
  const Case cases[] = {
      {"a TIN", [] { seInsertTinIntoSelectedTins(tnNewTin(false, nullptr, "t"), true, false); }},
      {"a TIN vertex",
       [] {
         tinrec* tin = tnNewTin(false, nullptr, "v");
         seInsertVertexIntoSelectedVertices(addVertices(*tin, {{0, 0, 0}})[0], SE_MAY_UNSELECT);
       }},
      {"a TIN triangle",
       [] {
         tinrec* tin = tnNewTin(false, nullptr, "r");
         std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
         seInsertTriangleIntoSelectedTriangles(addTriangle(tin->triangles, v[0], v[1], v[2]), SE_MAY_UNSELECT);
       }},
      {"a solid", [] { seInsertSolidIntoSelectedSolids(soNewSolid(false, "", "", nullptr), false); }},
      {"a feature arc", [] { seToggleFeatureArc(4, false); }},
      {"a feature arc's vertex", [] { seToggleFeaturePoint(seFeatureKind::Vertex, 3); }},
      {"a vertex string",
       [] {
         tinrec* tin = tnNewTin(false, nullptr, "s");
         seAddSelectedVertexString(addVertices(*tin, {{0, 0, 0}, {1, 0, 0}}));
       }},
      {"a 2D mesh node string", [] { meGet2DNodeStrings().push_back({}); }},
      {"a 3D mesh node string", [] { meGet3DNodeStrings().push_back({}); }},
      {"a 1D mesh node",
       [] {
         // Node 1 is the second of the two nodes.
         makeOneElement1DMesh();
         seSelect1DMeshNode(1);
       }},
      {"a 1D mesh element",
       [] {
         // The mesh is built again here, so this case does not depend on the one before; its
         // single element has index 0.
         makeOneElement1DMesh();
         seSelect1DMeshElement(0, false);
       }},
      {"a feature polygon", [] { seToggleFeaturePoly(2, false); }},
      {"a drawing text", [] { seSelectedDrawingObjects(seDrawingKind::Text).Add(7); }},
  };
  // Nothing may be selected at the start, or the first case would pass without selecting anything.
  EXPECT_FALSE(seAnythingSelected());
  for (const Case& c : cases) {
    c.select();
    EXPECT_TRUE(seAnythingSelected()) << c.what;
    // Clearing inside the loop keeps the cases apart: a kind left selected would make the next one
    // answer yes by itself.
    seUnselectAll(true);
    EXPECT_FALSE(seAnythingSelected()) << "after " << c.what;
  }
  // Polygon 0 is the universal polygon, so toggling it must change nothing, unlike polygon 2
  // above.
  seToggleFeaturePoly(0, false);
  EXPECT_FALSE(seAnythingSelected()) << "the universal polygon is never selected";
}

}  // namespace
