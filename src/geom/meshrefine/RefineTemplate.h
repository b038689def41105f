#pragma once
// Refinement templates held as data and one routine that applies them. A template names its new
// points in hashing order ("M01" the midpoint of canonical corners k0 and k1, "F0145" the centre of
// four corners, "C" the element's stored centroid), its sub-elements in creation order with their
// nodes in stored order ("T(k0 M01 F0123 C)", "P(...)" base then apex, "W(...)", "H(...)"), and, for
// a hexahedron, the canonical corners whose octant is cut by the corner split ("k1 k4").
#include <vector>

#include "base/geom/Point3d.h"

struct elementrec;
struct noderec;

struct mriTemplateText {
  const char* points;
  const char* elements;
  const char* cornerSplits = "";
};

struct mriTemplate {
  struct Point {
    int count = 0;  // corners averaged; 0 for the element's stored centroid
    int corners[4] = {0, 0, 0, 0};
  };
  struct SubElement {
    int numNodes = 0;
    int refs[8] = {};  // a point's index, or -1 - j for canonical corner kj
  };
  std::vector<Point> points;
  std::vector<SubElement> elements;
  std::vector<int> cornerSplits;
};

// Where a template point lies: the mean of its corners (canonical corner kj at corners[j]), or the
// parent's stored centroid.
Point3d mriTemplatePoint(const mriTemplate::Point& recipe, const elementrec* parent, noderec* const* corners);

// Throws std::invalid_argument for a name the text does not define.
mriTemplate mriCompileTemplate(const mriTemplateText& text);

// Canonical corners kj = c[permutation[j]] (no permutation: kj = cj). Hashes the points, makes the
// sub-elements and the corner splits, computes their centroids and appends them to made. 0, or 1 after
// an out-of-memory report, with whatever was made left to the caller's rollback.
int mriMakeTemplateElements(elementrec* parent, const int* permutation, const mriTemplateText& text,
                            std::vector<elementrec*>& made);
// The whole step, all or nothing: on failure (1) the mesh is as it was and the parent stays.
int mriApplyTemplate(elementrec* parent, const int* permutation, const mriTemplateText& text, bool deleteParent);
