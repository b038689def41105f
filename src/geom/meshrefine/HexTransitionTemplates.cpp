/*
 * Fills a partly refined hexahedron with tetrahedra and pyramids that meet at its centroid, one
 * table for each pattern of split edges. A table's three strings give the new points, the elements
 * written out, and the corners whose octant is the corner split. A face without a split edge stays
 * whole as a pyramid base; the others are fanned around their centre or, in the retaining tables,
 * sometimes quartered. A fanned face with s split edges shows 4 + s triangles, each the base of
 * one tetrahedron, which gives a quick check on a table. A neighbour must show the same pattern on
 * a shared face, so changing one face here breaks the match.
 */
#include "geom/meshrefine/HexTransitionTemplates.h"

#include "geom/mesh/ElementRecords.h"
#include "geom/meshrefine/RefineTemplate.h"
#include "geom/meshrefine/SubElements.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// Every template cuts the hexahedron into cones from its centroid C over pieces of its faces; an
// octant whose corner has all three edges split and all three faces fanned is the corner split.
const mriTemplateText kCase7 = {
    "M01 M12 F0123 M04 F0145 M15 F1256 M26 F2367 F0347 C M45 M56 M67 M47 F4567",
    "T(F0145 M04 C k0) T(F0347 C M04 k0) T(M01 F0145 C k0) T(M01 C F0123 k0) T(F0123 C k3 k0) "
    "T(F0347 C k0 k3) T(F0347 C k3 k7) T(C F2367 k3 k7) T(F2367 C k3 k2) T(C F0123 k3 k2) "
    "T(C M47 F4567 k7) T(C F0347 M47 k7) T(F2367 C M67 k7) T(M67 C F4567 k7) T(C F2367 M26 k2) "
    "T(C M26 F1256 k2) T(F1256 M12 C k2) T(M12 F0123 C k2)",
    "k1 k4 k5 k6"};

// The top face has no split edge and is the base of a single pyramid. The 12 listed tetrahedra
// cover what the four corner splits leave of the side faces.
const mriTemplateText kCase8 = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C",
    "P(k7 k6 k5 k4 C) T(F0145 M15 C k5) T(M15 F1256 C k5) T(F1256 M26 C k6) T(M26 F2367 C k6) "
    "T(F2367 M37 C k7) T(M37 F0347 C k7) T(F0347 M04 C k4) T(M04 F0145 C k4) T(F0145 C k4 k5) "
    "T(F1256 C k5 k6) T(F2367 C k6 k7) T(F0347 C k7 k4)",
    "k0 k1 k2 k3"};

// Only the vertical edges k1-k5 and k3-k7 stay whole. A whole edge needs one tetrahedron on each
// of its two faces, where a split edge needs two.
const mriTemplateText kCase10 = {
    "M01 M12 M23 M03 F0123 M04 F0145 F1256 M26 F2367 F0347 C M45 M56 M67 M47 F4567",
    "T(F0123 C M01 k1) T(M01 C F0145 k1) T(M12 C F0123 k1) T(F1256 C M12 k1) T(F0145 C M45 k5) "
    "T(M45 C F4567 k5) T(F4567 C M56 k5) T(M56 C F1256 k5) T(F0145 C k5 k1) T(F1256 C k1 k5) "
    "T(F4567 C M47 k7) T(M47 C F0347 k7) T(M67 C F4567 k7) T(F2367 C M67 k7) T(F0347 C M03 k3) "
    "T(M03 C F0123 k3) T(M23 C F2367 k3) T(F0123 C M23 k3) T(F0347 C k3 k7) T(F2367 C k7 k3)",
    "k0 k2 k4 k6"};

// The whole edges form the chain k1-k5-k4-k7. The other nine are split, so the faces show 6 x 4 +
// 2 x 9 = 42 triangles: 18 listed tetrahedra and 24 from the corner splits.
const mriTemplateText kCase11 = {
    "M01 M12 M23 M03 F0123 M04 F0145 F1256 M26 F2367 M37 F0347 C M56 M67 F4567",
    "T(F0123 C M01 k1) T(M01 C F0145 k1) T(M12 C F0123 k1) T(F1256 C M12 k1) T(F0145 C M04 k4) "
    "T(M04 C F0347 k4) T(F0347 C M37 k7) T(M37 C F2367 k7) T(M67 C F4567 k7) T(F2367 C M67 k7) "
    "T(F0145 C k5 k1) T(F1256 C k1 k5) T(F0145 C k4 k5) T(F4567 C k5 k4) T(F0347 C k7 k4) "
    "T(F4567 C k4 k7) T(F4567 C M56 k5) T(M56 C F1256 k5)",
    "k0 k2 k3 k6"};

// The whole edges k5-k6 and k6-k7 meet at k6, whose only split edge is k2-k6.
const mriTemplateText kCase12 = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M47 F4567",
    "T(F0145 C M45 k5) T(M45 C F4567 k5) T(M15 C F0145 k5) T(F1256 C M15 k5) T(M26 C F1256 k6) "
    "T(F2367 C M26 k6) T(F0347 C M37 k7) T(M37 C F2367 k7) T(M47 C F0347 k7) T(F4567 C M47 k7) "
    "T(F1256 C k5 k6) T(F4567 C k6 k5) T(F2367 C k6 k7) T(F4567 C k7 k6)",
    "k0 k1 k2 k3 k4"};

// The whole edges form the chain k0-k4-k5-k6, the mirror image of the chain in kCase11. No
// rotation of the corners turns one into the other, so each needs its own table.
const mriTemplateText kCase14 = {
    "M01 M12 M23 M03 F0123 F0145 M15 F1256 M26 F2367 M37 F0347 C M47 F4567 M67",
    "T(M01 C F0123 k0) T(F0145 C M01 k0) T(M03 C F0347 k0) T(F0123 C M03 k0) T(F0347 C M47 k4) "
    "T(M47 C F4567 k4) T(M15 C F0145 k5) T(F1256 C M15 k5) T(M26 C F1256 k6) T(F2367 C M26 k6) "
    "T(M67 C F2367 k6) T(F4567 C M67 k6) T(F0347 C k4 k0) T(F0145 C k0 k4) T(F0145 C k4 k5) "
    "T(F4567 C k5 k4) T(F1256 C k5 k6) T(F4567 C k6 k5)",
    "k1 k2 k3 k7"};

// k0-k1 is the only whole edge, so just its two ends miss the corner split; their ten tetrahedra
// are listed and the other six corners add 36.
const mriTemplateText kCase16 = {
    "M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M56 M67 M47 F4567",
    "T(M04 C F0145 k0) T(F0347 C M04 k0) T(M03 C F0347 k0) T(F0123 C M03 k0) T(F0145 C M15 k1) "
    "T(M15 C F1256 k1) T(F1256 C M12 k1) T(M12 C F0123 k1) T(F0123 C k0 k1) T(F0145 C k1 k0)",
    "k2 k3 k4 k5 k6 k7"};

// Splits the same ten edges as kCase12 but quarters the bottom face into four pyramid bases
// instead of fanning it into eight triangles. A corner split would put two triangles on each
// quarter, so the octants of k0 to k3 are written out and only k4, which is off that face, stays
// in the last string.
const mriTemplateText kCase17Retain = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M47 F4567",
    "P(M12 F0123 M01 k1 C) P(M23 F0123 M12 k2 C) P(M03 F0123 M23 k3 C) P(M01 F0123 M03 k0 C) "
    "T(F0145 M01 C k1) T(M01 F0145 C k0) T(M12 F1256 C k1) T(F1256 M12 C k2) T(M23 F2367 C k2) "
    "T(F2367 M23 C k3) T(M03 F0347 C k3) T(F0347 M03 C k0) T(M15 F0145 C k1) T(F0145 M15 C k5) "
    "T(M15 F1256 C k5) T(F1256 M15 C k1) T(M26 F1256 C k2) T(F1256 M26 C k6) T(F2367 M26 C k2) "
    "T(M26 F2367 C k6) T(F0347 M37 C k3) T(M37 F0347 C k7) T(M37 F2367 C k3) T(F2367 M37 C k7) "
    "T(F4567 C k7 k6) T(F2367 C k6 k7) T(F1256 C k5 k6) T(F4567 C k6 k5) T(F4567 M45 C k5) "
    "T(M45 F0145 C k5) T(M47 F4567 C k7) T(F0347 M47 C k7) T(F0145 M04 C k0) T(M04 F0347 C k0)",
    "k4"};

// All twelve edges are split and only face k2 k3 k7 k6 is quartered. The four corners off that
// face take the corner split; each corner on it gets one pyramid and four tetrahedra.
const mriTemplateText kCase19Retain = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M56 M67 M47 F4567",
    "P(M67 F2367 M26 k6 C) P(M37 F2367 M67 k7 C) P(M23 F2367 M37 k3 C) P(M26 F2367 M23 k2 C) "
    "T(M23 F0123 C k3) T(F0123 M03 C k3) T(M03 F0347 C k3) T(F0347 M37 C k3) T(F1256 M12 C k2) "
    "T(M12 F0123 C k2) T(M26 F1256 C k2) T(F0123 M23 C k2) T(M26 C F1256 k6) T(F1256 C M56 k6) "
    "T(M56 C F4567 k6) T(F4567 C M67 k6) T(F0347 C M37 k7) T(M47 C F0347 k7) T(M67 C F4567 k7) "
    "T(F4567 C M47 k7)",
    "k0 k1 k4 k5"};

// The three faces that meet at k6 are quartered, so the octant of k6 is three pyramids and no
// tetrahedron. k0 lies on none of them and is the only corner split.
const mriTemplateText kCase21Retain = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M56 M67 M47 F4567",
    "P(M67 F2367 M26 k6 C) P(M37 F2367 M67 k7 C) P(M23 F2367 M37 k3 C) P(M26 F2367 M23 k2 C) "
    "P(M47 F4567 M45 k4 C) P(M45 F4567 M56 k5 C) P(M56 F4567 M67 k6 C) P(M67 F4567 M47 k7 C) "
    "P(M15 F1256 M12 k1 C) P(M12 F1256 M26 k2 C) P(M56 F1256 M15 k5 C) P(M26 F1256 M56 k6 C) "
    "T(M01 F0123 C k1) T(F0145 M01 C k1) T(M15 F0145 C k1) T(F0123 M12 C k1) T(F0123 C M12 k2) "
    "T(M23 C F0123 k2) T(F0123 C M23 k3) T(M03 C F0123 k3) T(F0347 C M03 k3) T(M37 C F0347 k3) "
    "T(M15 C F0145 k5) T(F0145 C M45 k5) T(M45 C F0145 k4) T(F0145 C M04 k4) T(F0347 C M47 k4) "
    "T(M04 C F0347 k4) T(F0347 C M37 k7) T(M47 C F0347 k7)",
    "k0"};

// The three faces that meet at k6 stay whole, each the base of a pyramid. The three that meet at
// k0 have two split edges each and show 3 x 6 = 18 triangles: 6 from the corner split and 12
// listed.
const mriTemplateText kCase1 = {
    "M01 M03 F0123 M04 F0145 F0347 C",
    "P(k5 k6 k2 k1 C) P(k7 k6 k5 k4 C) P(k3 k2 k6 k7 C) T(C F0347 M04 k4) T(C M04 F0145 k4) "
    "T(F0145 M01 C k1) T(M01 F0123 C k1) T(C F0145 k1 k5) T(C F0145 k5 k4) T(C F0123 k2 k1) "
    "T(F0123 C k2 k3) T(C F0123 M03 k3) T(C M03 F0347 k3) T(F0347 C k7 k4) T(F0347 C k3 k7)",
    "k0"};

// k0 and k3 share an edge, so two faces touch neither and become pyramid bases. Face k0 k1 k2 k3
// has three split edges and seven triangles: two from each corner split and three listed.
const mriTemplateText kCase2 = {
    "M01 M23 M03 F0123 M04 F0145 F2367 M37 F0347 C",
    "P(k7 k6 k5 k4 C) P(k5 k6 k2 k1 C) T(M04 F0145 C k4) T(M04 C F0347 k4) T(M37 F0347 C k7) "
    "T(F2367 M37 C k7) T(M23 F2367 C k2) T(F0123 M23 C k2) T(M01 F0123 C k1) T(F0145 M01 C k1) "
    "T(C F0123 k2 k1) T(F0347 C k7 k4) T(F0145 C k4 k5) T(F0145 C k5 k1) T(C F2367 k7 k6) "
    "T(C F2367 k6 k2)",
    "k0 k3"};

// k0 and k7 lie diagonally on face k0 k3 k7 k4, whose four edges are therefore all split. Only
// face k1 k2 k6 k5 touches neither corner and stays whole.
const mriTemplateText kCase3 = {
    "M01 M03 F0123 M04 F0145 F2367 M37 F0347 C M47 M67 F4567",
    "P(k5 k6 k2 k1 C) T(F0145 C M04 k4) T(M04 C F0347 k4) T(F0347 C M47 k4) T(M47 C F4567 k4) "
    "T(F0123 C M01 k1) T(M01 C F0145 k1) T(M67 C F2367 k6) T(F4567 C M67 k6) T(M03 C F0123 k3) "
    "T(F0347 C M03 k3) T(M37 C F0347 k3) T(F2367 C M37 k3) T(C F4567 k4 k5) T(C F4567 k5 k6) "
    "T(F0145 C k5 k1) T(F0145 C k4 k5) T(F0123 C k1 k2) T(F0123 C k2 k3) T(F2367 C k3 k2) "
    "T(F2367 C k2 k6)",
    "k0 k7"};

// k0 and k6 are opposite ends of a space diagonal, so each face touches exactly one of them and
// none stays whole. Six faces with six triangles each make 36 tetrahedra, 12 of them from the
// corner splits.
const mriTemplateText kCase4 = {
    "M01 M03 F0123 M04 F0145 F1256 M26 F2367 F0347 C M56 M67 F4567",
    "T(M01 C F0145 k1) T(F0123 C M01 k1) T(k1 C F0145 k5) T(F0145 C k4 k5) T(F0145 C M04 k4) "
    "T(M04 C F0347 k4) T(F0347 C k7 k4) T(F0347 C k3 k7) T(F0347 C M03 k3) T(M03 C F0123 k3) "
    "T(F4567 C M56 k5) T(M56 C F1256 k5) T(F1256 C k1 k5) T(F1256 C k2 k1) T(F1256 C M26 k2) "
    "T(M26 C F2367 k2) T(F2367 C k3 k2) T(F2367 C k7 k3) T(M67 C F4567 k7) T(F2367 C M67 k7) "
    "T(F0123 C k1 k2) T(F0123 C k2 k3) T(F4567 C k5 k4) T(F4567 C k4 k7)",
    "k0 k6"};

// All four bottom edges are split although k0 is not in the last string: its edge k0-k4 stays
// whole, which rules out the corner split, so its tetrahedra are listed.
const mriTemplateText kCase5 = {
    "M01 M12 M23 M03 F0123 F0145 M15 F1256 M26 F2367 M37 F0347 C",
    "T(F0347 C M37 k7) T(M37 C F2367 k7) T(F2367 C M26 k6) T(M26 C F1256 k6) T(F1256 C M15 k5) "
    "T(M15 C F0145 k5) T(M03 C F0347 k0) T(F0123 C M03 k0) T(M01 C F0123 k0) T(F0145 C M01 k0) "
    "T(F0145 C k0 k4) T(C F0347 k0 k4) T(F0145 C k4 k5) T(F1256 C k5 k6) T(F2367 C k6 k7) "
    "T(F0347 C k7 k4) P(k7 k6 k5 k4 C)",
    "k1 k2 k3"};

// The whole edges form the chain k3-k0-k4-k5-k6, yet each face still has a split edge, so there is
// no pyramid. The eight split edges give 24 + 16 = 40 tetrahedra, 22 of them listed.
const mriTemplateText kCase6 = {
    "M01 M12 M23 F0123 F0145 M15 F1256 M26 F2367 M37 F0347 C M67 M47 F4567",
    "T(M15 C F0145 k5) T(F1256 C M15 k5) T(M26 C F1256 k6) T(F2367 C M26 k6) T(M67 C F2367 k6) "
    "T(F4567 C M67 k6) T(F0347 C M47 k4) T(M47 C F4567 k4) T(M37 C F0347 k3) T(F2367 C M37 k3) "
    "T(F0123 C M23 k3) T(M23 C F2367 k3) T(M01 C F0123 k0) T(F0145 C M01 k0) T(F4567 C k6 k5) "
    "T(F1256 C k5 k6) T(C F4567 k4 k5) T(F0145 C k4 k5) T(C F0347 k0 k4) T(F0145 C k0 k4) "
    "T(F0347 C k0 k3) T(C F0123 k0 k3)",
    "k1 k2 k7"};

// Splits the same edges as kCase8, with the bottom face quartered. The corners with three split
// edges, k0 to k3, all lie on that face, so the last string is empty and each gets a pyramid and
// four tetrahedra here; the whole top face adds the fifth pyramid.
const mriTemplateText kCase8Retain = {
    "M01 M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C",
    "P(k7 k6 k5 k4 C) T(F0145 M15 C k5) T(M15 F1256 C k5) T(F1256 M26 C k6) T(M26 F2367 C k6) "
    "T(F2367 M37 C k7) T(M37 F0347 C k7) T(F0347 M04 C k4) T(M04 F0145 C k4) T(F0145 C k4 k5) "
    "T(F1256 C k5 k6) T(F2367 C k6 k7) T(F0347 C k7 k4) P(M12 F0123 M01 k1 C) P(M23 F0123 M12 k2 C) "
    "P(M03 F0123 M23 k3 C) P(M01 F0123 M03 k0 C) T(F0145 M04 C k0) T(F0347 C M04 k0) T(M15 F0145 C k1) "
    "T(F1256 M15 C k1) T(M26 F1256 C k2) T(F2367 M26 C k2) T(C F0347 M37 k3) T(C M37 F2367 k3) "
    "T(M01 F0145 C k0) T(C F0145 M01 k1) T(M12 F1256 C k1) T(C F1256 M12 k2) T(C M23 F2367 k2) "
    "T(F2367 M23 C k3) T(M03 F0347 C k3) T(C F0347 M03 k0)",
    ""};

// Splits the same eleven edges as kCase16, with faces k2 k3 k7 k6 and k4 k5 k6 k7 quartered. Each
// of k2 to k7 lies on at least one of them, which leaves no corner split; k6 and k7 lie on both
// and get two pyramids.
const mriTemplateText kCase20Retain = {
    "M12 M23 M03 F0123 M04 F0145 M15 F1256 M26 F2367 M37 F0347 C M45 M56 M67 M47 F4567",
    "P(M23 F2367 M37 k3 C) P(M26 F2367 M23 k2 C) P(M67 F2367 M26 k6 C) P(M37 F2367 M67 k7 C) "
    "P(M47 F4567 M45 k4 C) P(M45 F4567 M56 k5 C) P(M56 F4567 M67 k6 C) P(M67 F4567 M47 k7 C) "
    "T(F0123 C k0 k1) T(F0145 C k1 k0) T(F0123 M12 C k1) T(M12 F1256 C k1) T(M15 F0145 C k1) "
    "T(F1256 M15 C k1) T(F0145 M04 C k0) T(M04 F0347 C k0) T(F0347 M03 C k0) T(M03 F0123 C k0) "
    "T(M04 F0145 C k4) T(F0347 M04 C k4) T(M47 F0347 C k4) T(F0145 M45 C k4) T(M45 F0145 C k5) "
    "T(F0145 M15 C k5) T(M15 F1256 C k5) T(F1256 M56 C k5) T(M56 F1256 C k6) T(F1256 M26 C k6) "
    "T(M26 F1256 C k2) T(F1256 M12 C k2) T(M12 F0123 C k2) T(F0123 M23 C k2) T(F0347 M37 C k3) "
    "T(M03 F0347 C k3) T(F0123 M03 C k3) T(M23 F0123 C k3) T(F0347 M47 C k7) T(M37 F0347 C k7)",
    ""};

// Swapping a and b gives exactly the same result, so elements that run along a shared edge in
// opposite directions agree on its midpoint.
Point3d midpoint(const noderec* a, const noderec* b) {
  return {(a->x + b->x) / 2, (a->y + b->y) / 2, (a->z + b->z) / 2};
}

Point3d faceCentre(const noderec* a, const noderec* b, const noderec* c, const noderec* d) {
  return {(a->x + b->x + c->x + d->x) / 4, (a->y + b->y + c->y + d->y) / 4, (a->z + b->z + c->z + d->z) / 4};
}

// The corner split's tetrahedra over its points P0 ... P6 and the corner itself (7).
constexpr int kBottomCornerTets[6][4] = {{5, 1, 0, 7}, {5, 2, 1, 7}, {4, 5, 0, 7},
                                         {5, 6, 2, 7}, {5, 4, 3, 7}, {6, 5, 3, 7}};
// The same six point sets as in the bottom table, each in mirrored order. From a top corner the
// vertical step points down while the next corner is still taken in the same sense, which mirrors
// the octant; the bottom order would turn these tetrahedra inside out.
constexpr int kTopCornerTets[6][4] = {{3, 4, 5, 7}, {3, 5, 6, 7}, {5, 4, 0, 7},
                                      {0, 1, 5, 7}, {1, 2, 5, 7}, {2, 6, 5, 7}};

}  // namespace

// Works in the element's own corner numbers, so a canonical corner must be mapped through the
// permutation first. The element's centroid must be up to date, because it becomes P5.
int mriRefineHexCornerToTets(elementrec* out[6], elementrec* element, int corner) {
  if (corner < 0 || corner > 7) return 1;
  noderec* const* c = element->nodes.data();
  const bool bottom = corner < 4;
  const int base = bottom ? 0 : 4;
  // The neighbours wrap around within the corner's own face: corner 3 has next 0 and previous 2,
  // corner 4 has next 5 and previous 7, and corner 7 has next 4.
  const int next = base + (bottom ? (corner + 1) % 4 : (corner - 3) % 4);
  const int previous = base + (bottom ? (corner + 3) % 4 : (corner - 1) % 4);
  const int step = bottom ? 4 : -4;
  // The order is fixed by the two tables. P0 and P4 lie towards the next corner, P2 and P6 towards
  // the previous one, P1 is the centre of the bottom or top face and P3 the midpoint of the
  // vertical edge.
  const Point3d points[7] = {midpoint(c[corner], c[next]),
                             faceCentre(c[base], c[base + 1], c[base + 2], c[base + 3]),
                             midpoint(c[corner], c[previous]),
                             midpoint(c[corner], c[corner + step]),
                             faceCentre(c[corner], c[next], c[next + step], c[corner + step]),
                             element->centroid,
                             faceCentre(c[previous], c[corner], c[corner + step], c[previous + step])};
  // Slots 0 to 6 take the nodes of the points in order; slot 7 is the existing corner, which
  // closes each tetrahedron.
  noderec* nodes[8];
  if (mriHashNewPoints(nodes, points, 7, true) != 0) return 1;
  nodes[7] = c[corner];
  const auto& tets = bottom ? kBottomCornerTets : kTopCornerTets;
  for (int i = 0; i < 6; ++i) {
    noderec* const tet[4] = {nodes[tets[i][0]], nodes[tets[i][1]], nodes[tets[i][2]], nodes[tets[i][3]]};
    out[i] = mriNewSubElement(element, 4, tet);
    // The tetrahedra made before the failure stay in out and out[i] is null; nothing is undone
    // here.
    if (!out[i]) return 1;
  }
  return 0;
}

// The whole edges are the three that meet at k3. The nine split ones give 24 + 18 = 42 tetrahedra:
// 18 listed and 24 from the four corner splits.
int mriRefineHexCase7(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase7, deleteParent);
}

int mriRefineHexCase8(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase8, deleteParent);
}

int mriRefineHexCase10(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase10, deleteParent);
}

int mriRefineHexCase11(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase11, deleteParent);
}

// Can serve case 17 as well because both split the same edges; only the bottom face differs,
// fanned here and quartered in kCase17Retain.
int mriRefineHexCase12(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase12, deleteParent);
}

int mriRefineHexCase14(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase14, deleteParent);
}

int mriRefineHexCase16(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase16, deleteParent);
}

int mriRefineHexCase17Retain(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase17Retain, deleteParent);
}

int mriRefineHexCase19Retain(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase19Retain, deleteParent);
}

int mriRefineHexCase21Retain(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase21Retain, deleteParent);
}

int mriRefineHexCase1(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase1, deleteParent);
}

int mriRefineHexCase2(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase2, deleteParent);
}

int mriRefineHexCase3(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase3, deleteParent);
}

int mriRefineHexCase4(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase4, deleteParent);
}

int mriRefineHexCase5(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase5, deleteParent);
}

int mriRefineHexCase6(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase6, deleteParent);
}

// Shows the same top and side faces as mriRefineHexCase8. The bottom is four quadrilaterals
// instead of eight triangles, so the two are not interchangeable against a given neighbour.
int mriRefineHexCase8Retain(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase8Retain, deleteParent);
}

// Using mriRefineHexCase16 in its place would set two triangles against each quadrilateral on the
// two quartered faces.
int mriRefineHexCase20Retain(elementrec* element, bool deleteParent, const int* permutation) {
  return mriApplyTemplate(element, permutation, kCase20Retain, deleteParent);
}
