// Iso-surfaces of the 3D grid and the 3D mesh: where the crossings lie, that neighbours share them
// (no cracks), how the triangles face, and the records and values around them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "../grid/GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "data/GridNodes.h"
#include "data/NodeList.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/IsoSurfaceDrawing.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/iso/IsoToXSection.h"
#include "geom/iso/IsoVolumes.h"
#include "geom/iso/MeshIsoSurfaces.h"
#include "geom/iso/PlaneSections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/records/XSection.h"

namespace {

// How often each undirected triangle edge (by point indices) is used.
std::map<std::pair<int, int>, int> edgeUses(const trilistrec& s) {
  std::map<std::pair<int, int>, int> uses;
  for (int n = 0; n < s.numTriangles; ++n) {
    const trianglerec& t = s.triangles[n];
    for (int e = 0; e < 3; ++e) {
      int a = t.corner[e], b = t.corner[(e + 1) % 3];
      if (a > b) std::swap(a, b);
      ++uses[{a, b}];
    }
  }
  return uses;
}

class GridIsoSurfaceTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    isExchangeIsoSurfaceOptions(2);
    gd3DGridDisp.isosurfaces.SetOn(1);
  }
  void TearDown() override {
    isFreeIsoSurfaces();
    GridFixture::TearDown();
  }

  // A grid of n^3 cells of size 10 whose node values are field(location).
  void buildField(int n, const std::function<double(const Point3d&)>& field, int iAxis = -2, int jAxis = 1,
                  int kAxis = -3, int numbering = 0) {
    build3D(n, n, n, iAxis, jAxis, kAxis, numbering);
    gridrec& g = ge3DGrid();
    for (size_t id = 1; id <= g.nodes.size(); ++id) {
      Point3d p;
      geGet3DNodeLocation(&p, static_cast<int>(id));
      g.nodes[id - 1]->setScalar(static_cast<float>(field(p)));
    }
    ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  }

  // The node values as the grid's active dataset "z".
  static functionrec* activateNodeValues() {
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "z";
    steps.times = {0.0};
    steps.values.emplace_back();
    for (const gridnoderec* node : g.nodes) steps.values[0].push_back(node->scalar());
    functionrec* z = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    g.scalarData.SetActive(z);
    return z;
  }

  trilistrec* surfaceAt(double value) {
    isosurfacerec& r = *isIsoState.surfaces[0];
    r.value = value;
    r.rebuild = 1;
    isCreateGridIsoSurfaces();
    return r.surface;
  }
};

TEST_F(GridIsoSurfaceTest, PlaneOfALinearFieldIsClosedInsideTheGridAndFacesUpTheGradient) {
  buildField(3, [](const Point3d& p) { return p.x; });
  const trilistrec* s = surfaceAt(15.0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(isIsoState.source, kIsoFromGrid);
  for (const Point3d& p : s->points) EXPECT_NEAR(p.x, 15.0, 1e-9);
  // Every triangle edge is shared by two triangles except along the grid's outer faces: cells that
  // meet share the crossings of their common edges.
  for (const auto& [edge, uses] : edgeUses(*s)) {
    ASSERT_LE(uses, 2);
    if (uses == 2) continue;
    const Point3d& a = s->points[edge.first];
    const Point3d& b = s->points[edge.second];
    const auto onBoundary = [](double c) { return std::fabs(c) < 1e-9 || std::fabs(c - 30.0) < 1e-9; };
    EXPECT_TRUE((onBoundary(a.y) && onBoundary(b.y) && a.y == b.y) ||
                (onBoundary(a.z) && onBoundary(b.z) && a.z == b.z));
  }
  for (int n = 0; n < s->numTriangles; ++n) EXPECT_GT(s->normals[s->triangles[n].faceNormal].x, 0.99);
}

// Crossings are found by node and axis, not by a hash: every orientation and numbering of the grid,
// and a layer left out in the middle, must still give the plane whole and closed.
TEST_F(GridIsoSurfaceTest, AnObliquePlaneIsWholeAndClosedInEveryGridOrientation) {
  struct orientation {
    int iAxis, jAxis, kAxis, numbering;
  };
  const auto field = [](const Point3d& p) { return p.x + 2.0 * p.y + 3.0 * p.z; };
  for (const orientation& o : {orientation{-2, 1, -3, 0}, orientation{1, 2, 3, 1}, orientation{3, -1, 2, 0}}) {
    for (bool layerOut : {false, true}) {
      SCOPED_TRACE(testing::Message() << o.iAxis << o.jAxis << o.kAxis << " numbering " << o.numbering
                                      << (layerOut ? " middle layer inactive" : ""));
      buildField(4, field, o.iAxis, o.jAxis, o.kAxis, o.numbering);
      gridrec& g = ge3DGrid();
      if (layerOut) {
        g.BuildActiveCells(nullptr);
        for (gridcellrec* c : g.cells) g.SetCellActive(static_cast<int>(c->id()), c->k() != 2);
        elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
        geSet3DNodeActiveFlags();
      }
      const trilistrec* s = surfaceAt(125.0);  // no node holds it
      elSetCellActivityQuery(nullptr);
      ASSERT_NE(s, nullptr);
      for (const Point3d& p : s->points) EXPECT_NEAR(field(p), 125.0, 1e-9);
      for (int owner : s->elementIds)
        if (layerOut) {
          EXPECT_NE(g.cells[owner - 1]->k(), 2);
        }
      // Inside the grid each triangle edge is shared by two triangles; the rest lie on outer faces
      // or, with the layer out, on its two faces.
      const auto onFace = [&](double c) { return std::fabs(c - std::round(c / 10.0) * 10.0) < 1e-9; };
      for (const auto& [edge, uses] : edgeUses(*s)) {
        ASSERT_LE(uses, 2);
        if (uses == 2) continue;
        const Point3d& a = s->points[edge.first];
        const Point3d& b = s->points[edge.second];
        EXPECT_TRUE((onFace(a.x) && a.x == b.x) || (onFace(a.y) && a.y == b.y) || (onFace(a.z) && a.z == b.z));
      }
      isClearIsoSurfaces();
      daDelete3DGridData(0);
    }
  }
}

// Two surfaces become one grid section whose single layer holds both, sharing no points; the records
// are left empty, and with nothing built no section is made.
TEST_F(GridIsoSurfaceTest, DefineAsCrossSectionMovesTheSurfacesIntoOneNewGridSection) {
  buildField(3, [](const Point3d& p) { return p.z; });
  EXPECT_EQ(isiConvertIsoSurfaceToXSection(), nullptr);
  for (int n = 0; n < 2; ++n) {
    isIsoState.surfaces[n]->value = 10.0 + 10.0 * n;
    isIsoState.surfaces[n]->rebuild = 1;
  }
  isCreateGridIsoSurfaces();
  const int points = isIsoState.surfaces[0]->surface->numPoints + isIsoState.surfaces[1]->surface->numPoints;
  const int triangles = isIsoState.surfaces[0]->surface->numTriangles + isIsoState.surfaces[1]->surface->numTriangles;
  // Another dataset becomes active (node values x): the new section shows it, not the iso values.
  gridrec& g = ge3DGrid();
  EDataSetList::ScalarSteps steps;
  steps.name = "x";
  steps.times = {0.0};
  steps.values.emplace_back();
  for (int id = 1; id <= g.NumNodes(); ++id) {
    Point3d p;
    geGet3DNodeLocation(&p, id);
    g.nodes[id - 1]->setScalar(static_cast<float>(p.x));
    steps.values[0].push_back(g.nodes[id - 1]->scalar());
  }
  functionrec* x = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
  ASSERT_NE(x, nullptr);
  g.scalarData.SetActive(x);
  const int sectionsBefore = xsGetXSectionCount();
  xsectrec* section = isiConvertIsoSurfaceToXSection();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(xsGetXSectionCount(), sectionsBefore + 1);
  EXPECT_EQ(section->sourceKind, XSECT_GRID);
  ASSERT_NE(section->layers, nullptr);
  EXPECT_EQ(section->layers->next, nullptr);
  const trilistrec& list = *section->layers->sectionList;
  EXPECT_EQ(list.numPoints, points);
  EXPECT_EQ(list.numTriangles, triangles);
  EXPECT_NEAR(section->centre.z, 15.0, 1e-3) << "between the surfaces, each moved off the nodes a millionth";
  ASSERT_EQ(list.pointValues.size(), list.points.size());
  for (size_t v = 0; v < list.points.size(); ++v) EXPECT_NEAR(list.pointValues[v], list.points[v].x, 1e-6);
  EXPECT_FALSE(isAnyIsoSurfaceExists());
  EXPECT_EQ(isIsoState.surfaces[0]->value, kIsoUnset);
  xsDeleteXSection(section);
}

// The caps between the surfaces are filled by the colours of their values: the contour options of
// the iso-surfaces span the grid's active dataset, or the range the iso-surface options specify.
TEST_F(GridIsoSurfaceTest, TheCapsColourFillSpansTheDatasetOrTheSpecifiedRange) {
  buildField(3, [](const Point3d& p) { return p.z; });
  surfaceAt(15.0);
  ASSERT_NE(activateNodeValues(), nullptr);
  isInstallIsoSurfaceDisplay();
  constexpr int kIsoSlot = 8;
  const struct {
    const char* what;
    unsigned char specified;
    double low, high;
  } cases[] = {
      {"the active dataset's range", 0, 0.0, 30.0},
      {"the specified range", 1, 5.0, 20.0},
  };
  for (const auto& c : cases) {
    isIsoOptions.specifiedRange = c.specified;
    isIsoOptions.rangeMin = 5.0, isIsoOptions.rangeMax = 20.0;
    cnSelectContourOptions(kIsoSlot);
    const EContourOptions& options = cnGetCurrentContourOptions();
    EXPECT_DOUBLE_EQ(options.GetMinValue(), c.low) << c.what;
    EXPECT_DOUBLE_EQ(options.GetMaxValue(), c.high) << c.what;
    EXPECT_EQ(options.GetNumValues(kValuesInUse), 15) << c.what;
  }
  cnResetContourOptions();
}

// Drawn iso-surfaces bring in the contour legend even when no object draws contours; hidden ones, or a
// shown list that draws none (no active dataset to colour them by), do not.
TEST_F(GridIsoSurfaceTest, DrawnSurfacesRaiseTheIsoSurfaceLegend) {
  buildField(3, [](const Point3d& p) { return p.z; });
  surfaceAt(15.0);
  gridrec& g = ge3DGrid();
  g.visible = true;
  isInstallIsoSurfaceDisplay();
  const struct {
    unsigned char shown;
    bool dataset;
    unsigned char legend;
  } cases[] = {{1, false, 0}, {1, true, 1}, {0, true, 0}};
  for (const auto& c : cases) {
    if (c.dataset && !g.scalarData.GetActive(false)) activateNodeValues();
    gd3DGridDisp.isosurfaces.SetOn(c.shown);
    dpSetIsoLegendFlag(0);
    dpRunSceneSteps(dpSceneStep::IsoSurfaces, dpSceneStep::IsoSurfaces, 1, false);
    EXPECT_EQ(dpGetIsoLegendFlag(), c.legend) << "shown " << int(c.shown) << ", dataset " << c.dataset;
  }
  dpSetIsoLegendFlag(0);
}

// The iso-surfaces have a contour legend of their own only while some exist: shown but cleared, they
// leave the legend column to the contoured objects.
TEST_F(GridIsoSurfaceTest, TheIsoSurfacesContourLegendNeedsSurfaces) {
  buildField(3, [](const Point3d& p) { return p.z; });
  ASSERT_NE(activateNodeValues(), nullptr);
  isInstallIsoSurfaceDisplay();
  constexpr int kIsoSlot = 8;
  const struct {
    const char* what;
    bool surface;
    unsigned char shown;
    bool inLegend;
  } cases[] = {
      {"a surface shown", true, 1, true},
      {"a surface hidden", true, 0, false},
      {"shown, all cleared", false, 1, false},
  };
  for (const auto& c : cases) {
    if (c.surface)
      ASSERT_NE(surfaceAt(15.0), nullptr);
    else
      isClearIsoSurfaces();
    gd3DGridDisp.isosurfaces.SetOn(c.shown);
    ContourDataInfo info;
    ASSERT_TRUE(cnGetContourDataInfo(kIsoSlot, info)) << c.what;
    EXPECT_EQ(info.name, "z") << c.what;
    EXPECT_EQ(info.contoursOn, c.inLegend) << c.what;
  }
}

TEST_F(GridIsoSurfaceTest, APlaneSectionIsTheZeroSurfaceOfThePlaneFunction) {
  buildField(3, [](const Point3d& p) { return p.z; });
  trilistrec* section = isDefineGridCrossSection(1.0, 0.0, 0.0, -12.0, -1);
  ASSERT_NE(section, nullptr);
  for (const Point3d& p : section->points) EXPECT_NEAR(p.x, 12.0, 1e-9);
  EXPECT_NEAR(soTriListArea(section), 30.0 * 30.0, 1e-6);
  soFreeTriList(section);
}

TEST_F(GridIsoSurfaceTest, ANodeOnTheIsoValueIsRaisedByAMillionthOfTheRange) {
  buildField(3, [](const Point3d& p) { return p.x; });
  const trilistrec* s = surfaceAt(10.0);
  ASSERT_NE(s, nullptr);
  // The nodes at x = 10 now hold 10 + 30e-6: the crossings lie just before them, never on them.
  const double expected = 10.0 * 10.0 / (10.0 + 30e-6);
  for (const Point3d& p : s->points) EXPECT_NEAR(p.x, expected, 1e-9);
}

TEST_F(GridIsoSurfaceTest, NothingIsBuiltWhileHiddenOrWhenNoValueCrosses) {
  buildField(2, [](const Point3d& p) { return p.x; });
  EXPECT_EQ(surfaceAt(100.0), nullptr);
  gd3DGridDisp.isosurfaces.SetOn(0);
  EXPECT_EQ(surfaceAt(5.0), nullptr);
  EXPECT_EQ(isIsoState.surfaces[0]->rebuild, 1) << "a hidden display leaves the request for later";
}

TEST_F(GridIsoSurfaceTest, InactiveCellsContributeNothing) {
  buildField(3, [](const Point3d& p) { return p.z; });
  gridrec& g = ge3DGrid();
  g.BuildActiveCells(nullptr);
  for (int id = 1; id <= g.NumCells(); ++id) g.SetCellActive(id, id != 1);
  elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
  geSet3DNodeActiveFlags();
  const trilistrec* s = surfaceAt(15.0);
  elSetCellActivityQuery(nullptr);
  ASSERT_NE(s, nullptr);
  for (int owner : s->elementIds) EXPECT_NE(owner, 1);
}

TEST_F(GridIsoSurfaceTest, TheBandsOfALinearFieldAddUpToTheGridVolume) {
  buildField(3, [](const Point3d& p) { return p.z; });
  elSetGridCellCornerQuery(geGet3DCellCornerLocations);
  isomodulestate& s = isIsoState;
  s.surfaces[0]->value = 15.0;
  s.surfaces[1]->value = 25.0;
  s.surfaces[0]->rebuild = s.surfaces[1]->rebuild = 1;
  s.caps[1]->exists = s.caps[1]->rebuild = 1;  // "Fill Between" 15 and 25
  s.caps[1]->lower = 15.0;
  s.caps[1]->upper = 25.0;
  isCreateGridIsoSurfaces();
  ASSERT_NE(s.caps[1]->surface, nullptr);
  // The filled band's cap is the strip of the four side walls between the two values.
  EXPECT_NEAR(soTriListArea(s.caps[1]->surface), 4 * 30.0 * 10.0, 1e-6);
  bool partial = true;
  const double model = isModelVolume(kIsoModuleGrid, &partial);
  EXPECT_FALSE(partial);
  EXPECT_NEAR(model, 27000.0, 1e-6);
  EXPECT_NEAR(isComputeIsoSurfaceVolumes(), model, 1e-6);
  EXPECT_NEAR(s.bandVolumes[0], 15.0 * 900.0, 1e-6);
  EXPECT_NEAR(s.bandVolumes[1], 10.0 * 900.0, 1e-6);
  EXPECT_NEAR(s.bandVolumes[2], 5.0 * 900.0, 1e-6);
  elSetGridCellCornerQuery(nullptr);
}

TEST(IsoSurfaceRecords, DefaultValuesSplitTheRangeEvenly) {
  const auto values = isEvenlySpacedIsoValues(0.0, 8.0, 3);
  EXPECT_DOUBLE_EQ(values[0], 2.0);
  EXPECT_DOUBLE_EQ(values[1], 4.0);
  EXPECT_DOUBLE_EQ(values[2], 6.0);
  EXPECT_FALSE(isIsoValueSet(values[3]));
}

TEST(IsoSurfaceRecords, CopyMovesTheSurfacesAndClearEmptiesEveryRecord) {
  ASSERT_TRUE(isInitIsoSurface());
  isIsoState.surfaces[2]->value = 3.0;
  isIsoState.surfaces[2]->surface = soInitTriList();
  isIsoState.caps[4]->exists = 1;
  EXPECT_TRUE(inAnyIsoDisplayBuilt());
  IsoSurfaceArray keptSurfaces;
  IsoCapArray keptCaps;
  ASSERT_TRUE(isCopyIsoSurfaces(isIsoState.surfaces, isIsoState.caps, keptSurfaces, keptCaps));
  EXPECT_FALSE(inAnyIsoDisplayBuilt());
  EXPECT_NE(keptSurfaces[2]->surface, nullptr);
  EXPECT_EQ(keptSurfaces[2]->value, 3.0);
  EXPECT_EQ(keptCaps[4]->exists, 1);
  isClearIsoSurfaces();
  EXPECT_FALSE(isIsoValueSet(isIsoState.surfaces[2]->value));
  isFreeIsoSurfaces();
  EXPECT_EQ(isIsoState.allocated, 0);
}

class MeshIsoSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    me3DMesh().Reset();
    isExchangeIsoSurfaceOptions(2);
  }
  void TearDown() override {
    isiFreeEdgeTables();
    isiFreeNodeData();
    isFreeIsoSurfaces();
    me3DMesh().Reset();
  }

  noderec* node(double x, double y, double z) {
    noderec* n = noNewNode(&me3DMesh().nodes, true, false);
    n->x = x, n->y = y, n->z = z;
    n->value = static_cast<float>(x + 0.25 * y + 0.5 * z);
    return n;
  }

  void element(std::vector<noderec*> nodes) {
    elementrec* e = nullptr;
    elNewElement(&me3DMesh().elements, &e, 1, static_cast<int>(nodes.size()), -1);
    for (size_t k = 0; k < nodes.size(); ++k) e->nodes[k] = nodes[k];
    noAddElementToNodes(e);
  }

  RecordingUserInterface ui;
};

TEST_F(MeshIsoSurfaceTest, ASectionFromTheMeshShowsItsActiveDataset) {
  noderec* corners[4] = {node(0, 0, 0), node(2, 0, 0), node(0, 2, 0), node(0, 0, 2)};
  element({corners[0], corners[1], corners[2], corners[3]});
  meshrec& mesh = me3DMesh();
  ASSERT_TRUE(isiLoadMeshNodeData(mesh));
  ASSERT_TRUE(isiHashElementEdges(mesh, -1));
  ASSERT_TRUE(isiEstimateGradientsAtNodes(mesh));
  isIsoState.surfaces[0]->surface = isiIsoSurface(0.5);
  isiFreeEdgeTables();
  isiFreeNodeData();
  ASSERT_NE(isIsoState.surfaces[0]->surface, nullptr);
  isIsoState.source = kIsoFromMesh;
  // The active dataset is the node's y.
  EDataSetList::ScalarSteps steps;
  steps.name = "y";
  steps.times = {0.0};
  steps.values.emplace_back();
  for (noderec* n : corners) {
    n->value = static_cast<float>(n->y);
    steps.values[0].push_back(n->value);
  }
  functionrec* y = mesh.nodes.scalarDataSets.NewScalarDataSet(6, steps, nullptr, nullptr);
  ASSERT_NE(y, nullptr);
  mesh.nodes.scalarDataSets.SetActive(y);
  xsectrec* section = isiConvertIsoSurfaceToXSection();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->sourceKind, XSECT_MESH);
  const trilistrec& list = *section->layers->sectionList;
  ASSERT_EQ(list.pointValues.size(), list.points.size());
  for (size_t v = 0; v < list.points.size(); ++v) EXPECT_NEAR(list.pointValues[v], list.points[v].y, 1e-6);
  xsDeleteXSection(section);
}

TEST_F(MeshIsoSurfaceTest, APyramidAndATetrahedronShareTheCrossingsOfTheirCommonFace) {
  // Pyramid with base (0,0,0) (2,0,0) (2,2,0) (0,2,0) and apex (1,1,2); the tetrahedron sits on its
  // side face (2,0,0) (2,2,0) (1,1,2) with its fourth node at (4,1,1).
  noderec* b0 = node(0, 0, 0);
  noderec* b1 = node(2, 0, 0);
  noderec* b2 = node(2, 2, 0);
  noderec* b3 = node(0, 2, 0);
  noderec* apex = node(1, 1, 2);
  noderec* tip = node(4, 1, 1);
  element({b0, b1, b2, b3, apex});
  element({b1, b2, apex, tip});
  meshrec& mesh = me3DMesh();
  ASSERT_TRUE(isiLoadMeshNodeData(mesh));
  ASSERT_TRUE(isiHashElementEdges(mesh, -1));
  ASSERT_TRUE(isiEstimateGradientsAtNodes(mesh));
  trilistrec* s = isiIsoSurface(2.1);
  ASSERT_NE(s, nullptr);
  // The segment across the shared face (plane 2x + z = 4) is an edge of both elements' polygons.
  int sharedSegments = 0;
  for (const auto& [edge, uses] : edgeUses(*s)) {
    const Point3d& a = s->points[edge.first];
    const Point3d& b = s->points[edge.second];
    if (std::fabs(2 * a.x + a.z - 4) < 1e-9 && std::fabs(2 * b.x + b.z - 4) < 1e-9) {
      EXPECT_EQ(uses, 2);
      ++sharedSegments;
    }
  }
  EXPECT_EQ(sharedSegments, 1);
  for (const Point3d& g : isoBuild.gradients)
    EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.z));
  soFreeTriList(s);
}

TEST_F(MeshIsoSurfaceTest, AMeshWithoutElementsCannotBeCut) {
  node(0, 0, 0);
  EXPECT_EQ(isDefineMeshCrossSection(1.0, 0.0, 0.0, 0.0, -1), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Cannot cut cross section without any elements.");
}

TEST_F(MeshIsoSurfaceTest, AnElementOfSevenNodesStopsTheBuild) {
  std::vector<noderec*> nodes;
  for (int k = 0; k < 7; ++k) nodes.push_back(node(k, k % 2, k % 3));
  element(nodes);
  ASSERT_TRUE(isiLoadMeshNodeData(me3DMesh()));
  EXPECT_FALSE(isiHashElementEdges(me3DMesh(), -1));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unsupported element encountered (7 nodes). Can't generate isosurface");
}

TEST_F(MeshIsoSurfaceTest, ANodeWithTooFewNeighboursIsReportedAndEveryGradientStaysFinite) {
  // A lone tetrahedron gives every node three neighbours, but the farthest weighs nothing: the fit of
  // the remaining two is singular and its gradient is zero, never undefined.
  element({node(0, 0, 0), node(1, 0, 0), node(0, 1, 0), node(0, 0, 1)});
  ASSERT_TRUE(isiLoadMeshNodeData(me3DMesh()));
  EXPECT_TRUE(isiEstimateGradientsAtNodes(me3DMesh()));
  for (const Point3d& g : isoBuild.gradients)
    EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.z));
  // A two-node element leaves each of its nodes a single neighbour.
  meshrec& mesh = me3DMesh();
  element({node(5, 5, 5), node(6, 5, 5)});
  ASSERT_TRUE(isiLoadMeshNodeData(mesh));
  EXPECT_FALSE(isiEstimateGradientsAtNodes(mesh));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error in isiEstimateGradientsAtNode (Report error to TORB)");
  for (const Point3d& g : isoBuild.gradients)
    EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.z));
}

}  // namespace
