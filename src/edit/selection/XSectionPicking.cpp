#include "edit/selection/XSectionPicking.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "core/geometry/TriList.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectAllAdds.h"
#include "edit/selection/SelectionState.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kEdgeOnPixels = 5;
constexpr double kEdgeOnNormal = 1e-6;

// The kind of section the current tool selects; -1 for other tools.
int toolKind() {
  switch (tnGetCurrentTool()) {
    case kToolSelectSolidXSections:
      return XSECT_SOLID;
    case kToolSelectMeshXSections:
      return XSECT_MESH;
    case kToolSelectGridXSections:
      return XSECT_GRID;
    default:
      return -1;
  }
}

template <class Visit>
void forCandidates(Visit visit) {
  const int kind = toolKind();
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next)
    if (s->visible && s->sourceKind == kind) visit(*s);
}

template <class Visit>
void forPieces(const xsectrec& section, Visit visit) {
  for (xlayerrec* layer = section.layers; layer; layer = layer->next)
    if (layer->sectionList && layer->sectionList->numPoints > 0 && !layer->sectionList->triangles.empty())
      visit(*layer->sectionList);
}

// The extents of the piece, computed when they were never set.
void extents(const trilistrec& piece, Point3d& lo, Point3d& hi) {
  if (piece.min.x > piece.max.x) soComputeTriListExtents(const_cast<trilistrec*>(&piece));
  lo = piece.min, hi = piece.max;
}

std::vector<Point3d> boxCorners(const trilistrec& piece) {
  Point3d lo, hi;
  extents(piece, lo, hi);
  std::vector<Point3d> corners;
  for (int k = 0; k < 8; ++k) corners.push_back({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
  return corners;
}

Point3d corner(const trilistrec& piece, int triangle, int k) {
  return piece.points[static_cast<std::size_t>(piece.triangles[static_cast<std::size_t>(triangle)].corner[k])];
}

Point3d normalOf(const Point3d& a, const Point3d& b, const Point3d& c) {
  const Point3d u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
  Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length > 0) n = {n.x / length, n.y / length, n.z / length};
  return n;
}

// The view depth at which the click meets the piece, or false when it misses it.
bool hitDepth(const trilistrec& piece, int x, int y, double& depth) {
  Point3d lo, hi;
  seGetXSectionViewBox(piece, lo, hi);
  const Point3d v0 = maWorldToViewCopy(corner(piece, 0, 0), true);
  const Point3d v1 = maWorldToViewCopy(corner(piece, 0, 1), true);
  const Point3d v2 = maWorldToViewCopy(corner(piece, 0, 2), true);
  if (std::fabs(normalOf(v0, v1, v2).z) <= kEdgeOnNormal) {
    IntPoint2d bMin, bMax;
    seGetXSectionScreenBox(piece, bMin, bMax);
    if (x < bMin.x - kEdgeOnPixels || x > bMax.x + kEdgeOnPixels || y < bMin.y - kEdgeOnPixels ||
        y > bMax.y + kEdgeOnPixels)
      return false;
    double ax, ay, bx, by;
    maWorldToScreen(corner(piece, 0, 0), &ax, &ay);
    maWorldToScreen(corner(piece, 0, 1), &bx, &by);
    if (ax == bx && ay == by) maWorldToScreen(corner(piece, 0, 2), &bx, &by);
    const double dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
    if (length == 0 || std::fabs((x - ax) * dy - (y - ay) * dx) / length > kEdgeOnPixels) return false;
    depth = hi.z;
    return true;
  }
  double px, py;
  maScreenToView(x, y, &px, &py);
  if (px < lo.x || px > hi.x || py < lo.y || py > hi.y) return false;
  for (int t = 0; t < static_cast<int>(piece.triangles.size()); ++t) {
    const Point3d a = corner(piece, t, 0), b = corner(piece, t, 1), c = corner(piece, t, 2);
    const Point3d view[3] = {maWorldToViewCopy(a, true), maWorldToViewCopy(b, true), maWorldToViewCopy(c, true)};
    if (gmPointInPolygon(view, 3, px, py) < 0) continue;
    const Point3d n = normalOf(a, b, c);
    Point3d onPlane;
    if (!maScreenToPlane(x, y, n.x, n.y, n.z, -(n.x * a.x + n.y * a.y + n.z * a.z), onPlane)) continue;
    depth = maWorldToViewCopy(onPlane, true).z;
    return true;
  }
  return false;
}

std::function<void(xsectrec&, unsigned char)>& xsectionHighlightDrawing() {
  static std::function<void(xsectrec&, unsigned char)> draw;
  return draw;
}

void drawXSectionHighlight(xsectrec& section, unsigned char setSelectionState) {
  if (xsectionHighlightDrawing()) xsectionHighlightDrawing()(section, setSelectionState);
}

enum class Placement { Inside, Outside, Crossing };

// Adds the sections whose every piece lies inside the area (bounded by areaLo and areaHi): by their
// screen boxes first, and by every point when a box crosses the outline. A box that holds no corner
// of the area's own may still hold the whole piece, so only a box clear of the area's bounds is out.
void selectWholeSections(const auto& inside, const IntPoint2d& areaLo, const IntPoint2d& areaHi) {
  forCandidates([&](xsectrec& section) {
    Placement all = Placement::Inside;
    bool anyPiece = false;
    forPieces(section, [&](const trilistrec& piece) {
      anyPiece = true;
      IntPoint2d corners[8], lo, hi;
      seGetXSectionScreenBox(piece, lo, hi, corners);
      const bool clear = hi.x < areaLo.x || lo.x > areaHi.x || hi.y < areaLo.y || lo.y > areaHi.y;
      const auto held = std::count_if(corners, corners + 8, [&](const IntPoint2d& p) { return inside(p); });
      if (clear)
        all = Placement::Outside;
      else if (held < 8 && all == Placement::Inside)
        all = Placement::Crossing;
    });
    if (all == Placement::Crossing) {
      all = Placement::Inside;
      forPieces(section, [&](const trilistrec& piece) {
        for (int i = 0; i < piece.numPoints; ++i)
          if (!inside(seiScreenPoint(piece.points[static_cast<std::size_t>(i)]))) all = Placement::Outside;
      });
    }
    if (anyPiece && all == Placement::Inside) seInsertXSectionIntoSelectedXSections(&section, false);
  });
}

}  // namespace

bool seInsertXSectionIntoSelectedXSections(xsectrec* section, bool mayUnselect) {
  if (!section) return false;
  if ((section->flags & XSECT_SELECTED) && !mayUnselect) {
    seSetSelectionChanged(0);
    return false;
  }
  try {
    seInsertXSectIntoSelectedXSects(section, true);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("seInsertXSectionIntoSelectedXSections");
    return false;
  }
  dpDrawHighlightOnWindow([section] { drawXSectionHighlight(*section, 1); });
  seSetSelectionChanged(1);
  return true;
}

void seSelectAllXSections() {
  const bool startedEmpty = seSelectedXSects().empty();
  for (xsectrec* section = xsGetFirstXSection(); section; section = section->next)
    if (!(section->flags & XSECT_SELECTED) &&
        !seiSelectAllAdd(
            startedEmpty, [section] { seInsertXSectIntoSelectedXSects(section, false); }, "seSelectAllXSections",
            "seInsertXSectionIntoSelectedXSections"))
      break;
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

void seGetXSectionScreenBox(const trilistrec& piece, IntPoint2d& minimum, IntPoint2d& maximum, IntPoint2d* corners) {
  const std::vector<Point3d> box = boxCorners(piece);
  for (std::size_t k = 0; k < box.size(); ++k) {
    const IntPoint2d p = maWorldToScreenRounded(box[k]);
    if (corners) corners[k] = p;
    if (k == 0) minimum = maximum = p;
    minimum = {std::min(minimum.x, p.x), std::min(minimum.y, p.y)};
    maximum = {std::max(maximum.x, p.x), std::max(maximum.y, p.y)};
  }
}

void seGetXSectionViewBox(const trilistrec& piece, Point3d& minimum, Point3d& maximum) {
  const std::vector<Point3d> box = boxCorners(piece);
  for (std::size_t k = 0; k < box.size(); ++k) {
    const Point3d p = maWorldToViewCopy(box[k], true);
    if (k == 0) minimum = maximum = p;
    minimum = {std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z)};
    maximum = {std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z)};
  }
}

void seFindXSection(int x, int y, xsectrec** section, bool* found) {
  *section = nullptr;
  *found = false;
  double nearest = 0;
  forCandidates([&](xsectrec& candidate) {
    forPieces(candidate, [&](const trilistrec& piece) {
      double depth = 0;
      if (!hitDepth(piece, x, y, depth) || (*found && depth <= nearest)) return;
      *section = &candidate, *found = true, nearest = depth;
    });
  });
}

void sePickXSection(int x, int y) {
  xsectrec* section = nullptr;
  bool found = false;
  seFindXSection(x, y, &section, &found);
  if (found) seInsertXSectionIntoSelectedXSections(section, true);
}

bool seDragSelectXSections(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect) || !xsGetFirstXSection()) return false;
  selectWholeSections([&rect](const IntPoint2d& p) { return rect.Contains(p.x, p.y); }, {rect.left, rect.top},
                      {rect.right, rect.bottom});
  drFlush();
  return true;
}

void seSelectXSectionsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  if (world) {
    // A world polygon tests the plan position of each point.
    forCandidates([&](xsectrec& section) {
      bool all = true;
      forPieces(section, [&](const trilistrec& piece) {
        for (const Point3d& p : piece.points)
          if (gmPointInPolygon(world, count, p.x, p.y) <= 0) all = false;
      });
      if (all) seInsertXSectionIntoSelectedXSections(&section, false);
    });
    return;
  }
  if (count <= 0) return;
  IntPoint2d lo = screen[0], hi = screen[0];
  for (int i = 1; i < count; ++i) {
    lo = {std::min(lo.x, screen[i].x), std::min(lo.y, screen[i].y)};
    hi = {std::max(hi.x, screen[i].x), std::max(hi.y, screen[i].y)};
  }
  selectWholeSections(
      [screen, count](const IntPoint2d& p) { return gmIntPointInPolygon(screen, count, p.x, p.y, gmTolerance) > 0; },
      lo, hi);
}

void seSetXSectionHighlightDrawing(std::function<void(xsectrec&, unsigned char setSelectionState)> draw) {
  xsectionHighlightDrawing() = std::move(draw);
}

void seInstallXSectionSelectionHighlights() {
  // The selection drawing has entered the highlight state for every kind.
  dpSetSelectionDrawing(dpSelectionKind::CrossSections, [] {
    for (xsectrec* section : seSelectedXSects()) drawXSectionHighlight(*section, 0);
  });
}
