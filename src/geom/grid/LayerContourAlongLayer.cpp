#include "geom/grid/LayerContourAlongLayer.h"

#include <vector>

#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContourPlanes.h"
#include "geom/grid/LayerContours.h"

namespace {

// The horizontal plane coordinate of a point of the section.
double along(const contourplane& plane, const Point3d& point) {
  double u, v;
  gdiPlaneCoordinates(plane, point, u, v);
  return u;
}

struct layercell {
  int p;
  double centre, value;
};

// The side at plane node row p (the bottom side of cell p; past the last cell the top side of the
// last) takes the value as its midside and at its two corners.
void setSide(const contourplane& plane, int p, int q, float value) {
  layercontourrec& arrays = gdLayerContours;
  const int side = p <= plane.na ? p : plane.na;
  int edges[4];
  gdiCellMidsideIndices(side, q, plane.nb, edges);
  const size_t midside = plane.midsideBase + (p <= plane.na ? edges[0] : edges[3]);
  if (midside < arrays.midsides.size()) arrays.midsides[midside] = value;
  for (int end = 0; end < 2; ++end) {
    const size_t corner = plane.cornerBase + gdiNodeSliceIndex(p, q + end, plane.nb);
    if (corner < arrays.corners.size()) arrays.corners[corner] = value;
  }
}

// The line through two cells' values at their centres, at position x.
double lineAt(const layercell& a, const layercell& b, double x) {
  return a.value + (b.value - a.value) * (x - a.centre) / (b.centre - a.centre);
}

void reworkRun(const contourplane& plane, int q, const std::vector<layercell>& run) {
  layercontourrec& arrays = gdLayerContours;
  for (const layercell& c : run) {
    int edges[4];
    gdiCellMidsideIndices(c.p, q, plane.nb, edges);
    for (int e : {edges[1], edges[2]}) {
      const size_t index = static_cast<size_t>(plane.midsideBase + e);
      if (index < arrays.midsides.size()) arrays.midsides[index] = static_cast<float>(c.value);
    }
  }
  // Plane node p lies on the side between cells p - 1 and p.
  const auto sideAt = [&](int p) { return along(plane, gdiPlanePoint(plane, p, q)); };
  if (run.size() == 1) {
    setSide(plane, run[0].p, q, static_cast<float>(run[0].value));
    setSide(plane, run[0].p + 1, q, static_cast<float>(run[0].value));
    return;
  }
  setSide(plane, run.front().p, q, static_cast<float>(lineAt(run[0], run[1], sideAt(run.front().p))));
  for (size_t n = 0; n + 1 < run.size(); ++n)
    setSide(plane, run[n + 1].p, q, static_cast<float>(lineAt(run[n], run[n + 1], sideAt(run[n + 1].p))));
  const layercell& last = run.back();
  setSide(plane, last.p + 1, q, static_cast<float>(lineAt(run[run.size() - 2], last, sideAt(last.p + 1))));
}

}  // namespace

void gdiAlongLayerContourInfo(bool allCellsValued) {
  for (const contourplane& plane : gdiLayerContourPlanes()) {
    for (int q = 1; q <= plane.nb; ++q) {
      std::vector<layercell> run;
      for (int p = 1; p <= plane.na + 1; ++p) {
        const int id = p <= plane.na ? plane.cellId(p, q) : -1;
        if (id >= 1 && gdiCellTakesPart(id, allCellsValued)) {
          Point3d centre;
          geGet3DCellCentroid(&centre, id);
          run.push_back({p, along(plane, centre), gdDisplayValues.values[id - 1]});
          continue;
        }
        if (!run.empty()) reworkRun(plane, q, run);
        run.clear();
      }
    }
  }
}
