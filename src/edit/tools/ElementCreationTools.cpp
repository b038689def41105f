/*
 * Builds one new mesh element from nodes that the user picks or boxes. A tool handler passes the
 * click to a creation routine, which collects the nodes, allocates the element and runs the
 * checks; a refused element is deleted again. Clicked nodes are read in a loop that runs inside
 * the handler, so the handler goes on only when the picking is complete or cancelled. Feedback is
 * drawn through the shared window pointer, which is set only during that loop, and what was drawn
 * must be drawn once more to vanish. An element joins its nodes only after its last check, so a
 * refusal has no such links to undo.
 */
#include "edit/tools/ElementCreationTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "core/shell/GraphicsStatus.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/CursorMoves.h"
#include "edit/selection/DraggedBoxItems.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/ElementValidity.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/New3DMeshFinish.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Arm length in pixels: a node at x = 100 gets a horizontal stroke from 96 to 104.
constexpr int kMarkerHalfSize = 4;
// Compared with a signed area, so it is in squared model units.
constexpr double kInsideMargin = 1e-6;
const char* const kPrompt = "Select remaining vertices - ESC to cancel - Backspace to backup one vertex";

// The window the picks are read from while an element tool runs.
drTrackWindow* g_window = nullptr;

using Edge = std::pair<int, int>;

// The edges that the k-th pick (1-based) closes, by node count; positions in the picked array.
const std::vector<Edge>& closedEdges(int nodeCount, int k) {
  // Row k - 2 belongs to pick k, since the first pick closes nothing: pick 3 of a tetrahedron
  // reads row 1 and closes 1-2 and 0-2. Each edge stands in its table once, because a second
  // exclusive-or stroke would wipe it; the four tables hold 6, 8, 9 and 12 edges.
  static const std::vector<std::vector<Edge>> tetrahedron = {{{0, 1}}, {{1, 2}, {0, 2}}, {{0, 3}, {2, 3}, {1, 3}}};
  static const std::vector<std::vector<Edge>> pyramid = {
      {{0, 1}}, {{1, 2}}, {{2, 3}, {0, 3}}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}};
  static const std::vector<std::vector<Edge>> wedge = {
      {{0, 1}}, {{1, 2}, {0, 2}}, {{0, 3}}, {{3, 4}, {1, 4}}, {{2, 5}, {4, 5}, {3, 5}}};
  // Corners 0 to 3 form one face and 4 to 7 the opposite one, with corner i + 4 joined to corner
  // i. The user has to pick in this order, as the picks become the element's nodes unchanged.
  static const std::vector<std::vector<Edge>> hexahedron = {
      {{0, 1}}, {{1, 2}}, {{2, 3}, {0, 3}}, {{0, 4}}, {{4, 5}, {1, 5}}, {{5, 6}, {2, 6}}, {{3, 7}, {6, 7}, {4, 7}}};
  static const std::vector<Edge> none;
  const std::vector<std::vector<Edge>>* table = nodeCount == 4   ? &tetrahedron
                                                : nodeCount == 5 ? &pyramid
                                                : nodeCount == 6 ? &wedge
                                                : nodeCount == 8 ? &hexahedron
                                                                 : nullptr;
  // An unknown node count, the first pick and a pick beyond the table all give the empty list, so
  // callers can loop over the result unchecked.
  if (!table || k < 2 || k - 2 >= static_cast<int>(table->size())) return none;
  return (*table)[static_cast<std::size_t>(k - 2)];
}

IntPoint2d onScreen(const noderec* n) { return maWorldToScreenRounded({n->x, n->y, n->z}); }

template <class Draw>
void withXorPen(Draw draw) {
  // Outside the pick loop there is no window, and the feedback functions then draw nothing.
  if (!g_window) return;
  drColor pen;
  drGetStandardColor(6, &pen);
  g_window->beginXor(1, pen);
  draw(*g_window);
  g_window->endXor();
}

void xorMarker(drTrackWindow& window, const noderec* n) {
  const IntPoint2d p = onScreen(n);
  window.xorLine(p.x - kMarkerHalfSize, p.y, p.x + kMarkerHalfSize, p.y);
  window.xorLine(p.x, p.y - kMarkerHalfSize, p.x, p.y + kMarkerHalfSize);
}

void xorEdge(drTrackWindow& window, const noderec* a, const noderec* b) {
  const IntPoint2d p = onScreen(a), q = onScreen(b);
  window.xorLine(p.x, p.y, q.x, q.y);
}

// The feedback of the k-th pick: its marker and the edges it closes (the edge from the previous pick
// in 2D). Drawing it twice takes it away.
void drawPick(const std::vector<noderec*>& picked, int k, int nodeCount, bool is3D) {
  withXorPen([&](drTrackWindow& window) {
    xorMarker(window, picked[static_cast<std::size_t>(k - 1)]);
    // In 2D the edge from the last corner back to the first is not drawn, as the loop ends with
    // the last pick.
    if (!is3D && k > 1)
      xorEdge(window, picked[static_cast<std::size_t>(k - 2)], picked[static_cast<std::size_t>(k - 1)]);
    if (is3D)
      for (const Edge& e : closedEdges(nodeCount, k))
        xorEdge(window, picked[static_cast<std::size_t>(e.first)], picked[static_cast<std::size_t>(e.second)]);
  });
}

noderec* pickableNodeAt(meshrec& mesh, int x, int y) {
  bool found = false;
  noderec* node = seFindClosestMeshNode(x, y, &found, mesh);
  // The search offers a single node: when that one is marked the click counts as a miss, even if
  // an unmarked node lies close by.
  return found && node && !(node->flags & NODE_MARKED_FOR_REMOVAL) ? node : nullptr;
}

// Reads the window's input until `needed` nodes are picked; false when cancelled. The feedback of the
// picks shown so far is taken away before returning.
bool pickNodes(drTrackWindow& window, meshrec& mesh, std::size_t needed, int nodeCount, bool is3D,
               std::vector<noderec*>& picked) {
  // Counts the picks whose feedback is on the screen now. It has to match exactly what was drawn,
  // or the clean-up below would leave strokes behind or add new ones. The caller has already put
  // the first node into `picked`.
  int drawn = 1;
  drawPick(picked, 1, nodeCount, is3D);
  bool cancelled = false;
  drTrackInput input;
  // When the window has no more input the loop ends without a cancel; the count test at the end
  // still reports that as a failure.
  while (picked.size() < needed && !cancelled && window.next(input)) {
    switch (input.kind) {
      case kTrackFocusLost:
        cancelled = true;
        break;
      case kTrackRepainted:
        // The repaint has wiped the strokes, so one pass over the drawn picks puts them back.
        for (int k = 1; k <= drawn; ++k) drawPick(picked, k, nodeCount, is3D);
        break;
      case kTrackMove:
        edNotifyCursorMoved(input.x, input.y);
        break;
      case kTrackLeftDown:
      // The second of two quick presses arrives as a double click; without this case a fast user
      // would lose picks.
      case kTrackLeftDouble:
        if (noderec* node = pickableNodeAt(mesh, input.x, input.y)) {
          picked.push_back(node);
          // The last pick is not drawn, because all feedback goes right after it. For a triangle
          // `drawn` is still 2 when the third node is in, and the clean-up removes picks 2 and 1.
          if (picked.size() < needed) drawPick(picked, drawn = static_cast<int>(picked.size()), nodeCount, is3D);
        } else {
          ouBeep();
        }
        break;
      case kTrackKeyDown:
        if (input.key == kTrackEscape) {
          window.swallowKey(input.key);
          ouBeep();
          cancelled = true;
        } else if (input.key == kTrackBackspace || input.key == kTrackDelete) {
          window.swallowKey(input.key);
          // Stepping back from the first node leaves nothing to continue from, so it cancels.
          if (picked.size() == 1) {
            cancelled = true;
          } else {
            // The strokes go before the node does, because drawing reads the node from `picked`.
            // With three picks this redraws pick 3, then leaves `drawn` and the list both at 2.
            drawPick(picked, drawn--, nodeCount, is3D);
            picked.pop_back();
          }
        }
        break;
      default:
        break;
    }
  }
  // Runs on completion and on cancel alike; `picked` holds at least `drawn` nodes at this point.
  for (int k = drawn; k >= 1; --k) drawPick(picked, k, nodeCount, is3D);
  return !cancelled && picked.size() == needed;
}

// Runs the pick loop from the clicked node; false (after a beep when nothing was under the click) when
// no element was picked.
bool pickFromClick(meshrec& mesh, int x, int y, std::size_t needed, int nodeCount, bool is3D,
                   std::vector<noderec*>& picked) {
  // Comes before the hit test, so a click that finds no node still clears the selection.
  seUnselectAll(true);
  noderec* first = pickableNodeAt(mesh, x, y);
  if (!first) {
    ouBeep();
    return false;
  }
  std::unique_ptr<drTrackWindow> window = inTakeDragWindow();
  if (!window) window = drMakeTrackWindow(drGetDrawingRecord(0, -1));
  if (!window) return false;
  ShowGraphicsStatusText(kPrompt);
  picked.push_back(first);
  // Set before the loop, which draws the first marker at once, and cleared after it, because the
  // window is destroyed when this function returns.
  g_window = window.get();
  window->capture();
  const bool complete = pickNodes(*window, mesh, needed, nodeCount, is3D, picked);
  window->release();
  g_window = nullptr;
  ShowGraphicsStatusText("");
  return complete;
}

void refuse(const char* message) {
  ouBeep();
  utMessage(MSG_ERROR, message);
}

// A 2D element of the default material with the corners at the corner positions; null when none could
// be made.
elementrec* new2DElement(elementlisttype& elements, const std::vector<noderec*>& corners, int nodeCount) {
  elementrec* e = nullptr;
  elNewElement(&elements, &e, mlGetDefaultMaterialId(), nodeCount, -1);
  if (!e) return nullptr;
  // Quadratic elements alternate corners and midside nodes: three corners of a 6-node element go
  // to positions 0, 2 and 4, leaving 1, 3 and 5 for the midside nodes.
  const int step = nodeCount > 4 ? 2 : 1;
  for (std::size_t k = 0; k < corners.size(); ++k) e->nodes[k * static_cast<std::size_t>(step)] = corners[k];
  return e;
}

// Makes the midside nodes of a quadratic element; false (element and its new nodes gone) on a conflict.
bool addMidsideNodes(meshrec& mesh, elementlisttype& elements, elementrec*& e) {
  if (elIsLinear2D(e)) return true;
  bool failed = false;
  elCreateMidsideNodes(&mesh.nodes, e, &failed);
  if (!failed) return true;
  refuse("error: incompatible elements.");
  // The element is gone after this, so a caller that gets false must not use it again.
  elDeleteElementAndFreeNodes(&mesh.nodes, &elements, &e);
  return false;
}

// Keeps a checked 2D element: its material gets a zone and it joins its nodes. The midside nodes of a
// quadratic element keep their mark, by which they are never taken as corners and go again with their
// last element or with the conversion to linear elements.
void keep2DElement(meshrec& mesh, elementrec* e) {
  bool added = false;
  mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material, &added);
  noAddElementToNodes(e);
  mdSet2DMeshDispAttsChanged(true);
  drRequestRedraw(0);
}

// The overlap check of a new 2D element with its centroid computed; false (element gone) when refused.
bool checkOverlap(meshrec& mesh, elementlisttype& elements, elementrec*& e) {
  if (!elOverlapsNeighbors(e)) return true;
  refuse("error: overlapping elements.");
  elDeleteElementAndFreeNodes(&mesh.nodes, &elements, &e);
  return false;
}

// A count other than 3 or 6 is taken as four-cornered, which covers 4 and 8.
int cornerCountOf(int nodeCount) { return nodeCount == 3 || nodeCount == 6 ? 3 : 4; }

}  // namespace

bool bmiPointInsideElement(double x, double y, int cornerCount, const elementrec* element) {
  const int step = element->numNodes > 4 ? 2 : 1;
  for (int k = 0; k < cornerCount; ++k) {
    const noderec* a = element->nodes[static_cast<std::size_t>(k * step)];
    // The modulo closes the ring from the last corner to the first. Midside nodes are skipped, so
    // the edges of a quadratic element are tested as straight lines.
    const noderec* b = element->nodes[static_cast<std::size_t>(((k + 1) % cornerCount) * step)];
    // Area of the triangle a, b, point, positive when the point lies left of a to b. For corners
    // (0,0), (2,0), (0,2) and the point (0.5,0.5) the edges give 0.5, 1 and 0.5, so it is inside;
    // the opposite corner order turns the signs and fails.
    const double signedArea = 0.5 * ((b->x - a->x) * (y - a->y) - (b->y - a->y) * (x - a->x));
    if (signedArea <= kInsideMargin) return false;
  }
  return true;
}

void bmiOrient2DElement(elementrec* element, bool* illFormed) {
  const int corners = elNumCorners(element);
  const int step = element->numNodes > 4 ? 2 : 1;
  double mx = 0, my = 0;
  for (int k = 0; k < corners; ++k) {
    mx += element->nodes[static_cast<std::size_t>(k * step)]->x;
    my += element->nodes[static_cast<std::size_t>(k * step)]->y;
  }
  mx /= corners, my /= corners;
  *illFormed = false;
  // The mean lies left of each edge only in counter-clockwise order, so passing here means there
  // is nothing to turn. Corners picked crosswise, such as (0,0), (1,1), (1,0), (0,1), fail in both
  // orders, as the mean lies on an edge.
  if (bmiPointInsideElement(mx, my, corners, element)) return;
  // The reverse order keeps the first corner first; each midside node moves with its edge.
  std::vector<noderec*> reversed(static_cast<std::size_t>(element->numNodes));
  reversed[0] = element->nodes[0];
  // Walks backwards from node 0: four nodes 0 1 2 3 become 0 3 2 1, and six become 0 5 4 3 2 1,
  // which keeps corners at even positions. Midside entries are moved without being dereferenced,
  // so this also works before those nodes are made.
  for (int from = 0, to = 0; to < element->numNodes - 1; ++to) {
    from = elPrevNode(element, from);
    reversed[static_cast<std::size_t>(to + 1)] = element->nodes[static_cast<std::size_t>(from)];
  }
  for (int k = 0; k < element->numNodes; ++k)
    element->nodes[static_cast<std::size_t>(k)] = reversed[static_cast<std::size_t>(k)];
  *illFormed = !bmiPointInsideElement(mx, my, corners, element);
}

void bmiCheck3DElement(const elementrec* element, bool* refuse) { *refuse = !cmIsElementValid(element); }

void bmiDraw2DPickFeedback(const std::vector<noderec*>& picked, int count) {
  // The node count matters only for the 3D edge tables, so 0 will do here.
  for (int k = 1; k <= count; ++k) drawPick(picked, k, 0, false);
}

void bmiDraw3DPickFeedback(const std::vector<noderec*>& picked, int count, int nodeCount) {
  for (int k = 1; k <= count; ++k) drawPick(picked, k, nodeCount, true);
}

void bmiDraw3DRubberBand(int count, int nodeCount, const std::vector<noderec*>& picked) {
  withXorPen([&](drTrackWindow& window) {
    // The edges of a pick refer to positions up to count - 1, so `picked` must hold at least
    // `count` nodes.
    for (const Edge& e : closedEdges(nodeCount, count))
      xorEdge(window, picked[static_cast<std::size_t>(e.first)], picked[static_cast<std::size_t>(e.second)]);
  });
}

void bmiCreate2DElementByClicking(meshrec& mesh, elementlisttype& elements, int x, int y, int nodeCount) {
  std::vector<noderec*> picked;
  if (!pickFromClick(mesh, x, y, static_cast<std::size_t>(cornerCountOf(nodeCount)), nodeCount, false, picked)) return;
  elementrec* e = new2DElement(elements, picked, nodeCount);
  if (!e) return;
  bool illFormed = false;
  // Done before the midside nodes are made, so that these are created along the final order of the
  // corners.
  bmiOrient2DElement(e, &illFormed);
  if (illFormed) {
    refuse("error: ill-formed element.");
    // No midside nodes have been made yet and the corners are the mesh's own, so only the element
    // is deleted.
    elDeleteElement(&elements, &e);
    return;
  }
  if (!addMidsideNodes(mesh, elements, e)) return;
  elComputeCentroid(e);
  if (checkOverlap(mesh, elements, e)) keep2DElement(mesh, e);
}

void bmiCreate2DElementByRectangle(meshrec& mesh, elementlisttype& elements, int x, int y, int nodeCount) {
  if (mesh.nodes.numNodes == 0) return;
  seUnselectAll(true);
  const std::size_t corners = static_cast<std::size_t>(cornerCountOf(nodeCount));
  std::vector<noderec*> inside = inItemsInDraggedBox<noderec>(x, y, corners, [&mesh](const auto& offer) {
    // The walk stops as soon as the offer is declined.
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (!(n->flags & NODE_MARKED_FOR_REMOVAL) && !offer(n, onScreen(n))) return;
  });
  if (inside.empty()) return;
  double mx = 0, my = 0;
  for (const noderec* n : inside) mx += n->x, my += n->y;
  // Divides by the wanted corner count, so it relies on a non-empty result having exactly that
  // many nodes.
  mx /= static_cast<double>(corners), my /= static_cast<double>(corners);
  // Rising angle around the mean is counter-clockwise order, so no orientation step follows. The
  // corners of a unit square come out as (0,0), (1,0), (1,1), (0,1), at -135, -45, 45 and 135
  // degrees.
  std::stable_sort(inside.begin(), inside.end(), [mx, my](const noderec* a, const noderec* b) {
    return std::atan2(a->y - my, a->x - mx) < std::atan2(b->y - my, b->x - mx);
  });
  elementrec* e = new2DElement(elements, inside, nodeCount);
  if (!e || !addMidsideNodes(mesh, elements, e)) return;
  elComputeCentroid(e);
  // Sorting settles the order but not the shape: three nodes on one line would be sorted too. By
  // now a quadratic element has its midside nodes, so a refusal has to free those as well.
  if (elHasTinyTriangle(e)) {
    refuse("error: ill-formed element.");
    elDeleteElementAndFreeNodes(&mesh.nodes, &elements, &e);
    return;
  }
  if (checkOverlap(mesh, elements, e)) keep2DElement(mesh, e);
}

bool bmiCreate3DElementByClicking(meshrec& mesh, elementlisttype& elements, int x, int y, int nodeCount) {
  std::vector<noderec*> picked;
  if (!pickFromClick(mesh, x, y, static_cast<std::size_t>(nodeCount), nodeCount, true, picked)) return false;
  elementrec* e = nullptr;
  elNewElement(&elements, &e, mlGetDefaultMaterialId(), nodeCount, -1);
  if (!e) return false;
  // 3D elements have no midside nodes here: each node is picked, and the pick order is kept
  // without any reordering.
  for (int k = 0; k < nodeCount; ++k) e->nodes[static_cast<std::size_t>(k)] = picked[static_cast<std::size_t>(k)];
  bool refused = false;
  bmiCheck3DElement(e, &refused);
  if (refused) {
    refuse("error: ill-formed element.");
    drRequestRedraw(0);
    elDeleteElement(&elements, &e);
    return false;
  }
  elComputeCentroid(e);
  mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
  noAddElementToNodes(e);
  meFinishNew3DMesh(mesh);
  drRequestRedraw(0);
  return true;
}

void bmInstallElementCreationTools(std::function<void()> new3DElementFollower) {
  // Tool ids of the 2D mesh's and the 3D mesh's element buttons, with their element's node count.
  static const std::vector<std::pair<int, int>> tools2D = {{0x8404, 3}, {0x8405, 6}, {0x8406, 4}, {0x8407, 8}};
  static const std::vector<std::pair<int, int>> tools3D = {{34568, 4}, {34569, 5}, {34570, 6}, {34571, 8}};
  const auto nodeCountOf = [](const std::vector<std::pair<int, int>>& tools, int tool) {
    for (const auto& [id, count] : tools)
      if (id == tool) return count;
    // Zero stands for a tool not in the table; the handlers below are registered for exactly the
    // listed ids.
    return 0;
  };
  edAddModuleToolHandler({0x8404, 0x8405, 0x8406, 0x8407}, [nodeCountOf](int tool, MouseToolEvent event, int x, int y) {
    if (event.button != 1) return;
    meshrec& mesh = me2DMesh();
    // The same press serves both ways of working: a drag boxes the nodes, a plain click starts
    // picking them one by one.
    if (inWaitForMouseDrag(0, -1, x, y, 1))
      bmiCreate2DElementByRectangle(mesh, mesh.elements, x, y, nodeCountOf(tools2D, tool));
    else
      bmiCreate2DElementByClicking(mesh, mesh.elements, x, y, nodeCountOf(tools2D, tool));
    mdSet2DMeshDispAttsChanged(true);
  });
  // The follower is moved into the handler, which keeps it for as long as the handler itself
  // exists.
  edAddModuleToolHandler({34568, 34569, 34570, 34571}, [nodeCountOf, follower = std::move(new3DElementFollower)](
                                                           int tool, MouseToolEvent event, int x, int y) {
    if (event.button != 1) return;
    meshrec& mesh = me3DMesh();
    const bool added = bmiCreate3DElementByClicking(mesh, mesh.elements, x, y, nodeCountOf(tools3D, tool));
    // Set after a cancelled or refused element too, whereas the steps below run only when one was
    // added.
    mdSet3DMeshDispAttsChanged(true);
    if (!added) return;
    mdMarkMeshModelDisplaysDirty(false);
    if (follower) follower();
  });
}
