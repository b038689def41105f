/*
 * Splits a hexahedron by handing mriApplyTemplate a table of two strings: the new points, then the
 * elements over those points and the corners. In the tables kj is a corner, Mij the midpoint of
 * edge ki-kj, Fijkl a face centre and C the centroid; T, W and H open a tetrahedron, wedge and
 * hexahedron. The full splits pass no permutation, while the column splits need one that turns the
 * element into the table's orientation.
 */
#include "geom/meshrefine/HexFineTemplates.h"

#include "geom/meshrefine/RefineTemplate.h"

namespace {

// Each corner gets six tetrahedra, two on each face it touches, and all have C as a vertex: 8 x 6
// = 48. Each face therefore shows eight triangles around its centre.
const mriTemplateText kHexToTets = {
    "F0123 M01 M12 M23 M03 M04 F0145 M15 F1256 M26 F2367 M37 F0347 M45 M56 M67 M47 F4567 C",
    "T(k0 M01 F0123 C) T(k0 F0123 M03 C) T(k0 M01 C F0145) T(k0 C M03 F0347) T(k0 F0145 C M04) "
    "T(k0 C F0347 M04) T(k1 M12 F0123 C) T(k1 F0123 M01 C) T(k1 M12 C F1256) T(k1 C M01 F0145) "
    "T(k1 F1256 C M15) T(k1 C F0145 M15) T(k2 M23 F0123 C) T(k2 F0123 M12 C) T(k2 M23 C F2367) "
    "T(k2 C M12 F1256) T(k2 F2367 C M26) T(k2 C F1256 M26) T(k3 M03 F0123 C) T(k3 F0123 M23 C) "
    "T(k3 M03 C F0347) T(k3 C M23 F2367) T(k3 F0347 C M37) T(k3 C F2367 M37) T(k4 F4567 M45 C) "
    "T(k4 M47 F4567 C) T(k4 C M45 F0145) T(k4 M47 C F0347) T(k4 C F0145 M04) T(k4 F0347 C M04) "
    "T(k5 F4567 M56 C) T(k5 M45 F4567 C) T(k5 C M56 F1256) T(k5 M45 C F0145) T(k5 C F1256 M15) "
    "T(k5 F0145 C M15) T(k6 F4567 M67 C) T(k6 M56 F4567 C) T(k6 C M67 F2367) T(k6 M56 C F1256) "
    "T(k6 C F2367 M26) T(k6 F1256 C M26) T(k7 F4567 M47 C) T(k7 M67 F4567 C) T(k7 C M47 F0347) "
    "T(k7 M67 C F2367) T(k7 C F0347 M37) T(k7 F2367 C M37)"};

// The 19 points and the 8 corners form a 3 x 3 x 3 grid. The first four points of an H are one
// face and the last four the opposite face, in matching order.
const mriTemplateText kHexToHexahedra = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M56 M67 M47 F4567",
    "H(M01 F0123 M03 k0 F0145 C F0347 M04) H(M12 F0123 M01 k1 F1256 C F0145 M15) "
    "H(M23 F0123 M12 k2 F2367 C F1256 M26) H(M03 F0123 M23 k3 F0347 C F2367 M37) "
    "H(M04 F0145 C F0347 k4 M45 F4567 M47) H(F0145 M15 F1256 C M45 k5 M56 F4567) "
    "H(F1256 M26 F2367 C M56 k6 M67 F4567) H(F2367 M37 F0347 C M67 k7 M47 F4567)"};

// No vertical edge has a midpoint and C is absent, so each piece keeps the full height.
const mriTemplateText kHexColumn = {"M01 M12 M23 M03 M45 M56 M67 M47 F0123 F4567",
                                    "H(M01 k1 M12 F0123 M45 k5 M56 F4567) H(M12 k2 M23 F0123 M56 k6 M67 F4567) "
                                    "H(M23 k3 M03 F0123 M67 k7 M47 F4567) H(M03 k0 M01 F0123 M47 k4 M45 F4567)"};

// Seen from above, k3-k0 and k0-k1 stay whole: a quarter remains at k2, and four triangles around
// F0123 fill the rest.
const mriTemplateText kHexColumnEdge = {
    "M12 M23 F0123 M56 M67 F4567",
    "W(F0123 M23 k3 F4567 M67 k7) W(F0123 k3 k0 F4567 k7 k4) W(F0123 k0 k1 F4567 k4 k5) "
    "W(M12 F0123 k1 M56 F4567 k5) H(M23 F0123 M12 k2 M67 F4567 M56 k6)"};

// Of the bottom edges only k0-k3 stays whole, so quarters remain at k1 and k2 and three triangles
// cover the other half.
const mriTemplateText kHexColumnFace = {
    "M01 M12 M23 F0123 M45 M56 M67 F4567",
    "W(M01 F0123 k0 M45 F4567 k4) W(F0123 k3 k0 F4567 k7 k4) W(F0123 M23 k3 F4567 M67 k7) "
    "H(M12 F0123 M01 k1 M56 F4567 M45 k5) H(M23 F0123 M12 k2 M67 F4567 M56 k6)"};

}  // namespace

int mriRefineHexahedronToTets(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kHexToTets, deleteParent);
}

int mriRefineHexahedronToHexahedra(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kHexToHexahedra, deleteParent);
}

int mriRefineHexColumn(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kHexColumn, deleteParent);
}

int mriRefineHexColumnEdge(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kHexColumnEdge, deleteParent);
}

int mriRefineHexColumnFace(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kHexColumnFace, deleteParent);
}
