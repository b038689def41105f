/*
 * Keeps a label list in each TIN's contourLabels, made by labelCache when first asked for. Contour
 * drawing reaches the list through the sink, clicks add to or delete from the active TIN's list,
 * and drawTinLabels shows the lists of visible TINs as a scene step. Dropping the labels also
 * marks the contour lines for rebuilding, because drawing those is what makes new labels.
 */
#include "geom/tin/TinContourLabels.h"

#include <optional>

#include "base/geom/Planes.h"
#include "base/geom/TinSearch.h"
#include "base/geom/Vectors.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabelEditing.h"
#include "display/ContourLabels.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinRecordAccess.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/Text.h"

namespace {

constexpr int kTinContourSlot = 0;

// A TIN's labels; freed with the TIN's display caches.
struct TinLabelCache : ETinDisplayCache {
  contourlabelrec* head = nullptr;
  // Declared after head because members are initialised in that order and the sink is built from
  // head.
  ContourLabelList sink{head};
  ~TinLabelCache() override { cnFreeLinkedList(head); }
};

TinLabelCache& labelCache(tinrec& tin) {
  // The cast gives null for a missing cache and for one of another type; either way a new, empty
  // cache takes its place.
  auto* cache = dynamic_cast<TinLabelCache*>(tin.contourLabels.get());
  if (cache) return *cache;
  auto made = std::make_unique<TinLabelCache>();
  cache = made.get();
  tin.contourLabels = std::move(made);
  return *cache;
}

void drawTinLabels(unsigned char) {
  const EDispAttFontKVX& attribute = cnGetLabelOptions().attributes;
  if (!attribute.IsOn() || !tnGetDisplayOptions().contours.IsOn()) return;
  drSetFont(attribute.font);
  for (tinrec* tin : tnGetTins()) {
    auto* cache = dynamic_cast<TinLabelCache*>(tin->contourLabels.get());
    if (!cache || !(tin->flags & TIN_VISIBLE)) continue;
    bool stop = false;
    cnDrawContourLabels(cache->head, stop);
  }
}

struct PointOnTin {
  Point3d point;
  double value;
};

double planeAt(const Point3d corners[3], double x, double y) {
  double a, b, c, d;
  gmPlaneCoefficients(corners[0], corners[1], corners[2], a, b, c, d);
  // With c zero the plane is vertical or the corners lie on one line in plan, so no z can be
  // solved for and the first corner's stands in.
  return c == 0.0 ? corners[0].z : gmPlaneZ(x, y, a, b, c, d);
}

// The point of the TIN under (x, y) with the scalar value there, from the planes through the
// triangle's corners and through their values; the search starts at the triangle found last time.
std::optional<PointOnTin> pointOnTin(tinrec& tin, double x, double y) {
  ETinRecordAccess access(tin);
  if (access.triangleCount() == 0) return std::nullopt;
  const int hint = tnGetPointLocationHint() ? access.triangleIndex(tnGetPointLocationHint()) : -1;
  bool notFound = false;
  int found = trWalkToPoint(access, hint, x, y, notFound);
  // The walk can end without a triangle, so a search through the whole list decides before the
  // point counts as outside.
  if (found < 0) {
    notFound = false;
    found = trFindTriangleLinear(access, x, y, notFound);
  }
  if (found < 0) return std::nullopt;
  const tintrianglerec* triangle = access.triangle(found);
  tnSetPointLocationHint(access.triangle(found));
  Point3d geometry[3], values[3];
  for (int i = 0; i < 3; ++i) {
    const vertexrec* v = triangle->corner[i];
    geometry[i] = {v->x, v->y, v->z};
    // The value takes the place of z, so planeAt interpolates it: values 1, 3 and 5 at (0,0),
    // (10,0) and (0,10) give 3 at (5, 2.5).
    values[i] = {v->x, v->y, v->scalarValue};
  }
  return PointOnTin{{x, y, planeAt(geometry, x, y)}, planeAt(values, x, y)};
}

}  // namespace

ContourLabelSink& tnContourLabelSink(tinrec& tin) { return labelCache(tin).sink; }

void cnFreeAllTinContourLabels() {
  for (tinrec* tin : tnGetTins()) {
    tin->contourLabels.reset();
    tin->rebuildFlags |= TIN_REBUILD_CONTOUR_LINES | TIN_REBUILD_CONTOUR_LABELS;
  }
}

void cnPlaceTinContourLabel(const IntPoint2d& screen) {
  tinrec* tin = tnGetActiveTin();
  Point3d world;
  maScreenToWorld(screen, &world);
  const std::optional<PointOnTin> at = tin ? pointOnTin(*tin, world.x, world.y) : std::nullopt;
  if (!at) return ouBeep();
  cnMakeContourOptionsCurrent(kTinContourSlot);
  cniPlaceLabel(at->point, at->value, cniContourValuesOfSlot(kTinContourSlot), labelCache(*tin).head, "cnPlaceTinContourLabel");
}

void cnDeleteTinContourLabel(const IntPoint2d& screen) {
  tinrec* tin = tnGetActiveTin();
  // For a TIN without labels labelCache makes an empty list, in which nothing is found, so the
  // beep follows.
  if (!tin || !cniDeleteLabelAt(screen, labelCache(*tin).head)) ouBeep();
}

void tnInstallTinContourLabels() { dpAddSceneStep(dpSceneStep::TinLabels, drawTinLabels); }
