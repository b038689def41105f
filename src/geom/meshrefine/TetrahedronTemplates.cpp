/*
 * Sorts a tetrahedron by its marked corners and applies the matching template. The classifier
 * yields a case code and a permutation that turns the element so that its marked corners land on
 * k0, or on k0 and k2; one template text then serves all positions. The full split goes straight
 * through mriApplyTemplate, while the two transitions may need a second cut and so run under a
 * rollback of their own.
 */
#include "geom/meshrefine/TetrahedronTemplates.h"

#include <vector>

#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/CornerMarks.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/RefineTemplate.h"
#include "geom/meshrefine/SubElements.h"

bool mriAllTetrahedraMesh = false;

namespace {

// Cutting off the four corners leaves an octahedron; its four tetrahedra all share the diagonal
// M02-M13.
const mriTemplateText kToTets = {
    "M01 M12 M02 M03 M13 M23",
    "T(k1 M12 M01 M13) T(k2 M02 M12 M23) T(k0 M01 M02 M03) T(M01 M12 M02 M13) T(M12 M02 M13 M23) "
    "T(M01 M13 M02 M03) T(M02 M13 M23 M03) T(M03 M13 M23 k3)"};

const mriTemplateText kCase1 = {"M01 M02 M03", "T(k0 M01 M02 M03) W(M01 M02 M03 k1 k2 k3)"};

// Edge k1-k3 has no marked end, so it gets no midpoint and stays whole in the wedge.
const mriTemplateText kCase2 = {"M01 M12 M02 M03 M23",
                                "T(M01 M02 k0 M03) T(M02 M12 k2 M23) P(M03 M23 M12 M01 M02) W(M12 M01 k1 M23 M03 k3)"};

// Canonical corners by the marked ones: one marked corner becomes k0, two become k0 and k2.
constexpr int kOneMarked[4][4] = {{0, 1, 2, 3}, {1, 2, 0, 3}, {2, 0, 1, 3}, {3, 0, 2, 1}};
struct TwoMarked {
  int marked;
  int permutation[4];
};
// The first number has bit j set for marked corner j: 0xA means corners 1 and 3, and {3, 2, 1, 0}
// puts corner 3 at k0 and corner 1 at k2.
constexpr TwoMarked kTwoMarked[] = {{0x3, {1, 2, 0, 3}}, {0x5, {0, 1, 2, 3}}, {0x9, {0, 2, 3, 1}},
                                    {0x6, {2, 0, 1, 3}}, {0xA, {3, 2, 1, 0}}, {0xC, {3, 0, 2, 1}}};

// Makes a transition template and, in an all-tetrahedral mesh, cuts the wedge (and pyramid) it left
// into tetrahedra before the parent goes.
int applyTransition(elementrec* element, const int* permutation, const mriTemplateText& text, bool deleteParent) {
  // Spans the template and the cuts after it, so a failed cut takes the template's pieces back
  // too.
  ERefineRollback rollback(me3DMesh());
  std::vector<elementrec*> made;
  if (mriMakeTemplateElements(element, permutation, text, made) != 0) return 1;
  if (mriAllTetrahedraMesh) {
    for (elementrec* sub : made)
      if (sub->numNodes == 6 && mriConvertWedgeToTets(sub) != 0) return 1;
    for (elementrec* sub : made)
      if (sub->numNodes == 5 && mriConvertPyramidsToTets(sub) != 0) return 1;
  }
  rollback.Commit();
  if (deleteParent) mriDeleteReplacedElement(element);
  return 0;
}

}  // namespace

int mriClassifyTetrahedron(const elementrec* element, int* permutation, int* caseCode) {
  const mriCornerMarks corners = mriReadCornerMarks(element);
  const int sum = corners.sum, marked = corners.marked;
  // With three corners marked, no edge can join two unmarked ones, so all six edges are split just
  // as with four.
  if (sum == 3 || sum == 4) {
    *caseCode = 0;
    return 0;
  }
  // With no marked corner the code is left untouched, and the caller's -1 tells it to do nothing.
  if (sum != 1 && sum != 2) return 0;
  for (int corner = 0; corner < 4 && sum == 1; ++corner) {
    if (marked != 1 << corner) continue;
    for (int j = 0; j < 4; ++j) permutation[j] = kOneMarked[corner][j];
    *caseCode = 1;
    return 0;
  }
  for (const TwoMarked& c : kTwoMarked) {
    if (sum != 2 || c.marked != marked) continue;
    for (int j = 0; j < 4; ++j) permutation[j] = c.permutation[j];
    *caseCode = 2;
    return 0;
  }
  // Reached when the count and the bit pattern disagree, since the tables cover all single corners
  // and pairs.
  mriReportUntreatedCase("Tetrahedron ", corners);
  return 1;
}

int mriRefineTetrahedronToTets(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kToTets, deleteParent);
}

int mriRefineTetrahedronCase1(elementrec* element, const int* permutation, bool deleteParent) {
  return applyTransition(element, permutation, kCase1, deleteParent);
}

int mriRefineTetrahedronCase2(elementrec* element, const int* permutation, bool deleteParent) {
  return applyTransition(element, permutation, kCase2, deleteParent);
}
