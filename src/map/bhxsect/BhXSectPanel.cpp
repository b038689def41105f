/*
 * Converts between panel and world coordinates and keeps the points in step with the two scales.
 * The scales tell how to read each x and y, so a scale and the points must change together, as the
 * setters here do. Mirroring swaps the boreholes and reflects x at once, which leaves each point
 * at its place in the world. The arc and node accessors fix which property slot holds which
 * attribute.
 */
#include "map/bhxsect/BhXSectPanel.h"

#include <cmath>
#include <utility>

#include "base/geom/Tolerance.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"
#include "map/features/FeatureRecords.h"

// Slot 0 of the arc's values is the HGU ID and slot 1 the role; the non-const forms return
// references so that callers can assign through them.
int& arcHgu(farcrec* arc) { return arc->props.values[0]; }
int& arcRole(farcrec* arc) { return arc->props.values[1]; }
int arcHgu(const farcrec* arc) { return arc->props.values[0]; }
int arcRole(const farcrec* arc) { return arc->props.values[1]; }
bool bxIsBoreholeArc(const farcrec* arc) { return arcRole(arc) == BX_ARC_LEFT || arcRole(arc) == BX_ARC_RIGHT; }

// A node without an info record drops the mark silently and reads back as 0, the same as a node on
// neither borehole.
void bxSetSideMark(fpointrec* node, int side) {
  if (node && node->info) node->info->props.value = side;
}

int bxGetSideMark(const fpointrec* node) { return node && node->info ? node->info->props.value : 0; }

bool bxRelEqual(double a, double b, double e) { return std::fabs(a - b) <= e * std::fabs(a + b); }

Point3d bxPanelToWorld(const bhxsectrec& record, double x, double y) {
  if (!record.leftHole || !record.rightHole) return {};
  const Point3d& a = record.leftHole->top;
  const Point3d& b = record.rightHole->top;
  // With hScale 50, x = 25 lies halfway between the tops. The fraction is not clamped, so an x
  // outside 0 to hScale continues along the line beyond the boreholes.
  const double t = x / record.hScale;
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), y};
}

Point3d bxWorldToPanel(const bhxsectrec& record, double X, double Y, double Z) {
  if (!record.leftHole || !record.rightHole) return {};
  const Point3d& a = record.leftHole->top;
  const Point3d& b = record.rightHole->top;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // Boreholes at the same plan position define no line, and the projection below would divide by
  // zero.
  if (length2 <= 0.0) return {};
  // Off the plan line by more than the tolerance: no panel point.
  const double along = ((X - a.x) * dx + (Y - a.y) * dy) / length2;
  const double offX = a.x + along * dx - X, offY = a.y + along * dy - Y;
  if (std::hypot(offX, offY) > gmTolerance || along < -gmTolerance || along > 1.0 + gmTolerance) return {};
  // Uses dx unless the line runs nearly north-south, where dividing by it would fail or magnify
  // rounding; then dy carries the length.
  const double t = std::fabs(dx) > gmTolerance ? (X - a.x) / dx : (Y - a.y) / dy;
  return {t * record.hScale, Z * record.vScale, 0.0};
}

double bxPlanLength(const bhxsectrec& record) {
  if (!record.leftHole || !record.rightHole) return 0.0;
  return std::hypot(record.rightHole->top.x - record.leftHole->top.x, record.rightHole->top.y - record.leftHole->top.y);
}

// The nodes list covers nodes and vertices, the points list the free points. The link to the next
// point is read after the visit, so the visitor must not delete the point.
void bxForEachPanelPoint(coveragerec* panel, const std::function<void(fpointrec*)>& visit) {
  if (!panel) return;
  for (fpointrec* p = panel->nodes.head; p; p = p->next) visit(p);
  for (fpointrec* p = panel->points.head; p; p = p->next) visit(p);
}

void bxSetHorizontalScale(bhxsectrec& record, double s) {
  // A zero scale would make the factor infinite or collapse every x to 0, which no later scaling
  // could undo. Going from 1 to 50 moves x = 0.4 to 20.
  if (record.hScale == 0.0 || s == 0.0) return;
  const double factor = s / record.hScale;
  bxForEachPanelPoint(record.panel, [factor](fpointrec* p) { p->x *= factor; });
  record.hScale = s;
}

void bxSetVerticalScale(bhxsectrec& record, double s) {
  if (record.vScale == 0.0 || s == 0.0) return;
  const double factor = s / record.vScale;
  bxForEachPanelPoint(record.panel, [factor](fpointrec* p) { p->y *= factor; });
  record.vScale = s;
}

void bxSetPlanLengthScale(bhxsectrec& record) {
  const double length = bxPlanLength(record);
  // Without both boreholes, or with both at one plan position, the length is 0 and the scale stays
  // as it is.
  if (length > 0.0) bxSetHorizontalScale(record, length);
}

void bxNormalizeXSect(bhxsectrec& record) {
  record.facesValid = 0;
  // Both scales must be nonzero here, as the points are divided by them directly.
  const double h = record.hScale, v = record.vScale;
  bxForEachPanelPoint(record.panel, [h, v](fpointrec* p) {
    p->x /= h;
    p->y /= v;
  });
  record.hScale = record.vScale = 1.0;
  if (!record.mirrored) return;
  std::swap(record.leftHole, record.rightHole);
  // Must follow the division, because 1 - x reflects only an x measured from 0 to 1: with hScale
  // 50, x = 20 becomes 0.4 and then 0.6.
  bxForEachPanelPoint(record.panel, [](fpointrec* p) { p->x = 1.0 - p->x; });
  record.mirrored = 0;
}

void bxMirrorXSect(bhxsectrec& record) {
  std::swap(record.leftHole, record.rightHole);
  const double length = record.hScale;
  bxForEachPanelPoint(record.panel, [length](fpointrec* p) { p->x = length - p->x; });
  // The flag flips with each call, so mirroring twice restores the record, and bxNormalizeXSect
  // can tell whether a swap has to be undone.
  record.mirrored = record.mirrored ? 0 : 1;
}

void bxClearPanelSelection(bhxsectrec& record) {
  coveragerec* panel = record.panel;
  if (!panel) return;
  bxForEachPanelPoint(panel, [](fpointrec* p) { p->selected = 0; });
  for (farcrec* a = panel->arcs.head; a; a = a->next) a->selected = 0;
  for (fpolyrec* p = panel->polygons.head; p; p = p->next) p->selected = 0;
}
