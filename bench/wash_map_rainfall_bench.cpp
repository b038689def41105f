// The 1D rainfall step of Map -> WASH123D over a 1D mesh of 10,000 unit elements along y = 0 with 50
// rainfall polygons of 200 elements each, against 50 passes over the elements that only test each
// midpoint against a polygon's loop. The target: the step within 3x of the plain passes, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "data/tree/TreeLookups.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"

namespace {

constexpr int kElements = 10000;
constexpr int kPolygons = 50;
// Dividing as double gives 10000 / 50 = 200.0, so with unit elements each polygon spans 200 of
// them. Changing either constant so that the width is no longer whole moves the polygon edges
// relative to the midpoints, and the offset in loopOf must then be checked again.
constexpr double kWidth = double(kElements) / kPolygons;

fpointrec* node(coveragerec* c, double x, double y) {
  fpointrec* p = nullptr;
  const Point3d at{x, y, 0.0};
  feNewFeaturePoint(c, &p, 'n', &at);
  return p;
}

// A polygon over the box, its loop counter-clockwise.
fpolyrec* box(coveragerec* c, ECovAtts& atts, double x0, double y0, double x1, double y1) {
  std::vector<fpointrec*> corners = {node(c, x0, y0), node(c, x1, y0), node(c, x1, y1), node(c, x0, y1)};
  fpolyrec* polygon = nullptr;
  feNewFeaturePoly(c, &polygon);
  // The chain is built through the address of the last link, so the first side goes into
  // polygon->outside and each later one into the side before it without a special case.
  farcsiderec** next = &polygon->outside;
  for (std::size_t n = 0; n < corners.size(); ++n) {
    farcrec* a = nullptr;
    feNewFeatureArc(c, &a);
    a->startNode = corners[n];
    // The modulo closes the loop: the fourth arc runs from corner 3 back to corner 0.
    a->endNode = corners[(n + 1) % corners.size()];
    // Linking is given only the arc, so both end nodes must be set first.
    feLinkArcToNodes(a);
    a->side1.polygon = polygon;
    a->side1.direction = kSideAlong;
    *next = &a->side1;
    next = &a->side1.next;
  }
  // The attribute row is keyed by the polygon's id and has to exist before model() stores a rate
  // under that id.
  atts.AddFeatureRow(polygon->id, FK_POLYGON);
  return polygon;
}

// The shift by a quarter element keeps midpoints, which lie at i + 0.5, off the polygon edges, so
// no element is claimed by two neighbours. For k = 0 the loop runs from -0.25 to 199.75 and holds
// the midpoints 0.5 to 199.5, exactly 200; the last loop ends at 9999.75, beyond the last midpoint
// 9999.5.
std::vector<Point3d> loopOf(int k) {
  const double x0 = k * kWidth - 0.25, x1 = (k + 1) * kWidth - 0.25;
  return {{x0, -1, 0}, {x1, -1, 0}, {x1, 1, 0}, {x0, 1, 0}};
}

// The static initialiser runs once, so both benchmarks share one mesh, simulation and coverage,
// and whichever runs first pays for the setup outside its timed loop.
coveragerec* model() {
  static coveragerec* coverage = [] {
    auto mesh = std::make_unique<E1DMeshWASH>();
    // One more point than elements: segment i joins points i and i + 1, so the last one needs
    // point 10000.
    for (int i = 0; i <= kElements; ++i) mesh->points.push_back({double(i), 0.0, 0.0});
    for (int i = 0; i < kElements; ++i) mesh->segments.push_back({i, i + 1});
    meSet1DMesh(std::move(mesh));
    wsSimulation = std::make_unique<EWsSimulation>();
    wsSimulation->initialised = true;
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "WASH123D";
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, item);
    if (!fcGetCoverageAtts(c)) fcNewCoverageAtts(c);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.m_coverageType = "Rainfall";
    atts.RebuildTables();
    for (int k = 0; k < kPolygons; ++k) {
      const std::vector<Point3d> loop = loopOf(k);
      // Corners 0 and 2 are opposite, so the box covers the same area as the loop the reference
      // passes test.
      const fpolyrec* p = box(c, atts, loop[0].x, loop[0].y, loop[2].x, loop[2].y);
      atts.SetDoubleValue(FK_POLYGON, p->id, "Rainfall rate", 1.0 + k);
    }
    feSetActiveCoverage(c, false);
    return c;
  }();
  return coverage;
}

void MapRainfall1D(benchmark::State& state) {
  coveragerec* c = model();
  for (auto _ : state) {
    benchmark::DoNotOptimize(fmMapWash1DBoundaryConditions({c->treeItem}, wsSimulation->bc1D));
    // A count other than 10000 means an element was missed or entered twice, or that entries of
    // the previous iteration were kept, which would make later iterations slower.
    if (wsSimulation->bc1D.Entries(WS1D_RAINFALL).size() != std::size_t(kElements)) state.SkipWithError("missed");
  }
}
BENCHMARK(MapRainfall1D)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void MidpointInPolygonPasses(benchmark::State& state) {
  // Called for its side effect alone: without it the mesh read below would not exist when this
  // benchmark is run by itself.
  model();
  const E1DMesh& mesh = *ptGet1DMesh();
  std::vector<std::vector<Point3d>> loops;
  for (int k = 0; k < kPolygons; ++k) loops.push_back(loopOf(k));
  for (auto _ : state) {
    int inside = 0;
    for (const std::vector<Point3d>& loop : loops)
      for (const E1DMesh::Segment& s : mesh.segments) {
        const Point3d& a = mesh.points[static_cast<std::size_t>(s.first)];
        const Point3d& b = mesh.points[static_cast<std::size_t>(s.second)];
        // Each hit adds 1. One iteration makes 50 x 10000 = 500,000 tests, with no early exit once
        // an element has found its polygon.
        inside += bxPointInPolygon(loop.data(), 4, (a.x + b.x) / 2, (a.y + b.y) / 2, gmTolerance) >= 0;
      }
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(MidpointInPolygonPasses)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
