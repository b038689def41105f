/*
 * Converts pyramids, wedges and hexahedra to tetrahedra by choosing a diagonal on each
 * quadrilateral face and counting how many chosen diagonals end at each corner. The counts select
 * a direct split; patterns without one are cut into pieces around a new centroid node, whose
 * pyramids go through the pyramid conversion. Wedge and hexahedron conversions make their new
 * pieces under a rollback that is committed only on success. The pass over the mesh hashes the
 * existing nodes before the first conversion, and relinks the mesh and frees the hash after the
 * last.
 */
#include "geom/meshrefine/CoarseRefinement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/PassSupport.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/SubElements.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

constexpr const char* kTransitionError = "ERROR refining transition elements.  Aborting!!!";
constexpr const char* kWedgeDiagonalsError = "ERROR refining transition elements. Aborting!!!";
constexpr int kPyramids = 1, kWedges = 2, kHexahedra = 4;

// Left squared, since the lengths are only compared with each other.
double squaredDistance(const noderec* a, const noderec* b) {
  const double dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
  return dx * dx + dy * dy + dz * dz;
}

// Gives the element the nodes of a piece; it must be off its nodes' use lists.
void reshape(elementrec* element, std::initializer_list<noderec*> nodes) {
  std::array<noderec*, 8> copy{};
  std::copy(nodes.begin(), nodes.end(), copy.begin());
  elResizeElement(element, static_cast<int>(nodes.size()));
  for (std::size_t i = 0; i < nodes.size(); ++i) element->nodes[i] = copy[i];
}

// The element's own record as it was, to put back when a later step of its conversion fails.
struct SavedShape {
  explicit SavedShape(const elementrec* e) : numNodes(e->numNodes), centroid(e->centroid) {
    std::copy(e->nodes.begin(), e->nodes.end(), nodes.begin());
  }
  // Relinks only an element that was linked before, so that its nodes do not gain uses they never
  // had.
  void Restore(elementrec* e, bool relink) const {
    elResizeElement(e, numNodes);
    std::copy(nodes.begin(), nodes.begin() + numNodes, e->nodes.begin());
    e->centroid = centroid;
    if (relink) noAddElementToNodes(e);
  }
  int numNodes;
  Point3d centroid;
  std::array<noderec*, 8> nodes{};
};

// Counts, per corner, the chosen face diagonals that end there; false after the diagonal error.
bool countDiagonal(noderec* const* c, int a, int b, int cc, int d, int counts[8]) {
  int choice = 0;
  if (mriChooseBetweenQuadDiagonals(c[a], c[b], c[cc], c[d], &choice) != 0) return false;
  if (choice == 1) {
    ++counts[b], ++counts[cc];
  } else {
    ++counts[a], ++counts[d];
  }
  return true;
}

// The wedge whose three face diagonals wind around it: eight tetrahedra around its centroid.
int windWedgeAroundCentroid(elementrec* wedge) {
  noderec* const* c = wedge->nodes.data();
  noderec* centre = nullptr;
  if (mriHashNewPoints(&centre, &wedge->centroid, 1, true) != 0) return 1;
  // The two triangles give one tetrahedron each and the three quadrilateral faces one pyramid
  // each. The third pyramid reuses the wedge's record, and each pyramid yields two tetrahedra,
  // which makes 2 + 6 = 8.
  elementrec* made[4] = {mriNewSubElement(wedge, {c[0], c[1], c[2], centre}), nullptr, nullptr, nullptr};
  if (!made[0] || !(made[1] = mriNewSubElement(wedge, {c[5], c[4], c[3], centre})) ||
      !(made[2] = mriNewSubElement(wedge, {c[3], c[4], c[1], c[0], centre})) ||
      !(made[3] = mriNewSubElement(wedge, {c[4], c[5], c[2], c[1], centre})))
    return 1;
  elComputeCentroid(made[0]);
  elComputeCentroid(made[1]);
  const SavedShape saved(wedge);
  const bool linked = mriUnlinkFromNodes(wedge);
  reshape(wedge, {c[0], c[2], c[5], c[3], centre});
  // The wedge's own pyramid is converted last. A pyramid conversion fails only before it changes
  // its element, so on failure the wedge is still off the use lists and can be restored.
  if (mriConvertPyramidsToTets(made[2]) == 0 && mriConvertPyramidsToTets(made[3]) == 0 &&
      mriConvertPyramidsToTets(wedge) == 0)
    return 0;
  // Only the wedge's own record is put back here; the new pieces are left to the caller's
  // uncommitted rollback.
  saved.Restore(wedge, linked);
  return 1;
}

}  // namespace

int mriChooseBetweenQuadDiagonals(const noderec* a, const noderec* b, const noderec* c, const noderec* d, int* choice) {
  double d1 = squaredDistance(b, c), d2 = squaredDistance(a, d);
  // Nearly equal means that the squared lengths differ by less than 1% of their mean. With 1.0 and
  // 1.004 the difference 0.004 is below 0.01002, so the ids decide: B and C with ids 4 and 9
  // against A and D with 2 and 7 compare 4 with 2 and give diagonal 2.
  if (std::fabs(d1 - d2) < (d1 + d2) * 0.01 / 2) {
    d1 = std::min(b->id, c->id);
    d2 = std::min(a->id, d->id);
  }
  // Distinct ids cannot tie. Equality remains when the lowest id occurs on both diagonals, or when
  // both lengths are zero, as the strict test above then does not turn to the ids.
  if (d1 == d2) {
    utMessage(MSG_ERROR, "ERROR in mriChooseBetweenQuadDiagonals.  Report to TORB.");
    return 1;
  }
  *choice = d1 < d2 ? 1 : 2;
  return 0;
}

int mriConvertPyramidsToTets(elementrec* element) {
  if (element->numNodes != 5) {
    utMessage(MSG_ERROR, kTransitionError);
    return 1;
  }
  noderec* const* c = element->nodes.data();
  int choice = 0;
  // In this corner order diagonal 1 joins base corners 0 and 2, and diagonal 2 joins 1 and 3.
  // Corner 4 is the apex and belongs to both tetrahedra.
  if (mriChooseBetweenQuadDiagonals(c[3], c[0], c[2], c[1], &choice) != 0) return 1;
  elementrec* made = choice == 1 ? mriNewSubElement(element, {c[0], c[1], c[2], c[4]})
                                 : mriNewSubElement(element, {c[0], c[1], c[3], c[4]});
  // The element is still untouched here; it is unlinked and reshaped only once the second piece
  // exists.
  if (!made) return 1;
  mriUnlinkFromNodes(element);
  if (choice == 1)
    reshape(element, {c[0], c[2], c[3], c[4]});
  else
    reshape(element, {c[1], c[2], c[3], c[4]});
  elComputeCentroid(made);
  elComputeCentroid(element);
  return 0;
}

int mriConvertWedgeToTets(elementrec* element) {
  if (element->numNodes != 6) {
    utMessage(MSG_ERROR, kTransitionError);
    return 1;
  }
  noderec* const* c = element->nodes.data();
  int counts[8] = {};
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    // Corners 0 to 2 are the lower triangle and 3 to 5 lie above them. For i = 0 the face is 3, 0,
    // 1, 4, with diagonal 1 from 0 to 4 and diagonal 2 from 3 to 1.
    if (!countDiagonal(c, i + 3, i, j + 3, j, counts)) return 1;
  }
  ERefineRollback rollback(me3DMesh());
  // Each diagonal has one lower and one upper end, so the lower counts add up to 3. One apiece
  // means the diagonals wind around the wedge; otherwise one lower corner holds two.
  if (counts[0] == 1 && counts[1] == 1 && counts[2] == 1) {
    if (counts[3] != 1 || counts[4] != 1 || counts[5] != 1) {
      utMessage(MSG_ERROR, kWedgeDiagonalsError);
      return 1;
    }
    if (windWedgeAroundCentroid(element) != 0) return 1;
    rollback.Commit();
    return 0;
  }
  // Roles o, a, b, m, l, v by the lower corner with two diagonals; the variant by the upper corners.
  static constexpr int kRoles[3][6] = {{0, 1, 2, 4, 5, 3}, {1, 2, 0, 5, 3, 4}, {2, 0, 1, 3, 4, 5}};
  static constexpr int kVariantOneWhen[3] = {5, 3, 4}, kVariantTwoWhen[3] = {4, 5, 3};
  int lower = 0;
  while (lower < 3 && counts[lower] != 2) ++lower;
  // Diagonals 0-4, 0-5 and 1-5 give corners 0 and 5 two ends each: lower is 0 and variant one
  // applies, with tetrahedra 0 1 2 5, 0 1 5 4 and 0 4 5 3. If the third diagonal is 2-4, corner 4
  // has two and variant two applies.
  if (lower == 3 || (counts[kVariantOneWhen[lower]] != 2 && counts[kVariantTwoWhen[lower]] != 2)) {
    utMessage(MSG_ERROR, kWedgeDiagonalsError);
    return 1;
  }
  const int* r = kRoles[lower];
  noderec *o = c[r[0]], *a = c[r[1]], *b = c[r[2]], *m = c[r[3]], *l = c[r[4]], *v = c[r[5]];
  const bool first = counts[kVariantOneWhen[lower]] == 2;
  elementrec* one = first ? mriNewSubElement(element, {o, a, b, l}) : mriNewSubElement(element, {o, a, b, m});
  elementrec* two = !one    ? nullptr
                    : first ? mriNewSubElement(element, {o, a, l, m})
                            : mriNewSubElement(element, {o, m, b, l});
  if (!two) return 1;
  mriUnlinkFromNodes(element);
  reshape(element, {o, m, l, v});
  elComputeCentroid(one);
  elComputeCentroid(two);
  elComputeCentroid(element);
  rollback.Commit();
  return 0;
}

int mriRefineHexCoarse(elementrec* element) {
  noderec* const* c = element->nodes.data();
  int counts[8] = {};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    if (!countDiagonal(c, i + 4, i, j + 4, j, counts)) return 1;
  }
  // The bottom and top faces complete the six, so the counts add up to 12.
  if (!countDiagonal(c, 0, 3, 1, 2, counts) || !countDiagonal(c, 7, 4, 6, 5, counts)) return 1;
  int b = 0;
  while (b < 4 && counts[b] != 3) ++b;
  // Steps around the lower face and wraps: for b = 2, steps 1 to 3 give corners 3, 0 and 1.
  auto lower = [&](int step) { return (b + step) % 4; };
  auto has = [&](const std::array<int, 7>& wanted) {
    const int corners[7] = {lower(1), lower(2), lower(3), b + 4, lower(1) + 4, lower(2) + 4, lower(3) + 4};
    for (int i = 0; i < 7; ++i)
      if (counts[corners[i]] != wanted[static_cast<std::size_t>(i)]) return false;
    return true;
  };
  // Roles 0 to 7: b, its next lower corners b1 b2 b3, and the upper corners t0 t1 t2 t3 above them.
  static constexpr int kSixTets[6][4] = {{0, 1, 2, 6}, {0, 2, 3, 6}, {0, 1, 6, 5},
                                         {0, 6, 3, 7}, {6, 5, 4, 0}, {7, 6, 4, 0}};
  static constexpr int kFiveTets[5][4] = {{0, 1, 2, 5}, {0, 2, 3, 7}, {7, 5, 4, 0}, {7, 6, 5, 2}, {0, 2, 7, 5}};
  ERefineRollback rollback(me3DMesh());
  // Three diagonals meet at b and three at the upper corner opposite it through the hexahedron.
  // All six tetrahedra share the inner edge between these two.
  const bool six = b < 4 && has({1, 1, 1, 1, 1, 3, 1});
  // The diagonals join four alternate corners with three ends each. These form the inner
  // tetrahedron, and each of the other four corners is cut off by one more.
  const bool five = b < 4 && has({0, 3, 0, 0, 3, 0, 3});
  if (six || five) {
    noderec* const roles[8] = {c[b],     c[lower(1)],     c[lower(2)],     c[lower(3)],
                               c[b + 4], c[lower(1) + 4], c[lower(2) + 4], c[lower(3) + 4]};
    const int(*tets)[4] = six ? kSixTets : kFiveTets;
    for (int t = 0; t < (six ? 6 : 5); ++t) {
      elementrec* piece =
          mriNewSubElement(element, {roles[tets[t][0]], roles[tets[t][1]], roles[tets[t][2]], roles[tets[t][3]]});
      if (!piece) return 1;
      elComputeCentroid(piece);
    }
  } else {
    noderec* centre = nullptr;
    if (mriHashNewPoints(&centre, &element->centroid, 1, true) != 0) return 1;
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {0, 4, 5, 1}, {1, 5, 6, 2},
                                         {2, 6, 7, 3}, {3, 7, 4, 0}, {7, 6, 5, 4}};
    for (const auto& f : kFaces) {
      elementrec* pyramid = mriNewSubElement(element, {c[f[0]], c[f[1]], c[f[2]], c[f[3]], centre});
      if (!pyramid) return 1;
      elComputeCentroid(pyramid);
      // The pyramid chooses its base diagonal again from the same four face nodes, so it agrees
      // with the neighbour across that face.
      if (mriConvertPyramidsToTets(pyramid) != 0) return 1;
    }
  }
  rollback.Commit();
  // Deleted only after all pieces exist, so a failure on the way leaves the hexahedron in the
  // mesh.
  mriDeleteReplacedElement(element);
  return 0;
}

int mriRefineAll3DElementsToTetsCoarse(int shapeMask, bool selectedOnly) {
  EWaitCursor busy;
  busy.Begin();
  EProgress progress;
  std::vector<elementrec*> elements;
  // The elements are gathered beforehand, so tetrahedra made during the pass are not visited.
  if (!mriListElements(selectedOnly, elements, "mriRefineAll3DElementsToTetsCoarse")) return 1;
  const auto toConvert =
      std::count_if(elements.begin(), elements.end(), [](const elementrec* e) { return e->numNodes != 4; });
  if (toConvert == 0) {
    busy.End();
    utMessage(MSG_WARNING,
              "The current mesh contains no elements that are not tetrahedra.  The all elements to tetrahedra - "
              "Course - refinement algorithm has no effect.");
    return 0;
  }
  if (toConvert > 20) progress.Begin("Mesh Refinement in Progress...", 0.01, 0.0);
  if (mriHashMeshNodes() != 0) return 1;
  int result = 0;
  int done = 0;
  for (elementrec* e : elements) {
    if (selectedOnly) e->flags &= ~ELEMENT_SELECTED;
    // Read once before converting: a pyramid or wedge has 4 nodes afterwards, and a hexahedron's
    // record is gone. For the same reason the selection flag is cleared first.
    const int n = e->numNodes;
    if (n == 5 && (shapeMask & kPyramids)) result = mriConvertPyramidsToTets(e);
    if (n == 6 && (shapeMask & kWedges)) result = mriConvertWedgeToTets(e);
    if (n == 8 && (shapeMask & kHexahedra)) result = mriRefineHexCoarse(e);
    // A known shape outside the mask is passed over without error; any other node count stops the
    // pass.
    if (n != 4 && n != 5 && n != 6 && n != 8) {
      mriWarnIllFormedElement(n, "Ill-formed element with %d nodes detected!!!  Aborting Process!!!");
      result = 1;
    }
    if (result != 0) break;
    // The walk fills the first half of the progress display.
    if (n != 4) progress.Update(++done / static_cast<double>(toConvert) / 2);
  }
  // A failed pass leaves what it converted; its elements are linked to their nodes either way.
  mriRelink3DMesh();
  mriFreeWorldNodesHashing();
  if (result == 0) progress.Update(1.0);
  return result;
}
