// The coverage's Map To commands: polygon materials onto the visible 3D and 2D mesh elements and arc
// elevations onto the 2D mesh nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "data/materials/MaterialZones.h"
#include "models/femwater/coveragemapto/CoverageMapTo.h"
#include "models/femwater/meshlookups/MeshMappingFixture.h"

namespace {

class CoverageMapTo : public MeshMappingFixture {
 protected:
  // A coverage whose polygons can hold a material. The table must be rebuilt after the areal type
  // is set, because only then does the "Material" column that zone() fills exist.
  coveragerec* materials() {
    coveragerec* c = coverage(washModel(), "2D", {});
    atts(c).SetArealTypes({"Meshing options"});
    atts(c).RebuildTables();
    return c;
  }
  fpolyrec* zone(coveragerec* c, double x0, double y0, double x1, double y1, int material) {
    fpolyrec* p = box(c, x0, y0, x1, y1, "zone", "Name");
    integer(c, FK_POLYGON, p->id, "Material", material);
    return p;
  }
  // Sorting makes the result independent of the order of the zone list. Duplicates stay in, so a
  // material with two zones would fail the comparison.
  static std::vector<int> zones(const meshrec& mesh) {
    std::vector<int> ids;
    for (const materialzone* z = mesh.materialZones.get(); z; z = z->next.get()) ids.push_back(z->id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST_F(CoverageMapTo, TheLaterPolygonWinsAndHiddenElementsKeepTheirMaterial) {
  grid3D(4, {0, 1});  // a 4 x 4 layer of hexahedra; the row along y = 0 is read
  meshrec& mesh = me3DMesh();
  coveragerec* c = materials();
  zone(c, -1, -1, 2.5, 5, 3);  // cells 0, 1, 2
  zone(c, 1.5, -1, 5, 5, 5);   // cells 2, 3: 5 over 3 in cell 2
  // Hides the last column, the one whose centroids lie beyond x = 3. The cast is needed because ~
  // widens the flag to int.
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->centroid.x > 3.0) e->flags &= static_cast<unsigned char>(~ELEMENT_SHOWN);
  fmMapToVisible3DElements(c);
  EXPECT_TRUE(warnings().empty());
  std::map<int, int> byX;
  // Truncating the centroid's x gives the column number, 0 to 3. Elements of one column overwrite
  // each other in the map, which loses nothing here because both polygons span y from -1 to 5.
  for (const elementrec* e = mesh.elements.head; e; e = e->next) byX[static_cast<int>(e->centroid.x)] = e->material;
  EXPECT_EQ(byX, (std::map<int, int>{{0, 3}, {1, 3}, {2, 5}, {3, 1}})) << "the hidden column keeps material 1";
  // Material 1 is absent although the hidden column still carries it: the zones expected here are
  // those of the shown elements.
  EXPECT_EQ(zones(mesh), (std::vector<int>{3, 5}));
}

// Each step removes just the obstacle that caused the previous warning, so the next check in line
// is the one that speaks: no mesh, no polygons, no materials, nothing visible.
TEST_F(CoverageMapTo, TheChecksWarnInOrderAndChangeNothing) {
  const std::string tail = " this command. Aborting.";
  coveragerec* c = coverage(washModel(), "2D", {});
  fmMapToVisible3DElements(c);
  fmMapToVisible2DElements(c);
  grid3D(1, {0, 1});
  fmMapToVisible3DElements(c);
  fpolyrec* p = box(c, -1, -1, 2, 2, "zone", "Name");
  fmMapToVisible3DElements(c);  // the polygons have no "Material"
  // The polygon already exists; rebuilding the tables with the areal type gives it the "Material"
  // column, so the value can be set next.
  atts(c).SetArealTypes({"Meshing options"});
  atts(c).RebuildTables();
  integer(c, FK_POLYGON, p->id, "Material", 4);
  // Assigning the active flag alone drops the shown flag, which leaves the single element
  // invisible.
  me3DMesh().elements.head->flags = ELEMENT_ACTIVE;
  fmMapToVisible3DElements(c);
  EXPECT_EQ(warnings(), (std::vector<std::string>{
                            "You must have 3D mesh elements to execute this command. Aborting.",
                            "You must have 2D mesh elements to execute this command. Aborting.",
                            "You must have polygons defined in the coverage to execute" + tail,
                            "You must have materials assigned to the polygons in the coverage to execute" + tail,
                            "At least one 3D mesh element must be visible to execute" + tail,
                        }));
  // The polygon with material 4 lies over the element, so a mapping that ran in spite of the
  // warning would show up here.
  EXPECT_EQ(me3DMesh().elements.head->material, 1);
}

TEST_F(CoverageMapTo, The2DMeshTakesTheMaterialsAndItsZonesAreMadeAgain) {
  grid2D(me2DMesh(), 3);
  coveragerec* c = materials();
  zone(c, -1, -1, 1, 3, 7);
  fmMapToVisible2DElements(c);
  int seven = 0;
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) seven += e->material == 7 ? 1 : 0;
  // The polygon reaches only to x = 1, so four elements change and the others keep material 1.
  // That is why both 1 and 7 have a zone afterwards.
  EXPECT_EQ(seven, 4);
  EXPECT_EQ(zones(me2DMesh()), (std::vector<int>{1, 7}));
}

TEST_F(CoverageMapTo, NodesOnAnArcTakeItsElevationThere) {
  grid2D(me2DMesh(), 3);
  coveragerec* c = coverage(washModel(), "2D", {"Source/Sink"});
  farcrec* a = arc(c, {{0, 0}, {2, 0}}, "NONE");
  // The elevation runs linearly along the arc. At x = 1, halfway along its length of 2, it is 100
  // + 0.5 * (200 - 100) = 150.
  a->startNode->z = 100.0;
  a->endNode->z = 200.0;
  fmMapTo2DMeshElevations(c);
  EXPECT_NE(meshNode(me2DMesh(), 1, 0, 150.0), nullptr) << "the middle node";
  EXPECT_NE(meshNode(me2DMesh(), 0, 0, 100.0), nullptr);
  EXPECT_NE(meshNode(me2DMesh(), 2, 0, 200.0), nullptr);
  EXPECT_NE(meshNode(me2DMesh(), 1, 1, 0.0), nullptr) << "a node off the arc keeps its z";
}

}  // namespace
