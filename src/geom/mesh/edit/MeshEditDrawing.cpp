/*
 * Each routine outside the anonymous namespace wraps its drawing in onWindow, so the context is
 * retaken before the first primitive and flushed after the last. The display options decide what
 * is drawn, and the small helpers pair an attribute with a colour for edges, erasing and node
 * markers. Node and element records are only read here. The routines that work around a node find
 * its elements through its use list, so erasing has to run while the doomed elements are still
 * linked to their nodes.
 */
#include "geom/mesh/edit/MeshEditDrawing.h"

#include "core/drawing/DrawCallbacks.h"
#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "display/ColorFill.h"
#include "display/HighlightDrawing.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/display/ElementDrawing.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshDrawing.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Primitives2D.h"

namespace {

drColor backgroundColor() {
  drColor color{};
  drGetBackgroundColor(&color);
  return color;
}

// Qt may have made another context current since the window was entered; the drawing is shown at
// the end.
template <class Draw>
void onWindow(Draw draw) {
  drRetakeCurrentContext();
  draw();
  drFlush();
}

// The step to the next link comes after the visit, so a visitor must not unlink or delete the
// element it is given. A node without elements causes no visit.
template <class Visit>
void forElementsAround(const noderec& node, Visit visit) {
  for (const elementlinkrec* use = node.elementUses; use; use = use->next) visit(*use->element);
}

Point3d at(const noderec* n) { return {n->x, n->y, n->z}; }

// An element with the edge a-b in either direction.
const elementrec* elementWithEdge(const noderec* a, const noderec* b) {
  // The reversed lookup runs only when the first finds nothing, so the a-b direction wins on an
  // edge that two elements share. k and next merely satisfy the finder's signature and are
  // dropped.
  int k = 0, next = 0;
  if (const elementrec* e = elFindElementWithEdge(a, b, &k, &next)) return e;
  return elFindElementWithEdge(b, a, &k, &next);
}

void drawEdges(const elementrec& element) {
  const EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  dpSetDispAtt(o.meshElement);
  // The colour follows the attribute, so the material's colour is the last one set before the
  // lines are drawn.
  dpSetColor(md2DElementEdgeColor(element.material));
  dpDrawElementEdges(element, true);
}

// The edges are redrawn with the same attribute as in drawEdges, so that the background strokes
// fall on the lines drawn there. The background is a parameter so that a loop over many elements
// asks for it once.
void eraseElement(const elementrec& element, bool withPolygon, const drColor& background) {
  dpSetDispAtt(mdGet2DMeshDispOpts().meshElement);
  dpSetColor(background);
  if (withPolygon) mdFillElementScreen(element);
  dpDrawElementEdges(element, true);
}

void drawNodeMarkers(const elementrec& element) {
  dpSetDispAtt(mdGet2DMeshNodeAtt());
  mdDrawElementNodes(element);
}

bool isThinTriangle(const elementrec& element) {
  return (element.numNodes == 3 || element.numNodes == 6) &&
         meTriangleAreaRatio(&element) <= prefsrec().mesh2d.minimumElementAspectRatio;
}

}  // namespace

void meiDrawNewElement(const elementrec& element) {
  const EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  // Capturing by reference works because onWindow runs the lambda before it returns. The fill
  // comes first, then edges, then markers, so that the fill does not paint over the other two.
  onWindow([&] {
    if (o.elementMaterials.IsOn()) mdDrawElementFace(me2DMesh(), element);
    if (o.meshElement.IsOn()) drawEdges(element);
    if (o.node.IsOn()) drawNodeMarkers(element);
  });
}

void meiEraseElement(const elementrec& element, bool withPolygon) {
  onWindow([&] { eraseElement(element, withPolygon, backgroundColor()); });
}

void meiEraseNodeMarker(const noderec& node) {
  onWindow([&] {
    dpSetDispAtt(mdGet2DMeshNodeAtt());
    dpSetColor(backgroundColor());
    dpDrawPoint(node.x, node.y, node.z, 0);
  });
}

void meiDrawUnvisited(const std::vector<noderec*>& nodes, const std::vector<elementrec*>& elements, bool is3D) {
  constexpr drColor kRed{255, 0, 0, 0};
  // One red serves both loops; is3D picks the node attribute as well as the way elements are
  // drawn, so it must match the mesh the lists come from.
  onWindow([&] {
    dpSetDispAtt(is3D ? mdGet3DMeshNodeAtt() : mdGet2DMeshNodeAtt());
    dpSetColor(kRed);
    for (const noderec* n : nodes) dpDrawPoint(n->x, n->y, n->z, 0);
    for (const elementrec* e : elements) {
      if (is3D)
        mdDraw3DElementEdges(*e);
      else
        dpFillElement(*e);
    }
  });
}

void meiDrawNodeHighlighted(const noderec& node, int moduleKind) {
  onWindow([&] { dpHighlightPoint(node.x, node.y, node.z, false, moduleKind); });
}

void meiDrawChainEdges(const std::vector<noderec*>& chain) {
  const EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  onWindow([&] {
    // Testing i + 1 against the size keeps an empty chain from wrapping the unsigned count. Four
    // nodes give the pairs 0-1, 1-2 and 2-3; a pair that no element joins is skipped.
    if (o.meshElement.IsOn())
      for (size_t i = 0; i + 1 < chain.size(); ++i)
        if (const elementrec* e = elementWithEdge(chain[i], chain[i + 1])) {
          dpSetDispAtt(o.meshElement);
          dpSetColor(md2DElementEdgeColor(e->material));
          dpDrawLine(at(chain[i]), at(chain[i + 1]));
        }
    if (o.node.IsOn()) {
      dpSetDispAtt(mdGet2DMeshNodeAtt());
      for (const noderec* n : chain) dpDrawPoint(n->x, n->y, n->z, 0);
    }
  });
}

void meiEraseRingElements(const noderec& node) {
  const drColor background = backgroundColor();
  onWindow([&] {
    forElementsAround(node, [&](const elementrec& e) {
      eraseElement(e, true, background);
      // eraseElement leaves the element edge attribute set, so the node attribute and the
      // background are set anew for each element. Nodes shared by neighbouring elements are
      // painted more than once with the same result.
      dpSetDispAtt(mdGet2DMeshNodeAtt());
      dpSetColor(background);
      mdDrawElementNodes(e);
    });
  });
}

void meiRedrawTouchedNodes(const std::vector<noderec*>& nodes) {
  const EMesh2DDispOpts& o = mdGet2DMeshDispOpts();
  onWindow([&] {
    for (const noderec* n : nodes) {
      // Unmarked nodes are passed over, and the marks are left as they are. An element around two
      // marked nodes is drawn twice.
      if (!n->mark) continue;
      if (o.node.IsOn()) {
        dpSetDispAtt(mdGet2DMeshNodeAtt());
        // For a marked node without elements this is its only drawing; otherwise the fills below
        // may cover the marker, and drawNodeMarkers puts it back after each one.
        dpDrawPoint(n->x, n->y, n->z, 0);
      }
      forElementsAround(*n, [&](const elementrec& e) {
        if (o.elementMaterials.IsOn()) mdDrawElementFace(me2DMesh(), e);
        if (o.thinElement.IsOn() && isThinTriangle(e)) {
          dpSetDispAtt(o.thinElement);
          mdDrawElementOutline(e);
        }
        if (o.node.IsOn()) drawNodeMarkers(e);
      });
    }
  });
}

void meiDrawNodesAroundNode(const noderec& node) {
  onWindow([&] { forElementsAround(node, [](const elementrec& e) { mdDrawElementNodes(e); }); });
}

void meiDrawContoursAroundNode(const noderec& node) {
  onWindow([&] {
    cnSelectContourOptions(k2DMeshContourSlot);
    // One begin and end pair encloses the whole ring, and the contour options are selected before
    // it opens.
    cnBeginColorFill();
    forElementsAround(node, [](const elementrec& e) { cnDrawElementContours(&e, nullptr); });
    cnEndColorFill(false);
    dpSetColorIndex(1);
  });
}

void meiEraseElementsAroundNode(const noderec& node) {
  const int tool = tnGetCurrentTool();
  // Past this guard the tool is one of two values, so the single comparison in the loop is enough
  // to decide whether the polygon is filled.
  if (tool != kToolSelect2DMeshNodes && tool != kToolSelect2DGridNode) return;
  const drColor background = backgroundColor();
  onWindow([&] {
    forElementsAround(node, [&](const elementrec& e) { eraseElement(e, tool == kToolSelect2DMeshNodes, background); });
  });
}
