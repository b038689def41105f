/*
 * Draws cross sections through named display lists and finds the section under a screen point.
 * bxDrawXSect builds a faces and an edges list per record through buildList, which makes missing
 * or stale faces first and keeps the record's dirty and list bits in step. bxDrawZones and
 * bxDrawEdges do the actual drawing and also serve the highlight, where plain leaves colours to
 * the caller. bxPickXSect measures distance to a line in plan view and intersects the section's
 * plane in other views.
 */
#include "map/bhxsect/BhXSectDisplay.h"

#include <cmath>
#include <string>

#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "base/text/GuidText.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "data/materials/MaterialZones.h"
#include "display/DispException.h"
#include "display/DisplayListBuild.h"
#include "display/HighlightDrawing.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectFaces.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/features/FeatureRecords.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kPlanView = 2;
constexpr int kPickPixels = 5;
constexpr int kBrightComponent = 74;

// The guid makes the name unique per section, and a record carrying the same guid addresses the
// same two lists. bxReleaseLists depends on this.
std::string listName(const bhxsectrec& r, const char* kind) { return "bhxsec_" + utGuidToText(r.guid) + "_" + kind; }

// The callbacks hold the record by reference, so it must outlive the dpBuildList call.
void buildList(bhxsectrec& r, unsigned char force, const char* kind, unsigned bit, bool optionOn, bool (*draw)(bhxsectrec&)) {
  dpListBuild build;
  build.name = listName(r, kind);
  build.needsRebuild = dpTestRebuildFlag(r.dirtyBits, bit);
  build.optionOn = optionOn;
  build.objectShown = r.visible != 0;
  build.body = [&r, bit, draw] {
    if (!r.zones || !r.facesValid) bxBuildFaces(r);
    // The bit is cleared before drawing and set again only if something was drawn, so it tells
    // whether the list has content.
    r.listBits &= ~bit;
    if (draw(r)) r.listBits |= bit;
    return false;
  };
  build.markBuilt = [&r, bit] {
    // The faces stay stale until something was drawn for them.
    if (bit == BX_LIST_EDGES || (r.listBits & bit)) r.dirtyBits &= ~bit;
  };
  dpBuildList(build, force);
}

void drawPanelArcs(const bhxsectrec& r, bool plain) {
  if (!plain) {
    drColor background;
    drGetBackgroundColor(&background);
    // One component above 74 is enough: a background of 0, 0, 80 counts as bright and gets colour
    // index 1.
    const bool bright = background.red > kBrightComponent || background.green > kBrightComponent ||
                        background.blue > kBrightComponent;
    dpSetColorIndex(bright ? 1 : 0);
    dpSetLineStyle(0, 1);
  }
  for (const farcrec* a = r.panel->arcs.head; a; a = a->next) {
    bool first = true;
    for (const fpointrec* p : bxArcPoints(a)) {
      // Panel heights carry the vertical scale, so y is divided by vScale to give an elevation
      // before the conversion to world coordinates.
      const Point3d w = bxPanelToWorld(r, p->x, p->y / r.vScale);
      if (first)
        dpMoveTo(w.x, w.y, w.z);
      else
        dpDrawTo(w.x, w.y, w.z);
      first = false;
    }
  }
}

// Projects the point on the segment and clamps the foot to its ends. For the segment (0,0)-(10,0),
// point (5,3) is 3 away; point (14,3) has t 1.4, clamped to 1, and is 5 away. A segment of zero
// length is measured from its first end.
double segmentPixels(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The pick reads both boreholes without further tests, so a record lacking one must be refused
// here even when hidden records are included.
bool pickable(const bhxsectrec& r, bool includeHidden) {
  return r.leftHole && r.rightHole && (r.visible || includeHidden);
}

}  // namespace

bool bxDrawZones(bhxsectrec& record, bool plain) {
  bool drawn = false;
  for (materialzone* z = record.zones.get(); z; z = z->next.get()) {
    if (!z->trilist) continue;
    const materialrec* material = mlGetMaterialById(z->id);
    const bool patterned = !plain && material && material->pattern > 0;
    if (!plain && material) dpSetColor(material->color);
    if (patterned) drDrawBitmap(material->pattern, material->color, mlGetMaterialPatternScale());
    // The draw call stands first so that it runs for each zone; behind drawn it would be skipped
    // once one zone had succeeded. A zone with triangles counts as drawn whatever the call
    // returns.
    drawn = dpDisplayTrilist(z->trilist, 0.0) || drawn || z->trilist->numTriangles > 0;
    if (patterned) drEndTexture2D();
  }
  return drawn;
}

bool bxDrawEdges(bhxsectrec& record, bool plain) {
  const bhdispoptsrec& o = bhGetDisplayOptions();
  // Once zones exist, the edges come from their triangles; the panel's arcs are drawn only for a
  // record without zones.
  if (record.zones) {
    bool drawn = false;
    for (materialzone* z = record.zones.get(); z; z = z->next.get()) {
      if (!z->trilist) continue;
      if (!plain) {
        const materialrec* material = mlGetMaterialById(z->id);
        const drColor color = material ? material->color : o.sectionEdges.GetColor();
        // A specified colour wins. In automatic mode with faces on, the edge contrasts with the
        // material so that it stands out from the face; otherwise it takes the material's own
        // colour. A zone without a material falls back to the edge colour.
        if (o.sectionEdgeColor == kBhEdgeSpecified)
          dpSetColor(o.sectionEdges.GetColor());
        else if (o.sectionEdgeColor == kBhEdgeAuto && o.sectionFaces.IsOn())
          dpSetContrastColor(color, true);
        else
          dpSetColor(color);
      }
      drawn = dpDisplayMtriListEdges(z->trilist, 0.0) || drawn || z->trilist->numTriangles > 0;
    }
    return drawn;
  }
  if (!record.panel || !record.panel->arcs.head) return false;
  drawPanelArcs(record, plain);
  return true;
}

void bxFacesList(bhxsectrec& record, unsigned char force) {
  // The normals are computed inside the list body, so they are made anew from the current
  // triangles whenever the body runs, before the faces are drawn.
  buildList(record, force, "faces", BX_LIST_FACES, bhGetDisplayOptions().sectionFaces.IsOn() != 0, [](bhxsectrec& r) {
    for (materialzone* z = r.zones.get(); z; z = z->next.get())
      if (trilistrec* l = z->trilist)
        l->normals = soComputeTriListNormals(l->triangles, l->points, l->numTriangles, l->numPoints, l->numNormals, false);
    return bxDrawZones(r, false);
  });
}

void bxEdgesList(bhxsectrec& record, unsigned char force) {
  buildList(record, force, "edges", BX_LIST_EDGES, bhGetDisplayOptions().sectionEdges.IsOn() != 0, [](bhxsectrec& r) {
    const EDispAttLine& edges = bhGetDisplayOptions().sectionEdges;
    // The line style is set here and not in bxDrawEdges, so a highlight that calls that function
    // directly keeps its own.
    dpSetLineStyle(edges.style, edges.width);
    return bxDrawEdges(r, false);
  });
}

void bxDrawXSect(bhxsectrec& record, unsigned char force) {
  bxFacesList(record, force);
  bxEdgesList(record, force);
}

void bxDrawAllXSects(unsigned char force) {
  for (bhxsectrec& r : bxGetXSectList()) bxDrawXSect(r, force);
  dpCheckEscape();
}

void bxReleaseLists(bhxsectrec& record) {
  // An empty record leaves both lists empty; the faces first, as the display pass records them.
  bhxsectrec empty;
  // With the same guid, the empty record produces the same list names, so forcing its build
  // overwrites the lists of the real record.
  empty.guid = record.guid;
  empty.leftHole = record.leftHole;
  empty.rightHole = record.rightHole;
  try {
    bxDrawXSect(empty, 1);
  } catch (const DispException&) {
  }
}

void bxDrawHighlighted(bhxsectrec& record, bool xorFlag) {
  // The scope covers both draws and ends with the function. They run plain so that material
  // colours and patterns do not replace the highlight's settings.
  dpHighlightScope scope(xorFlag);
  bxDrawZones(record, true);
  bxDrawEdges(record, true);
}

void bxPickXSect(int x, int y, bhxsectrec*& picked, bool& found, bool includeHidden) {
  picked = nullptr;
  found = false;
  if (maGetViewMode() == kPlanView) {
    long best = kPickPixels;
    for (bhxsectrec& r : bxGetXSectList()) {
      if (!pickable(r, includeHidden)) continue;
      double ax = 0, ay = 0, bx = 0, by = 0;
      maWorldToScreen(r.leftHole->top, &ax, &ay);
      maWorldToScreen(r.rightHole->top, &bx, &by);
      // The distance is rounded before the comparison: 4.4 pixels becomes 4 and is picked, 4.5
      // becomes 5 and is not. On a tie the earlier section in the list stays picked.
      const long distance = std::lround(segmentPixels(x, y, ax, ay, bx, by));
      if (distance < best) best = distance, picked = &r;
    }
    found = picked != nullptr;
    return;
  }
  double bestZ = 0.0;
  double vx = 0.0, vy = 0.0;
  maScreenToView(x, y, &vx, &vy);
  for (bhxsectrec& r : bxGetXSectList()) {
    if (!pickable(r, includeHidden)) continue;
    std::vector<Point3d> outline;
    bxGetOutline(r, outline);
    if (outline.size() < 3) continue;
    // The outline is moved into view coordinates because vx and vy are view coordinates too.
    for (Point3d& p : outline) maWorldToViewPoint(p, true);
    if (bxPointInPolygon(outline.data(), static_cast<int>(outline.size()), vx, vy, gmTolerance) == GM_OUTSIDE) continue;
    const Point3d& lt = r.leftHole->top;
    const Point3d& lb = r.leftHole->bottom;
    const Point3d& rt = r.rightHole->top;
    // The edges down the left borehole and across the tops span the section's plane, and their
    // cross product is its normal. Left top (0,0,10), left bottom (0,0,0) and right top (100,0,10)
    // give u (0,0,-10), v (100,0,0) and n (0,-1000,0), the plane y = 0.
    const Point3d u{lb.x - lt.x, lb.y - lt.y, lb.z - lt.z}, v{rt.x - lt.x, rt.y - lt.y, rt.z - lt.z};
    const Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    Point3d hit;
    if (!maScreenToPlane(x, y, n.x, n.y, n.z, -(n.x * lt.x + n.y * lt.y + n.z * lt.z), hit)) continue;
    const double z = maWorldToViewCopy(hit, true).z;
    // Where sections overlap on screen, the hit with the largest view z wins. bestZ means nothing
    // until a first section is picked, hence the test of picked.
    if (!picked || z > bestZ) bestZ = z, picked = &r;
  }
  found = picked != nullptr;
}
