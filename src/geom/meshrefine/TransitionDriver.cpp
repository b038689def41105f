/*
 * Walks the transition array and splits its elements one by one. The node count picks the shape's
 * routine, the classifier there turns the corner marks into a case code and a permutation, and the
 * code, with mrRefinementType, picks the template. The code starts at -1 for each element, and a
 * code still at -1 means there is nothing to split. Templates are told to delete the parent, so
 * the array's pointers must not be followed after the pass.
 */
#include "geom/meshrefine/TransitionDriver.h"

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/meshrefine/HexClassifier.h"
#include "geom/meshrefine/HexFineTemplates.h"
#include "geom/meshrefine/HexTransitionTemplates.h"
#include "geom/meshrefine/PyramidTemplates.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TetrahedronTemplates.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/WedgeTemplates.h"

namespace {

using PermutedSplit = int (*)(elementrec* element, const int* permutation, bool deleteParent);
using HexSplit = int (*)(elementrec* element, bool deleteParent, const int* permutation);

// Returns the failure itself, so a caller can show the message and stop the pass in one return
// statement.
int illegalInColumn() {
  utMessage(MSG_ERROR, "Illegal transition element found in vertical column!!!  Aborting process!!!");
  return 1;
}

int refineTetrahedron(elementrec* e, int* permutation) {
  // Type 0 has no tetrahedron template, so the element is refused before its marks are even read.
  if (mrRefinementType == 0) return illegalInColumn();
  int code = -1;
  if (mriClassifyTetrahedron(e, permutation, &code) != 0) return 1;
  switch (code) {
    case 0:
      return mriRefineTetrahedronToTets(e, true);
    case 1:
      return mriRefineTetrahedronCase1(e, permutation, true);
    case 2:
      return mriRefineTetrahedronCase2(e, permutation, true);
    default:
      return 0;
  }
}

int refinePyramid(elementrec* e, int* permutation) {
  if (mrRefinementType == 0) return illegalInColumn();
  // Slots 0 and 2 are empty because the switch below handles those codes: their templates take no
  // permutation. The default branch indexes the table directly, so the classifier's other codes
  // must have a template here.
  static constexpr PermutedSplit kCases[8] = {nullptr,
                                              mriRefinePyramidCase1,
                                              nullptr,
                                              mriRefinePyramidCase3,
                                              mriRefinePyramidCase4,
                                              mriRefinePyramidCase5,
                                              mriRefinePyramidCase6,
                                              mriRefinePyramidCase7};
  int code = -1;
  if (mriClassifyPyramid(e, permutation, &code) != 0) return 1;
  switch (code) {
    case -2:
      return mriRefinePyramidRetainTypes(e, true);
    case 0:
      return mriRefinePyramidToTets(e, true);
    case 2:
      return mriRefinePyramidCase2(e, true);
    case -1:
      return 0;
    default:
      return kCases[code](e, permutation, true);
  }
}

int refineWedge(elementrec* e, int* permutation) {
  static constexpr PermutedSplit kCases[11] = {nullptr,
                                               mriRefineWedgeCase1,
                                               mriRefineWedgeCase2,
                                               mriRefineWedgeCase3,
                                               mriRefineWedgeCase4,
                                               mriRefineWedgeCase5,
                                               mriRefineWedgeCase6,
                                               mriRefineWedgeCase7,
                                               mriRefineWedgeCase8,
                                               mriRefineWedgeCase9,
                                               mriRefineWedgeCase10};
  int code = -1;
  // The failure is kept for the last return: a classifier that fails with the code still -1
  // matches none of the branches between.
  const int failed = mriClassifyWedge(e, permutation, &code);
  // A column knows two wedge splits, the full one for code 0 and the edge one for code 1. Other
  // codes leave the wedge whole and count as handled.
  if (failed == 0 && mrRefinementType == 0) {
    if (code == 0) return mriRefineWedgeColumn(e, true);
    return code == 1 ? mriRefineWedgeColumnEdge(e, permutation, true) : 0;
  }
  if (code == -2) return mriRefineWedgeToWedges(e, true);
  if (code == 0) return mriRefineWedgeToTets(e, true);
  if (code >= 1 && code <= 10) return kCases[code](e, permutation, true);
  // Case 11 has two templates: type 2 takes the retaining one, any other type that gets here the
  // plain one.
  if (code == 11)
    return mrRefinementType == 2 ? mriRefineWedgeCase11Retain(e, permutation, true)
                                 : mriRefineWedgeCase11(e, permutation, true);
  if (code == 14) return mriRefineWedgeCase14(e, permutation, true);
  return failed;
}

// The hexahedron template of each case code in types 1 (to tetrahedra) and 2 (retaining types).
HexSplit hexTemplate(int code, bool retain) {
  // A null result means no split for this code. Codes 7 and 9 share a template in both types,
  // while 17 and 20 have their own when types are retained and otherwise borrow those of 12 and
  // 16.
  switch (code) {
    case 1:
      return mriRefineHexCase1;
    case 2:
      return mriRefineHexCase2;
    case 3:
      return mriRefineHexCase3;
    case 4:
      return mriRefineHexCase4;
    case 5:
      return mriRefineHexCase5;
    case 6:
      return mriRefineHexCase6;
    case 7:
    case 9:
      return mriRefineHexCase7;
    case 8:
      return retain ? mriRefineHexCase8Retain : mriRefineHexCase8;
    case 10:
      return mriRefineHexCase10;
    case 11:
      return mriRefineHexCase11;
    case 12:
      return mriRefineHexCase12;
    case 14:
      return mriRefineHexCase14;
    case 16:
      return mriRefineHexCase16;
    case 17:
      return retain ? mriRefineHexCase17Retain : mriRefineHexCase12;
    case 19:
      return retain ? mriRefineHexCase19Retain : nullptr;
    case 20:
      return retain ? mriRefineHexCase20Retain : mriRefineHexCase16;
    case 21:
      return retain ? mriRefineHexCase21Retain : nullptr;
    default:
      return nullptr;
  }
}

int refineHexahedron(elementrec* e, int* permutation) {
  int code = -1;
  if (mriClassifyHexahedron(e, permutation, &code) != 0) return 1;
  if (mrRefinementType == 0) {
    // Indexed by the case code: 0 splits fully, 1 along an edge, 2 along a face. A hexahedron with
    // any other code stays whole, and the pass goes on.
    static constexpr HexSplit kColumn[3] = {mriRefineHexColumn, mriRefineHexColumnEdge, mriRefineHexColumnFace};
    return code >= 0 && code <= 2 ? kColumn[code](e, true, permutation) : 0;
  }
  // The two full splits are taken out first, since hexTemplate has no entry for -2 or 0 and would
  // leave the element whole.
  if (code == -2) return mriRefineHexahedronToHexahedra(e, true);
  if (code == 0) return mriRefineHexahedronToTets(e, true);
  const HexSplit split = hexTemplate(code, mrRefinementType == 2);
  return split ? split(e, true, permutation) : 0;
}

int refineTransitionElement(elementrec* e, int* permutation) {
  switch (e->numNodes) {
    case 4:
      return refineTetrahedron(e, permutation);
    case 5:
      return refinePyramid(e, permutation);
    case 6:
      return refineWedge(e, permutation);
    case 8:
      return refineHexahedron(e, permutation);
    default:
      return 0;
  }
}

}  // namespace

int mriRefineTransitionElements() {
  const std::vector<elementrec*>& elements = mriTransitionArray();
  EProgress progress;
  const bool shown = elements.size() > 20;
  if (shown) progress.Begin("Refining Transition Elements...", 0.01, 0.0);
  // Shared by the whole pass and not reset between elements. The tetrahedron classifier writes
  // just the first four entries, so a classifier must fill all those its template reads.
  int permutation[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  int result = 0;
  // Stops at the first failure; the pieces of elements already split stay in the mesh.
  for (std::size_t i = 0; i < elements.size() && result == 0; ++i) {
    result = refineTransitionElement(elements[i], permutation);
    // Counts the element just finished: the first of 40 moves the bar to 0.025.
    if (shown) progress.Update(static_cast<double>(i + 1) / static_cast<double>(elements.size()));
  }
  if (shown) progress.Update(1.0);
  return result;
}
