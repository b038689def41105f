#include "geom/meshrefine/Refine2D.h"

#include <algorithm>
#include <new>
#include <set>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/CornerMarks.h"
#include "geom/meshrefine/PassSupport.h"
#include "geom/meshrefine/Refine2DTemplates.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

constexpr int kRotations3[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
constexpr int kRotations4[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};

int cornerStride(const elementrec* e) { return elIsLinear2D(e) ? 1 : 2; }

mriCornerMarks cornerMarks2D(const elementrec* e) {
  mriCornerMarks corners;
  corners.count = elNumCorners(e);
  for (int i = 0; i < corners.count; ++i) {
    const int mark = e->nodes[cornerStride(e) * i]->mark;
    corners.marks[i] = mark;
    corners.sum += mark;
    if (mark == 1) corners.marked |= 1 << i;
  }
  return corners;
}

int untreated(const char* what, const mriCornerMarks& marks) {
  mriReportUntreatedCase(what, marks);
  return 1;
}

// The single marked corner's index, or -1.
int singleMarked(const mriCornerMarks& marks) {
  for (int i = 0; i < marks.count; ++i)
    if (marks.marked == 1 << i) return i;
  return -1;
}

int refineTriangleTransition(elementrec* e, const mriCornerMarks& marks) {
  if (marks.sum == 1) {
    const int k0 = singleMarked(marks);
    return k0 < 0 ? untreated("triangles", marks) : mriRefineTriangleCase1(e, kRotations3[k0], true);
  }
  return marks.sum == 2 || marks.sum == 3 ? mriRefineTriangleFine(e, true) : 0;
}

int refineQuadTransition(elementrec* e, const mriCornerMarks& marks) {
  if (marks.sum == 1) {
    const int k0 = singleMarked(marks);
    return k0 < 0 ? untreated("Quad-faces", marks) : mriRefineQuadCase1(e, kRotations4[k0], true);
  }
  if (marks.sum == 2) {
    for (int i = 0; i < 4; ++i)
      if (marks.marked == ((1 << i) | (1 << (i + 1) % 4))) return mriRefineQuadCase2(e, kRotations4[i], true);
    if (marks.marked != 0x5 && marks.marked != 0xA) return untreated("Quad-faces", marks);
  }
  return marks.sum >= 2 && marks.sum <= 4 ? mriRefineQuadFine(e, true) : 0;
}

int refineTransitionElement(elementrec* e) {
  const mriCornerMarks marks = cornerMarks2D(e);
  if (marks.count == 3) return refineTriangleTransition(e, marks);
  if (marks.count == 4) return refineQuadTransition(e, marks);
  return 0;
}

// The points a fine split of the element looks up: its edge midpoints and, for a quadrilateral, its
// centroid. Asked for while the element before it is split.
void prefetchSplitPointsOf(const elementrec* e) {
  const int corners = elNumCorners(e), stride = cornerStride(e);
  if (corners == 0) return;
  Point3d points[5];
  for (int i = 0; i < corners; ++i) {
    const noderec* a = e->nodes[stride * i];
    const noderec* b = e->nodes[stride * ((i + 1) % corners)];
    points[i] = {(a->x + b->x) / 2, (a->y + b->y) / 2, (a->z + b->z) / 2};
  }
  points[corners] = e->centroid;
  mriPrefetchHashSlots(points, corners == 4 ? 5 : 3);
}

// Marks the element's corners, gathers the unselected elements around them (there are none when
// every element is refined) and splits it. When only some are refined the element stays, selected,
// in its nodes' use lists until the pass ends: the walks around later corners pass over it, and the
// pass drops all links at its end anyway.
int refineSelectedElement(elementrec* e, bool everyElement) {
  for (int i = 0; i < elNumCorners(e); ++i) {
    noderec* corner = e->nodes[cornerStride(e) * i];
    // A corner marked already has had its elements gathered, and its use list has not changed since.
    if (corner->mark == 1) continue;
    corner->mark = 1;
    if (!everyElement && mriPutElemsAdjToNodeInTransArray(corner) != 0) return 1;
  }
  return elNumCorners(e) == 3 ? mriRefineTriangleFine(e, false) : mriRefineQuadFine(e, false);
}

bool anySelected(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SELECTED) return true;
  return false;
}

// Clears every element's visit byte and counts the selected ones.
int clearVisitsAndCountSelected(meshrec& mesh) {
  int count = 0;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    e->mark = 0;
    count += (e->flags & ELEMENT_SELECTED) != 0;
  }
  return count;
}

// The corner marks start cleared, but when every element is split no walk reads them: every corner
// is marked in turn and nothing else is asked of them.
int enterNodesInHash(meshrec& mesh, bool everyElement) {
  if (!everyElement)
    for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) node->mark = 0;
  if (mriEnterNodeListInWorldHash(mesh.nodes) != 0) {
    utOutOfMemory("mrRefine2DM");
    return 1;
  }
  return 0;
}

// Splits the selected elements into `split`; the pieces go to the list head, so walking on from each
// element's successor meets only old elements. When every element is split no walk around a corner
// needs the old elements: the links are dropped at the start, each split's pieces linked as they are
// made and the element deleted at once (every corner stays in use by its pieces).
int refineSelection(meshrec& mesh, int total, EProgress& progress, std::vector<elementrec*>& split) {
  split.reserve(static_cast<std::size_t>(total));
  const bool everyElement = total == mesh.elements.count;
  if (everyElement) noClearNodeElementLinks(&mesh.nodes);
  int done = 0;
  for (elementrec* e = mesh.elements.head; e;) {
    elementrec* next = e->next;
    if (next && (next->flags & ELEMENT_SELECTED)) prefetchSplitPointsOf(next);
    if ((e->flags & ELEMENT_SELECTED) && elNumCorners(e) > 0) {
      const elementrec* headBefore = mesh.elements.head;
      if (refineSelectedElement(e, everyElement) != 0) return 1;
      if (everyElement) {
        mriLinkNewElements(mesh.elements, headBefore);
        elDeleteElement(&mesh.elements, &e);
      } else {
        split.push_back(e);
      }
      progress.Update(static_cast<double>(++done) / total);
    } else if (everyElement) {
      noAddElementToNodes(e);  // an element of no 2D shape stays, linked like the pieces
    }
    e = next;
  }
  progress.Update(1.0);
  return mriRefine2DTransitionElements();
}

// A node the pass made is used by the subdomains of the pieces around it; the editing tools read
// that count to know whether all of them are loaded.
void countSubdomainsOfNewNodes(meshrec& mesh, int lastIdBefore) {
  for (noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) {
    if (node->id <= lastIdBefore) continue;
    std::set<int> subdomains;
    for (const elementlinkrec* use = node->elementUses; use; use = use->next) subdomains.insert(use->element->subdomain);
    node->shareCount = static_cast<unsigned char>(std::min<std::size_t>(subdomains.size(), 255));
  }
}

// What every end of the pass leaves: the split elements gone, every element linked to its nodes,
// the nodes numbered 1.. in list order, the hash and the transition array freed. A pass that split
// every element and succeeded has linked its pieces already. The nodes of a mesh of subdomains keep
// their ids, which the subdomain store holds for the nodes of the hidden subdomains as well.
void finishPass(meshrec& mesh, std::vector<elementrec*>& split, bool linked, int lastIdBefore) {
  if (!linked) noClearNodeElementLinks(&mesh.nodes);
  for (elementrec* e : split) elDeleteElement(&mesh.elements, &e);
  split.clear();
  if (!linked)
    for (elementrec* e = mesh.elements.head; e; e = e->next) noAddElementToNodes(e);
  mriFreeWorldNodesHashing();
  mriEmptyTransitionArray();
  if (mesh.subdomains)
    countSubdomainsOfNewNodes(mesh, lastIdBefore);
  else
    noRenumberNodes(&mesh.nodes);
  mesh.nodes.elevationPending = true;
}

}  // namespace

int mriRefine2DTransitionElements() {
  const std::vector<elementrec*>& elements = mriTransitionArray();
  EProgress progress;
  const bool shown = elements.size() > 20;
  if (shown) progress.Begin("Refining Transition Elements...", 0.01, 0.0);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (refineTransitionElement(elements[i]) != 0) return 1;
    if (shown) progress.Update(static_cast<double>(i + 1) / static_cast<double>(elements.size()));
  }
  return 0;
}

bool mriSelectAllWhenNoneSelected() {
  meshrec& mesh = me2DMesh();
  if (anySelected(mesh)) return true;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "No elements are selected.  Do you want to refine the entire mesh?", &ok);
  if (!ok) return false;
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->flags |= ELEMENT_SELECTED;
  return true;
}

int mrRefine2DM() {
  meshrec& mesh = me2DMesh();
  if (!mriSelectAllWhenNoneSelected()) return 1;
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  const int selected = clearVisitsAndCountSelected(mesh);
  const int lastIdBefore = mesh.nodes.maxNodeId;
  const bool everyElement = selected == mesh.elements.count;
  if (selected > 20) progress.Begin("Mesh Refinement in Progess...", 0.01, 0.0);
  mriEmptyTransitionArray();
  if (mriSetUpWorldNodesHashing(false) != 0) return 1;
  int result = enterNodesInHash(mesh, everyElement);
  // One list for every pass, like the hash's arrays: a fresh one of a million entries cost a large pass
  // a page fault for every 4 KiB of it.
  static std::vector<elementrec*> split;
  split.clear();
  if (result == 0) {
    try {
      result = refineSelection(mesh, selected, progress, split);
    } catch (const std::bad_alloc&) {
      utOutOfMemory("mrRefine2DM");
      result = 1;
    }
  }
  // A failed pass leaves a mesh of old and new elements that must be linked like any other.
  finishPass(mesh, split, result == 0 && everyElement, lastIdBefore);
  return result;
}
