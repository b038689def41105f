#include "geom/tin/tri/TriMerge.h"

#include "geom/tin/tri/TriFastPredicates.h"

namespace {

[[gnu::always_inline]] inline double orientation(const trivertexrec* a, const trivertexrec* b,
                                                 const trivertexrec* c) {
  return triOrientationFiltered(a->xy, b->xy, c->xy);
}

[[gnu::always_inline]] inline double inCircle(const trivertexrec* a, const trivertexrec* b, const trivertexrec* c,
                                              const trivertexrec* d) {
  return triInCircleFiltered(a->xy, b->xy, c->xy, d->xy);
}

// After a horizontal cut the hull handles must point at the bottommost and topmost vertices of each
// half, where the lower tangent search starts.
void turnToBottomAndTop(trihandlerec& farLeft, trihandlerec& innerLeft, trihandlerec& innerRight,
                        trihandlerec& farRight) {
  trivertexrec* flPoint = triOrigin(farLeft);
  trivertexrec* flApex = triApex(farLeft);
  while (flApex->xy[1] < flPoint->xy[1]) {
    farLeft = triOpposite(triNextEdge(farLeft));
    flPoint = flApex;
    flApex = triApex(farLeft);
  }

  trivertexrec* ilDest = triDestination(innerLeft);
  trihandlerec check = triOpposite(innerLeft);
  trivertexrec* checkVertex = triApex(check);
  while (checkVertex->xy[1] > ilDest->xy[1]) {
    innerLeft = triNextEdge(check);
    ilDest = checkVertex;
    check = triOpposite(innerLeft);
    checkVertex = triApex(check);
  }

  trivertexrec* irOrg = triOrigin(innerRight);
  trivertexrec* irApex = triApex(innerRight);
  while (irApex->xy[1] < irOrg->xy[1]) {
    innerRight = triOpposite(triNextEdge(innerRight));
    irOrg = irApex;
    irApex = triApex(innerRight);
  }

  trivertexrec* frPoint = triDestination(farRight);
  check = triOpposite(farRight);
  checkVertex = triApex(check);
  while (checkVertex->xy[1] > frPoint->xy[1]) {
    farRight = triNextEdge(check);
    frPoint = checkVertex;
    check = triOpposite(farRight);
    checkVertex = triApex(check);
  }
}

// Moves the merged hull's handles back to its leftmost and rightmost vertices after a horizontal cut.
void turnToLeftAndRight(trihandlerec& farLeft, trihandlerec& farRight) {
  trivertexrec* flPoint = triOrigin(farLeft);
  trihandlerec check = triOpposite(farLeft);
  trivertexrec* checkVertex = triApex(check);
  while (checkVertex->xy[0] < flPoint->xy[0]) {
    farLeft = triPrevEdge(check);
    flPoint = checkVertex;
    check = triOpposite(farLeft);
    checkVertex = triApex(check);
  }

  trivertexrec* frPoint = triDestination(farRight);
  trivertexrec* frApex = triApex(farRight);
  while (frApex->xy[0] > frPoint->xy[0]) {
    farRight = triOpposite(triPrevEdge(farRight));
    frPoint = frApex;
    frApex = triApex(farRight);
  }
}

// The seam's state while it is zipped upwards: the current cross edge (base) from lowerLeft to
// lowerRight, and on either side the triangle above it whose apex is the side's candidate.
struct Seam {
  trihandlerec base;
  trihandlerec leftCand;
  trihandlerec rightCand;
  trivertexrec* lowerLeft;
  trivertexrec* lowerRight;
  trivertexrec* upperLeft;
  trivertexrec* upperRight;
};

// Deletes left-side edges whose triangle has the next left vertex inside the circle through the base
// and the left candidate; the candidate moves to that vertex each time. Stops at the hull.
void deleteLeftEdges(Seam& s) {
  trihandlerec next = triOpposite(triPrevEdge(s.leftCand));
  trivertexrec* nextApex = triApex(next);
  if (!nextApex) return;
  bool bad = inCircle(s.lowerLeft, s.lowerRight, s.upperLeft, nextApex) > 0.0;
  while (bad) {
    next = triNextEdge(next);
    const trihandlerec topCasing = triOpposite(next);
    next = triNextEdge(next);
    const trihandlerec sideCasing = triOpposite(next);
    triBond(next, topCasing);
    triBond(s.leftCand, sideCasing);
    s.leftCand = triNextEdge(s.leftCand);
    const trihandlerec outerCasing = triOpposite(s.leftCand);
    next = triPrevEdge(next);
    triBond(next, outerCasing);
    triSetOrigin(s.leftCand, s.lowerLeft);
    triSetDestination(s.leftCand, nullptr);
    triSetApex(s.leftCand, nextApex);
    triSetOrigin(next, nullptr);
    triSetDestination(next, s.upperLeft);
    triSetApex(next, nextApex);
    s.upperLeft = nextApex;
    next = sideCasing;
    nextApex = triApex(next);
    bad = nextApex && inCircle(s.lowerLeft, s.lowerRight, s.upperLeft, nextApex) > 0.0;
  }
}

// The mirror image of deleteLeftEdges on the right side.
void deleteRightEdges(Seam& s) {
  trihandlerec next = triOpposite(triNextEdge(s.rightCand));
  trivertexrec* nextApex = triApex(next);
  if (!nextApex) return;
  bool bad = inCircle(s.lowerLeft, s.lowerRight, s.upperRight, nextApex) > 0.0;
  while (bad) {
    next = triPrevEdge(next);
    const trihandlerec topCasing = triOpposite(next);
    next = triPrevEdge(next);
    const trihandlerec sideCasing = triOpposite(next);
    triBond(next, topCasing);
    triBond(s.rightCand, sideCasing);
    s.rightCand = triPrevEdge(s.rightCand);
    const trihandlerec outerCasing = triOpposite(s.rightCand);
    next = triNextEdge(next);
    triBond(next, outerCasing);
    triSetOrigin(s.rightCand, nullptr);
    triSetDestination(s.rightCand, s.lowerRight);
    triSetApex(s.rightCand, nextApex);
    triSetOrigin(next, s.upperRight);
    triSetDestination(next, nullptr);
    triSetApex(next, nextApex);
    s.upperRight = nextApex;
    next = sideCasing;
    nextApex = triApex(next);
    bad = nextApex && inCircle(s.lowerLeft, s.lowerRight, s.upperRight, nextApex) > 0.0;
  }
}

}  // namespace

void triMergeHalves(trihandlerec& farLeft, trihandlerec innerLeft, trihandlerec innerRight, trihandlerec& farRight,
                    int axis) {
  if (axis == 1) turnToBottomAndTop(farLeft, innerLeft, innerRight, farRight);

  // The lower common tangent: walk both hulls down until no vertex of either lies below the line.
  trivertexrec* ilDest = triDestination(innerLeft);
  trivertexrec* ilApex = triApex(innerLeft);
  trivertexrec* irOrg = triOrigin(innerRight);
  trivertexrec* irApex = triApex(innerRight);
  bool changed;
  do {
    changed = false;
    if (orientation(ilDest, ilApex, irOrg) > 0.0) {
      innerLeft = triOpposite(triPrevEdge(innerLeft));
      ilDest = ilApex;
      ilApex = triApex(innerLeft);
      changed = true;
    }
    if (orientation(irApex, irOrg, ilDest) > 0.0) {
      innerRight = triOpposite(triNextEdge(innerRight));
      irOrg = irApex;
      irApex = triApex(innerRight);
      changed = true;
    }
  } while (changed);

  Seam s;
  s.leftCand = triOpposite(innerLeft);
  s.rightCand = triOpposite(innerRight);

  // The bounding triangle below the seam.
  s.base = triNewTriangle();
  triBond(s.base, innerLeft);
  s.base = triNextEdge(s.base);
  triBond(s.base, innerRight);
  s.base = triNextEdge(s.base);
  triSetOrigin(s.base, irOrg);
  triSetDestination(s.base, ilDest);
  if (ilDest == triOrigin(farLeft)) farLeft = triNextEdge(s.base);
  if (irOrg == triDestination(farRight)) farRight = triPrevEdge(s.base);

  s.lowerLeft = ilDest;
  s.lowerRight = irOrg;
  s.upperLeft = triApex(s.leftCand);
  s.upperRight = triApex(s.rightCand);

  for (;;) {
    // A side is finished when its candidate is not strictly above the base.
    const bool leftDone = orientation(s.upperLeft, s.lowerLeft, s.lowerRight) <= 0.0;
    const bool rightDone = orientation(s.upperRight, s.lowerLeft, s.lowerRight) <= 0.0;
    if (leftDone && rightDone) {
      // The bounding triangle above the seam.
      trihandlerec top = triNewTriangle();
      triSetOrigin(top, s.lowerLeft);
      triSetDestination(top, s.lowerRight);
      triBond(top, s.base);
      top = triNextEdge(top);
      triBond(top, s.rightCand);
      top = triNextEdge(top);
      triBond(top, s.leftCand);
      if (axis == 1) turnToLeftAndRight(farLeft, farRight);
      return;
    }
    if (!leftDone) deleteLeftEdges(s);
    if (!rightDone) deleteRightEdges(s);

    // The next cross edge goes to whichever candidate's circle is empty of the other.
    if (leftDone || (!rightDone && inCircle(s.upperLeft, s.lowerLeft, s.lowerRight, s.upperRight) > 0.0)) {
      triBond(s.base, s.rightCand);
      s.base = triPrevEdge(s.rightCand);
      triSetDestination(s.base, s.lowerLeft);
      s.lowerRight = s.upperRight;
      s.rightCand = triOpposite(s.base);
      s.upperRight = triApex(s.rightCand);
    } else {
      triBond(s.base, s.leftCand);
      s.base = triNextEdge(s.leftCand);
      triSetOrigin(s.base, s.lowerRight);
      s.lowerLeft = s.upperLeft;
      s.leftCand = triOpposite(s.base);
      s.upperLeft = triApex(s.leftCand);
    }
  }
}
