/*
 * Lays the background mesh over the visible area, narrowed to the model's boundary coverages, and
 * decides which of its points are active. The box is settled first, then the spacing, then the
 * corners and counts go to the mesh; only after that can its points be tested against the boundary
 * polygons. Each early return comes before the first change to the shared mesh.
 */
#include "models/modaem/AemMeshLayout.h"

#include <algorithm>
#include <vector>

#include "core/view/ViewTransform.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemModelCoverages.h"
#include "models/modaem/AemScriptText.h"

namespace {

constexpr double kAemMeshLayoutBig = 3.4028234663852886e38;
constexpr double kMargin = 0.05;
// Taken off the leftover height so that the top row stays inside the box.
constexpr double kLeftoverSlack = 1e-6;

struct Box {
  double minX = kAemMeshLayoutBig, minY = kAemMeshLayoutBig, maxX = -kAemMeshLayoutBig, maxY = -kAemMeshLayoutBig;
  void add(const fpointrec* p) {
    minX = std::min(minX, p->x);
    minY = std::min(minY, p->y);
    maxX = std::max(maxX, p->x);
    maxY = std::max(maxY, p->y);
  }
};

// Marks the mesh points inside the coverage's polygons; points marked before are not tested.
void markInside(coveragerec* coverage, EAemBackgroundMesh& mesh, std::vector<bool>& active) {
  fecoveragepolycache cache;
  // The build and release calls frame the tests, so one prepared cache serves all mesh points; the
  // coordinates passed with them are placeholders.
  fePointInFeatPoly(cache, {0.0, 0.0}, kPipBuild, coverage, false);
  for (int k = 0; k < mesh.GetNumPoints(); ++k) {
    if (active[k]) continue;
    const Point3d p = mesh.GetPoint(k);
    if (fePointInFeatPoly(cache, {p.x, p.y}, kPipTest, coverage, false)) active[k] = true;
  }
  fePointInFeatPoly(cache, {0.0, 0.0}, kPipRelease, coverage, false);
}

}  // namespace

void aemBuildBackgroundMesh() {
  Box view;
  maGetViewExtents(&view.minX, &view.minY, nullptr, &view.maxX, &view.maxY, nullptr);
  std::vector<ETreeItem*> items;
  aemGetModelCoverages(items);
  Box boundary;
  std::vector<coveragerec*> bounded;
  bool withAttributes = false;
  for (coveragerec* c : feCoveragesOfItems(items)) {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts) continue;
    withAttributes = true;
    if (!atts->m_defineBoundary) continue;
    // A boundary coverage widens the box even if it has no inner polygon, but the box is used only
    // when at least one such coverage has one.
    for (const fpointrec* p = c->points.head; p; p = p->next) boundary.add(p);
    for (const fpointrec* p = c->nodes.head; p; p = p->next)
      if (p->type == 'n') boundary.add(p);
    if (!aemInnerPolygons(c).empty()) bounded.push_back(c);
  }
  if (!withAttributes) return;
  Box box = view;
  // Keeps the overlap of view and boundary. If they do not meet, the width or height turns
  // negative, stays so after the margin is added, and ends the layout at the size test.
  if (!bounded.empty()) {
    box.minX = std::max(box.minX, boundary.minX);
    box.minY = std::max(box.minY, boundary.minY);
    box.maxX = std::min(box.maxX, boundary.maxX);
    box.maxY = std::min(box.maxY, boundary.maxY);
  }
  const double grow = kMargin * (box.maxX - box.minX), rise = kMargin * (box.maxY - box.minY);
  box.minX -= grow;
  box.maxX += grow;
  box.minY -= rise;
  box.maxY += rise;
  const int density = aemDisplayCount(kAemMeshDensity);
  const double width = box.maxX - box.minX, height = box.maxY - box.minY;
  if (density < 1 || !(width > 0.0) || !(height > 0.0)) return;
  const double dx = width / density;
  // Only whole square cells fit: width 100 at density 20 gives cells of 5, and height 43 then
  // holds 8 of them. The 3 left over are taken off half at the bottom and half at the top, leaving
  // 21 columns and 9 rows of points.
  const int m = static_cast<int>(height / dx);
  const double leftover = height - m * dx - kLeftoverSlack;
  box.minY += leftover / 2.0;
  box.maxY -= leftover / 2.0;

  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  mesh.SetMinCorner({box.minX, box.minY, 0.0});
  mesh.SetMaxCorner({box.maxX, box.maxY, 0.0});
  mesh.SetNumCols(density + 1);
  mesh.SetNumRows(m + 1);
  // Without a bounding coverage all points start active. Otherwise all start inactive and each
  // coverage adds its own, so a point inside any one of them is enough.
  std::vector<bool> active(static_cast<std::size_t>(mesh.GetNumPoints()), bounded.empty());
  for (coveragerec* c : bounded) markInside(c, mesh, active);
  mesh.SetActive(active);
  mesh.RemoveIsolatedPoints();
}
