/*
 * Draws the 2D and 3D meshes at two levels: whole-mesh routines walk a node, element or material
 * zone list and pick entries by their flags, while single-entity routines draw one face, outline,
 * wireframe or number. Several of the first kind end in calls to the second. Line styles come from
 * the global option records and material colours from the material list. Both are set as current
 * drawing state before the geometry is sent, so the order of attribute, colour and primitive calls
 * matters. The 3D boundary drawing works from triangle lists kept per material zone, which are
 * rebuilt first when they are marked stale.
 */
#include "geom/mesh/display/MeshDrawing.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/Preferences.h"
#include "core/view/ViewTransform.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "display/NumberFormat.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/mesh/BoundaryFacing.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/ElementDrawing.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/BusyState.h"
#include "wingui/draw/DrawMath.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kMeshDrawing3DMeshContourSlot = 3;
// Negative, so it can't be mistaken for a corner index.
constexpr int kEnd = -1;
// Polylines through the corners, kEnd between them, that draw each edge of the shape once.
constexpr int kTetWire[] = {0, 1, 2, 0, 3, 2, kEnd, 3, 1, kEnd};
// The first line covers 0-1, 1-4, 4-0, 0-3, 3-4, 4-2 and 2-1, which leaves only 2-3 for the
// second: eight edges in all.
constexpr int kPyramidWire[] = {0, 1, 4, 0, 3, 4, 2, 1, kEnd, 2, 3, kEnd};
constexpr int kWedgeWire[] = {0, 1, 2, 0, kEnd, 3, 4, 5, 3, kEnd, 0, 3, kEnd, 1, 4, kEnd, 2, 5, kEnd};
// Two closed rings of four edges, then the four edges that join them: twelve in all.
constexpr int kHexWire[] = {0, 1, 2, 3, 0, kEnd, 4, 5, 6, 7, 4, kEnd, 0, 4, kEnd, 1, 5, kEnd, 2, 6, kEnd, 3, 7, kEnd};

bool shown(const elementrec* e) { return (e->flags & ELEMENT_SHOWN) != 0; }
// Every bit asked for must be set, so NODE_SHOWN | NODE_EXTERIOR rejects a node that is shown but
// lies inside the mesh.
bool allFlags(const noderec* n, unsigned char flags) { return (n->flags & flags) == flags; }

Point3d at(const noderec* n) { return {n->x, n->y, n->z}; }

// Turns a corner table into move and draw calls. The first corner after the start or after kEnd
// only moves the pen, later ones draw to it. The corners are used unchecked, so the caller must
// have matched the table to the node count and found every node set.
template <std::size_t N>
void drawPolylines(const elementrec& element, const int (&corners)[N]) {
  bool open = false;
  for (int c : corners) {
    if (c == kEnd) {
      open = false;
      continue;
    }
    const noderec* n = element.nodes[static_cast<std::size_t>(c)];
    if (open)
      dpDrawTo(n->x, n->y, n->z);
    else
      dpMoveTo(n->x, n->y, n->z);
    open = true;
  }
}

// Guards the routines that read nodes without a null test. An element with no nodes also fails,
// which lets callers read node 0.
bool hasAllNodes(const elementrec& element) {
  for (int k = 0; k < element.numNodes; ++k)
    if (!element.nodes[static_cast<std::size_t>(k)]) return false;
  return element.numNodes > 0;
}

// A boundary face of the element, without a shown neighbour, that the viewer sees.
bool hasVisibleExteriorFace(const elementrec* e) {
  // Rejects elements without boundary faces before the costlier neighbour and facing tests.
  if (!e->boundaryFaces) return false;
  for (int f = 0; f < elNumFaces(e); ++f) {
    const elementrec* neighbour = elGetAdjacentElement(e, f);
    // A hidden neighbour counts as none, so a face laid open by hiding the element behind it
    // qualifies.
    if ((!neighbour || !shown(neighbour)) && bdFaceFacesViewer(e, f)) return true;
  }
  return false;
}

void drawNodesWith(const meshrec& mesh, unsigned char flags) {
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (allFlags(n, flags)) dpDrawPoint(n->x, n->y, n->z, 0);
}

// The part shared by mdDraw2DElement and mdDraw3DElement. Points go first, then the element
// number, then the node numbers, and null nodes are skipped one by one, so an incomplete element
// still shows the nodes it has.
void drawNodesAndNumbers(const elementrec& element, const EDispAttPoint& node, const EDispAttFontKVX& elementNumber,
                         const EDispAttFontKVX& nodeNumber) {
  if (node.IsOn()) {
    dpSetDispAtt(node);
    mdDrawElementNodes(element);
  }
  if (elementNumber.IsOn()) mdDrawElementNumber(element, elementNumber);
  if (!nodeNumber.IsOn()) return;
  for (int k = 0; k < element.numNodes; ++k)
    if (const noderec* n = element.nodes[static_cast<std::size_t>(k)]) mdDrawNodeNumber(*n, nodeNumber);
}

// The 3D mesh's shown zones with their boundary lists (rebuilt first when stale), in the attribute.
template <class Draw>
void forShownZones(bool* aborted, const EDispAtt& attribute, Draw draw) {
  *aborted = false;
  // The rebuild has to come before the walk, because the walk reads each zone's list pointer.
  // Zones that are hidden or have no list are passed over.
  meshrec& mesh = me3DMesh();
  if (!mesh.boundaryListsCurrent) bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  dpSetDispAtt(attribute);
  for (const materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get())
    if (zone->visible && zone->trilist) draw(*zone);
}

}  // namespace

drColor mdGetMaterialColor(int material) {
  // Only looks the material up, so drawing an element with an unknown id adds nothing to the
  // material list.
  if (const materialrec* m = mlFindMaterialById(material)) return m->color;
  drColor c;
  drGetStandardColor(1, &c);
  return c;
}

// Only methods 1 and 2 are fixed choices; 0 and any other value take the automatic branch. Both
// the boundary edges and the hashed element edges get their colour here, so the two drawings
// agree.
void md3DElementEdgeColor(const drColor& material) {
  const EMesh3DDispOpts& o = mdGet3DMeshDispOpts();
  switch (o.elementColorMethod) {
    case 1: return dpSetColor(o.meshElement.GetColor());
    case 2: return dpSetColor(material);
    default:
      if (o.meshFace.IsOn())
        dpSetContrastColor(material, true);
      else
        dpSetColor(material);
      // Comes after the choice above because it replaces it: with faces and colour-filled contours
      // both on, the contrast colour is set first and then overridden by the "Mesh Element"
      // colour.
      if (o.contours.IsOn() && cnGetContourOptions(kMeshDrawing3DMeshContourSlot).method == kContourColorFill)
        dpSetColor(o.meshElement.GetColor());
  }
}

void mdDraw2DMeshNodes(const meshrec& mesh) {
  dpSetDispAtt(mdGet2DMeshNodeAtt());
  drawNodesWith(mesh, NODE_SHOWN | NODE_POINT_DRAWN);
}

void mdDraw3DMeshNodes(const meshrec& mesh) {
  dpSetDispAtt(mdGet3DMeshNodeAtt());
  drawNodesWith(mesh, NODE_SHOWN);
}

void mdDraw3DMeshExteriorNodes(const meshrec& mesh) {
  dpSetDispAtt(mdGet3DMeshNodeAtt());
  drawNodesWith(mesh, NODE_SHOWN | NODE_EXTERIOR);
}

void mdDraw2DMeshNodeNumbers(const meshrec& mesh) {
  const EDispAttFontKVX& attribute = mdGet2DMeshDispOpts().nodeNumber;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->flags & NODE_SHOWN) mdDrawNodeNumber(*n, attribute);
}

void mdDraw2DMeshElementNumbers(elementlisttype& list) {
  const EDispAttFontKVX& attribute = mdGet2DMeshDispOpts().elementNumber;
  for (elementrec* e = list.head; e; e = e->next) {
    if (!shown(e)) continue;
    // The number is placed at the stored centroid, which must match the current node positions.
    elComputeCentroid(e);
    mdDrawElementNumber(*e, attribute);
  }
}

void mdDraw3DMeshNodeNumbers(const meshrec& mesh, int method) {
  if (method != 0 && method != 1) return;
  const EDispAttFontKVX& attribute = mdGet3DMeshDispOpts().nodeNumber;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const bool drawn =
        method == 0 ? (n->flags & NODE_SHOWN) != 0 : allFlags(n, NODE_SHOWN | NODE_EXTERIOR) && bdNodeFacesViewer(n);
    if (drawn) mdDrawNodeNumber(*n, attribute);
  }
}

void dpDrawMeshNodeValues(const meshrec& mesh, const EDispAttFontKVX& attribute, bool selectedOnly) {
  // Offsets are scaled to the output and rounded to whole pixels: at a scale of 4 in both
  // directions, dx is 4 and dy is 8.
  const int dx = static_cast<int>(std::round(drGetOutputScaleX()));
  // The text routine's offset runs down the screen: the value stands just below the node.
  const int dy = static_cast<int>(std::round(2.0 * drGetOutputScaleY()));
  const unsigned char drawn = selectedOnly ? NODE_SHOWN | NODE_EXTERIOR : NODE_SHOWN;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (allFlags(n, drawn))
      dpDrawTextRotated(dpFormatNumberText(n->value, attribute), at(n), nullptr, nullptr, attribute.font, dx, dy);
}

// Any method other than 0 or 1 draws nothing. Unlike the 2D routine, this one uses the centroids
// as they are stored.
void mdDraw3DMeshElementNumbers(elementlisttype& list, int method) {
  if (method != 0 && method != 1) return;
  const EDispAttFontKVX& attribute = mdGet3DMeshDispOpts().elementNumber;
  for (elementrec* e = list.head; e; e = e->next)
    if (shown(e) && (method == 0 || hasVisibleExteriorFace(e))) mdDrawElementNumber(*e, attribute);
}

void mdDraw2DMeshElementFaces(const elementlisttype& list, bool* aborted) {
  *aborted = false;
  // Normals are looked up in the global 2D mesh, so the list passed in has to be that mesh's own.
  const meshrec& mesh = me2DMesh();
  for (const elementrec* e = list.head; e; e = e->next)
    if (shown(e) && (e->flags & ELEMENT_ACTIVE)) mdDrawElementFace(mesh, *e);
}

void mdDraw3DMeshBoundaryFaces(bool* aborted) {
  forShownZones(aborted, mdGet3DMeshDispOpts().meshFace, [](const materialzone& zone) {
    const materialrec* material = mlFindMaterialById(zone.id);
    const drColor color = mdGetMaterialColor(zone.id);
    const bool patterned = material && material->pattern > 0;
    if (patterned) drDrawBitmap(material->pattern, color, mlGetMaterialPatternScale());
    dpSetColor(color);
    dpDisplayTrilist(zone.trilist, 0.0);
    // Ended for each zone, since the next one may have no pattern.
    if (patterned) drEndTexture2D();
  });
}

void mdDraw3DMeshBoundaryEdges(bool* aborted) {
  forShownZones(aborted, mdGet3DMeshDispOpts().meshElement, [](const materialzone& zone) {
    // Set per zone, after the shared attribute, because each zone has its own material.
    md3DElementEdgeColor(mdGetMaterialColor(zone.id));
    dpDisplayMtriListEdges(zone.trilist, 0.0);
  });
}

void mdDraw2DMeshThinElements(const elementlisttype& list) {
  const EDispAttLine& attribute = mdGet2DMeshDispOpts().thinElement;
  dpSetDispAtt(attribute);
  dpSetColor(attribute.GetColor());
  const double threshold = prefsrec().mesh2d.minimumElementAspectRatio;
  for (const elementrec* e = list.head; e; e = e->next) {
    // Only triangles of 3 or 6 nodes are measured, and only when complete, because the outline
    // needs every node.
    if (!shown(e) || (e->numNodes != 3 && e->numNodes != 6) || !hasAllNodes(*e)) continue;
    if (meTriangleAreaRatio(e) <= threshold) mdDrawElementOutline(*e);
  }
}

// Draws nothing when a node is missing. A material that can't be found gives the fallback colour
// and no pattern.
void mdDrawElementFace(const meshrec& mesh, const elementrec& element) {
  if (!hasAllNodes(element)) return;
  const int n = element.numNodes;
  const materialrec* material = mlFindMaterialById(element.material);
  const drColor color = mdGetMaterialColor(element.material);
  const bool patterned = material && material->pattern > 0;
  if (patterned) drDrawBitmap(material->pattern, color, mlGetMaterialPatternScale());
  dpSetColor(color);
  // Four doubles per node: x, y, z and the node's value. A quadrilateral takes 16, and its node 2
  // starts at index 8.
  std::vector<double> corners(static_cast<std::size_t>(4 * n));
  // One normal per node, then the element's own in the last place: five for a quadrilateral.
  std::vector<Point3d> normals(static_cast<std::size_t>(n + 1));
  for (int k = 0; k < n; ++k) {
    const noderec* node = element.nodes[static_cast<std::size_t>(k)];
    const auto i = static_cast<std::size_t>(k);
    corners[4 * i] = node->x;
    corners[4 * i + 1] = node->y;
    corners[4 * i + 2] = node->z;
    corners[4 * i + 3] = node->value;
    drAngleKeyToNormal(mesh.GetNodeNormalKey(node), &normals[i]);
  }
  drAngleKeyToNormal(mesh.GetElementNormalKey(&element), &normals[static_cast<std::size_t>(n)]);
  dpDrawPolygon(n, corners.data(), normals.data(), 0, nullptr, 1, 1);
  if (patterned) drEndTexture2D();
}

void mdDrawElementNodes(const elementrec& element) {
  for (int k = 0; k < element.numNodes; ++k)
    if (const noderec* n = element.nodes[static_cast<std::size_t>(k)]) dpDrawPoint(n->x, n->y, n->z, 0);
}

void mdDrawElementOutline(const elementrec& element) {
  if (!hasAllNodes(element)) return;
  const noderec* first = element.nodes[0];
  dpMoveTo(first->x, first->y, first->z);
  for (int k = 1; k < element.numNodes; ++k) {
    const noderec* n = element.nodes[static_cast<std::size_t>(k)];
    dpDrawTo(n->x, n->y, n->z);
  }
  // Returns to the first node, since the loop stops at the last one: a triangle gives one move and
  // three draws.
  dpDrawTo(first->x, first->y, first->z);
}

std::vector<Point2d> mdGetElementScreenPolygon(const elementrec* element) {
  std::vector<Point2d> screen;
  if (!element || element->numNodes <= 0) return screen;
  screen.resize(static_cast<std::size_t>(element->numNodes) + 1);
  for (int k = 0; k < element->numNodes; ++k) {
    Point2d& p = screen[static_cast<std::size_t>(k)];
    maWorldToScreen(at(element->nodes[static_cast<std::size_t>(k)]), &p.x, &p.y);
  }
  // Closes the ring: a quadrilateral gives five points, the fifth equal to the first.
  screen.back() = screen.front();
  return screen;
}

void mdDrawElementOutlineScreen(const elementrec& element) {
  if (!hasAllNodes(element)) return;
  const std::vector<Point2d> screen = mdGetElementScreenPolygon(&element);
  drClosedPolyline(static_cast<int>(screen.size()), screen.data());
}

void mdFillElementScreen(const elementrec& element) {
  if (!hasAllNodes(element)) return;
  const std::vector<Point2d> screen = mdGetElementScreenPolygon(&element);
  // The fill takes each corner once, so the repeated closing point is left out of the count.
  drPolygon(static_cast<int>(screen.size()) - 1, screen.data());
}

void mdDraw3DElementWireframe(const elementrec& element) {
  // Tested here as well as in the edge routine, so that an element that isn't drawn leaves the
  // current colour alone.
  if (!hasAllNodes(element)) return;
  dpSetColor(mdGetMaterialColor(element.material));
  mdDraw3DElementEdges(element);
}

void mdDraw3DElementEdges(const elementrec& element) {
  if (!hasAllNodes(element)) return;
  // The node count alone identifies the shape; a count without a table draws nothing.
  switch (element.numNodes) {
    case 4:
      return drawPolylines(element, kTetWire);
    case 5:
      return drawPolylines(element, kPyramidWire);
    case 6:
      return drawPolylines(element, kWedgeWire);
    case 8:
      return drawPolylines(element, kHexWire);
    default:
      return;
  }
}

void mdDrawNodeNumber(const noderec& node, const EDispAttFontKVX& attribute) {
  const int dx = static_cast<int>(std::round(3.0 * drGetOutputScaleX()));
  const int dy = static_cast<int>(std::round(3.0 * drGetOutputScaleY()));
  dpSetColor(attribute.GetColor());
  dpDrawTextRotated(std::to_string(node.id), at(&node), nullptr, nullptr, attribute.font, dx, dy);
}

// Uses the centroid as stored; a caller that has moved nodes must recompute it first.
void mdDrawElementNumber(const elementrec& element, const EDispAttFontKVX& attribute) {
  dpSetColor(attribute.GetColor());
  dpDrawTextRotated(std::to_string(element.id), element.centroid, nullptr, nullptr, attribute.font, 0, 0);
}

// Runs from the filled areas to the lines to the points and numbers, so that where drawing order
// decides, the later and finer parts stay visible over the faces.
void mdDraw2DElement(const elementrec& element) {
  const EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  if (o.elementMaterials.IsOn()) mdDrawElementFace(me2DMesh(), element);
  if (o.contours.IsOn()) cnDrawElementContours(&element, nullptr);
  if (o.meshElement.IsOn()) {
    dpSetDispAtt(o.meshElement);
    dpSetColor(mdGetMaterialColor(element.material));
    mdDrawElementOutline(element);
  }
  if (o.meshBoundary.IsOn()) {
    dpSetDispAtt(o.meshBoundary);
    dpDrawElementEdges(element, false);
  }
  drawNodesAndNumbers(element, o.node, o.elementNumber, o.nodeNumber);
}

void mdDraw3DElement(const elementrec& element) {
  const EMesh3DDispOpts& o = mdGet3DMeshDispOpts();
  if (o.meshElement.IsOn()) {
    dpSetDispAtt(o.meshElement);
    mdDraw3DElementWireframe(element);
  }
  drawNodesAndNumbers(element, o.node, o.elementNumber, o.nodeNumber);
}

void mlDrawFlaggedElements(const meshrec& mesh, bool* aborted) {
  *aborted = false;
  // Module kind 6 takes the 3D options, any other kind the 2D ones.
  dpSetDispAtt(mesh.moduleKind == 6 ? mdGet3DMeshDispOpts().meshElement : mdGet2DMeshDispOpts().meshElement);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!shown(e) || !(e->flags & ELEMENT_NEW)) continue;
    // Polled only for elements about to be drawn, and before drawing, so the element at which
    // Escape is noticed is left out.
    if (ouEscapePressed()) {
      *aborted = true;
      return;
    }
    // If no material comes back, the element is drawn in whatever colour is current.
    if (const materialrec* material = mlGetMaterialById(e->material)) dpSetColor(material->color);
    dpDrawElementEdges(*e, true);
  }
}

// Sets neither attribute nor colour, so the caller must do so first.
void mdDrawMeshBoundary(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (shown(e)) dpDrawElementEdges(*e, false);
}
