/*
 * Decides from a pyramid's marked corners how it is to be split, and holds the split patterns as
 * text. mriClassifyPyramid gives a case code and, where the pattern has a direction, the rotation
 * that brings the marks to the corners the template expects; the matching refine function must be
 * given that same permutation. The refine functions only hand their template to mriApplyTemplate.
 * In a template the first string names the new points and the second lists the pieces, built on
 * those points and on k0 to k4.
 */
#include "geom/meshrefine/PyramidTemplates.h"

#include "geom/meshrefine/CornerMarks.h"
#include "geom/meshrefine/RefineTemplate.h"
#include "geom/meshrefine/RefinementOptions.h"

namespace {

// The four rotations about the apex, which always stays k4.
constexpr int kRotations[4][5] = {{0, 1, 2, 3, 4}, {1, 2, 3, 0, 4}, {2, 3, 0, 1, 4}, {3, 0, 1, 2, 4}};

struct PyramidTemplatesPatternCase {
  int marked;  // bit i for corner ci
  int code;
  int rotation;  // -1: the case takes no permutation
};

// With 0 and the two whole-base masks, which are handled before the search, these rows cover all
// 32 patterns of five corners. For example, 0x06 marks c1 and c2; rotation 2 is {2, 3, 0, 1, 4},
// so k0 = c2 and k3 = c1, the corners kPyramidCase3 takes as marked. In the rows with code 0 the
// marks touch every edge although the base is not wholly marked, so they take the full split.
constexpr PyramidTemplatesPatternCase kCases[] = {{0x01, 1, 0},  {0x02, 1, 1},  {0x04, 1, 2},  {0x08, 1, 3},  {0x10, 2, -1},
                                  {0x09, 3, 0},  {0x03, 3, 1},  {0x06, 3, 2},  {0x0C, 3, 3},  {0x0A, 4, 0},
                                  {0x05, 4, 1},  {0x11, 5, 0},  {0x12, 5, 1},  {0x14, 5, 2},  {0x18, 5, 3},
                                  {0x0D, 6, 0},  {0x0B, 6, 1},  {0x07, 6, 2},  {0x0E, 6, 3},  {0x1C, 7, 0},
                                  {0x19, 7, 1},  {0x13, 7, 2},  {0x16, 7, 3},  {0x15, 0, -1}, {0x1A, 0, -1},
                                  {0x17, 0, -1}, {0x1B, 0, -1}, {0x1D, 0, -1}, {0x1E, 0, -1}};

// All four base corners, with or without the apex.
bool baseMarked(int marked) { return (marked & 0x0F) == 0x0F; }

// Sixteen tetrahedra. The inner quadrilateral M04 M14 M24 M34 is cut along M14-M34 both from below
// and from the k4 side; with different diagonals the pieces would not meet face to face.
const mriTemplateText kPyramidToTets = {
    "F0123 M01 M12 M23 M03 M04 M14 M24 M34",
    "T(k0 M01 F0123 M04) T(k0 F0123 M03 M04) T(k1 M12 F0123 M14) T(k1 F0123 M01 M14) T(k2 M23 F0123 M24) "
    "T(k2 F0123 M12 M24) T(k3 M03 F0123 M34) T(k3 F0123 M23 M34) T(F0123 M01 M14 M04) "
    "T(F0123 M12 M24 M14) T(F0123 M23 M34 M24) T(F0123 M03 M04 M34) T(M14 M34 M24 F0123) "
    "T(M34 M14 M04 F0123) T(M04 M14 M34 k4) T(M14 M24 M34 k4)"};

const mriTemplateText kPyramidRetainTypes = {
    "M01 M12 M23 M03 F0123 M04 M14 M24 M34",
    "P(M01 F0123 M03 k0 M04) P(M12 F0123 M01 k1 M14) P(M23 F0123 M12 k2 M24) P(M03 F0123 M23 k3 M34) "
    "P(M04 M14 M24 M34 k4) P(M34 M24 M14 M04 F0123) T(M14 M04 F0123 M01) T(M24 M14 F0123 M12) "
    "T(M34 M24 F0123 M23) T(M04 M34 F0123 M03)"};

// k0 is marked. Side face k0 k1 k4 loses only its corner at k0; the rest, M01 M04 k4 k1, becomes
// the base of a pyramid with its tip at F0123, so no diagonal has to be chosen on a face a
// neighbour may share.
const mriTemplateText kPyramidCase1 = {
    "M01 M03 F0123 M04",
    "P(M01 M04 k4 k1 F0123) P(M04 M03 k3 k4 F0123) T(M01 M04 F0123 k0) T(M03 F0123 M04 k0) "
    "T(k4 k3 k2 F0123) T(k4 k2 k1 F0123)"};

// Only k4 is marked: no base edge is split, so the base stays whole under the hexahedron.
const mriTemplateText kPyramidCase2 = {"M04 M14 M24 M34", "P(M04 M14 M24 M34 k4) H(k0 k1 k2 k3 M04 M14 M24 M34)"};

const mriTemplateText kPyramidCase3 = {
    "M01 M23 M03 F0123 M04 M34",
    "P(M01 M04 k4 k1 F0123) P(M34 M23 k2 k4 F0123) T(k1 k4 k2 F0123) T(M04 F0123 M01 k0) "
    "T(M04 M03 F0123 k0) T(M34 F0123 M03 k3) T(M23 F0123 M34 k3) T(M03 F0123 M34 M04) T(M34 M04 F0123 k4)"};

// k1 and k3 are marked, which gives each side face exactly one marked corner and so one pyramid on
// its remaining quadrilateral.
const mriTemplateText kPyramidCase4 = {
    "M01 M12 M23 M03 F0123 M14 M34",
    "P(M14 M01 k0 k4 F0123) P(M12 M14 k4 k2 F0123) P(M34 M23 k2 k4 F0123) P(M03 M34 k4 k0 F0123) "
    "T(M12 M14 F0123 k1) T(M14 M01 F0123 k1) T(M34 F0123 M03 k3) T(M34 M23 F0123 k3)"};

const mriTemplateText kPyramidCase5 = {
    "M01 M03 F0123 M04 M14 M24 M34",
    "P(M14 M24 k2 k1 F0123) P(M24 M34 k3 k2 F0123) T(M01 F0123 M14 k1) T(M01 F0123 M04 M14) "
    "T(M04 F0123 M01 k0) T(M03 F0123 M04 k0) T(M03 F0123 M34 M04) T(M34 F0123 M03 k3) "
    "T(M34 M14 M04 F0123) T(M34 M24 M14 F0123) T(M04 M14 M34 k4) T(M14 M24 M34 k4)"};

const mriTemplateText kPyramidCase6 = {
    "M01 M12 M23 M03 F0123 M04 M24 M34",
    "P(M01 M04 k4 k1 F0123) P(M24 M12 k1 k4 F0123) T(M04 F0123 M01 k0) T(M03 F0123 M04 k0) "
    "T(M04 F0123 M03 M34) T(M34 F0123 M03 k3) T(M34 M23 F0123 k3) T(F0123 M23 M34 M24) "
    "T(M23 M24 F0123 k2) T(M24 M12 F0123 k2) T(M24 M34 F0123 k4) T(M34 M04 F0123 k4)"};

// k2, k3 and k4 are marked, and k0 k1 is the one edge left whole. The inner quadrilateral is cut
// along M04-M24 here, again the same from both sides.
const mriTemplateText kPyramidCase7 = {
    "M12 M23 M03 F0123 M04 M14 M24 M34",
    "P(M04 M14 k1 k0 F0123) T(M03 F0123 M04 k0) T(F0123 M12 M14 k1) T(M04 F0123 M03 M34) "
    "T(M14 M12 F0123 M24) T(M34 F0123 M03 k3) T(M24 M12 F0123 k2) T(F0123 M23 M24 k2) "
    "T(M24 M23 F0123 M34) T(M34 M23 F0123 k3) T(M04 M34 M24 F0123) T(M24 M34 M04 k4) T(M24 M14 M04 F0123) "
    "T(M04 M14 M24 k4)"};

}  // namespace

int mriClassifyPyramid(const elementrec* element, int* permutation, int* caseCode) {
  const mriCornerMarks corners = mriReadCornerMarks(element);
  const int marked = corners.marked;
  const bool binary = corners.binary;
  if (binary && marked == 0) return 0;
  // Only a wholly marked base is quartered, so only here can the code become -2; the table's code
  // 0 rows fan the base even when types are retained.
  if (binary && baseMarked(marked)) {
    *caseCode = mrRefinementType == 2 ? -2 : 0;
    return 0;
  }
  for (const PyramidTemplatesPatternCase& c : kCases) {
    if (!binary || c.marked != marked) continue;
    if (c.rotation >= 0)
      for (int j = 0; j < 5; ++j) permutation[j] = kRotations[c.rotation][j];
    *caseCode = c.code;
    return 0;
  }
  // Reached only when the marks are not binary, since the loop then skips every row.
  mriReportUntreatedCase("Pyramid ", corners);
  return 1;
}

int mriRefinePyramidToTets(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kPyramidToTets, deleteParent);
}

int mriRefinePyramidRetainTypes(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kPyramidRetainTypes, deleteParent);
}

int mriRefinePyramidCase1(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kPyramidCase1, deleteParent);
}

int mriRefinePyramidCase2(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kPyramidCase2, deleteParent);
}

int mriRefinePyramidCase3(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kPyramidCase3, deleteParent);
}

int mriRefinePyramidCase4(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kPyramidCase4, deleteParent);
}

int mriRefinePyramidCase5(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kPyramidCase5, deleteParent);
}

int mriRefinePyramidCase6(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kPyramidCase6, deleteParent);
}

int mriRefinePyramidCase7(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kPyramidCase7, deleteParent);
}
