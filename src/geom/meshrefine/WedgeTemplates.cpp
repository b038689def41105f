/*
 * Decides from the refinement marks on a wedge's six corners how the wedge is to be split, and
 * holds the split patterns as text templates. The classifier reads the marks as a bit set and
 * returns a case code, together with a permutation that turns the template onto the marked
 * corners. The matching refine function then passes element, permutation and template to
 * mriApplyTemplate. Each transition template is written for one standard position, and the
 * rotations carry it to the others. The global refinement type selects between the vertical column
 * patterns and the transition patterns, and also affects some of the codes.
 */
#include "geom/meshrefine/WedgeTemplates.h"

#include "geom/meshrefine/CornerMarks.h"
#include "geom/meshrefine/RefineTemplate.h"
#include "geom/meshrefine/RefinementOptions.h"

namespace {

// The six rotations of a wedge.
constexpr int kRotations[6][6] = {{0, 1, 2, 3, 4, 5}, {1, 2, 0, 4, 5, 3}, {2, 0, 1, 5, 3, 4},
                                  {3, 5, 4, 0, 2, 1}, {4, 3, 5, 1, 0, 2}, {5, 4, 3, 2, 1, 0}};

// Ties a set of marked corners to its template and to the row of kRotations that brings the
// template onto that set. Template corner j stands for stored corner kRotations[rotation][j]:
// pattern "12" uses row 1, which puts template corners 0 and 1 on stored corners 1 and 2.
struct PatternCase {
  const char* marked;  // the marked stored corners
  int code;
  int rotation;
};

// Types 1 and 2, every pattern with a transition case.
constexpr PatternCase kTransitionCases[] = {
    {"0", 1, 0},      {"1", 1, 1},     {"2", 1, 2},      {"3", 1, 3},      {"4", 1, 4},      {"5", 1, 5},
    {"01", 2, 0},     {"12", 2, 1},    {"02", 2, 2},     {"35", 2, 3},     {"34", 2, 4},     {"45", 2, 5},
    {"03", 3, 0},     {"14", 3, 1},    {"25", 3, 2},     {"15", 4, 0},     {"23", 4, 1},     {"04", 4, 2},
    {"24", 5, 0},     {"05", 5, 1},    {"13", 5, 2},     {"012", 6, 0},    {"345", 6, 5},    {"024", 7, 0},
    {"015", 7, 1},    {"123", 7, 2},   {"234", 7, 3},    {"045", 7, 4},    {"135", 7, 5},    {"025", 8, 0},
    {"013", 8, 1},    {"124", 8, 2},   {"134", 8, 3},    {"245", 8, 4},    {"035", 8, 5},    {"125", 9, 0},
    {"023", 9, 1},    {"014", 9, 2},   {"145", 9, 3},    {"235", 9, 4},    {"034", 9, 5},    {"0123", 10, 0},
    {"0124", 10, 1},  {"0125", 10, 2}, {"0345", 10, 3},  {"1345", 10, 4},  {"2345", 10, 5},  {"1245", 11, 0},
    {"0235", 11, 1},  {"0134", 11, 2}, {"01245", 14, 0}, {"01235", 14, 1}, {"01234", 14, 2}, {"12345", 14, 3},
    {"02345", 14, 4}, {"01345", 14, 5}};

// Bit n stands for corner n, so "024" gives 1 + 4 + 16 = 21. The order of the digits does not
// matter.
int bitsOf(const char* corners) {
  int bits = 0;
  for (const char* c = corners; *c; ++c) bits |= 1 << (*c - '0');
  return bits;
}

void copyRotation(int rotation, int* permutation) {
  for (int j = 0; j < 6; ++j) permutation[j] = kRotations[rotation][j];
}

// Accepts only marks that cover whole vertical edges, since a column is cut by vertical planes.
// Returns 1 for anything else and then leaves both outputs untouched.
int classifyColumn(int marked, int* permutation, int* caseCode) {
  for (int edge = 0; edge < 3; ++edge) {
    // Edge 1 joins corners 1 and 4, so its pattern is 2 + 16 = 18. Code 1 here means one marked
    // vertical edge, unlike code 1 of the transition table, which means one marked corner.
    if (marked != ((1 << edge) | (1 << (edge + 3)))) continue;
    copyRotation(edge, permutation);
    *caseCode = 1;
    return 0;
  }
  // Two or three marked vertical edges: corners 0134, 1245, 0235, or all six. Code 0 comes without
  // a permutation.
  for (int whole : {0x1B, 0x36, 0x2D, 0x3F}) {
    if (marked != whole) continue;
    *caseCode = 0;
    return 0;
  }
  return 1;
}

// Expects at least one mark: an empty set matches no pattern and would fall through to code 0,
// which is why mriClassifyWedge turns it away first.
int classifyTransition(int marked, int* permutation, int* caseCode) {
  // The same full set has two codes, depending on the refinement type, and the permutation is not
  // written for either.
  if (marked == 0x3F) {
    *caseCode = mrRefinementType == 2 ? -2 : 0;
    return 0;
  }
  for (const PatternCase& c : kTransitionCases) {
    if (bitsOf(c.marked) != marked) continue;
    // Five marked corners have a template of their own only under type 2; otherwise the loop ends
    // here and the wedge gets code 0.
    if (c.code == 14 && mrRefinementType != 2) break;
    copyRotation(c.rotation, permutation);
    *caseCode = c.code;
    return 0;
  }
  *caseCode = 0;  // every edge has a marked end
  // Patterns that are not in the table end here too. Of 0145, for example, the unmarked corners 2
  // and 3 share no edge, so each edge touches a mark.
  return 0;
}

// The first text lists the new nodes, the second the pieces built from them and the corners k0 to
// k5; T takes four nodes, P five, W six and H eight. This split makes 24 tetrahedra. Each quarter
// of a quadrilateral face is cut from the wedge corner to the face node, a pattern that looks the
// same from both sides of the face.
const mriTemplateText kWedgeToTets = {
    "M01 M12 M02 M03 F0143 M14 F1254 M25 F2035 M34 M45 M35",
    "T(k0 M01 M02 F0143) T(k0 F0143 M02 F2035) T(k0 F0143 F2035 M03) T(M01 M12 M02 F0143) "
    "T(M12 M02 F0143 F1254) T(M02 F0143 F1254 F2035) T(M01 k1 M12 F0143) T(k1 M12 F0143 F1254) "
    "T(k1 F1254 F0143 M14) T(M12 k2 M02 F1254) T(k2 M02 F1254 F2035) T(k2 F2035 F1254 M25) "
    "T(M03 F0143 F2035 k3) T(F2035 k3 F0143 M35) T(k3 F0143 M35 M34) T(F0143 F1254 F2035 M35) "
    "T(F0143 F1254 M35 M45) T(F0143 M45 M35 M34) T(F0143 M14 F1254 k4) T(F0143 k4 F1254 M45) "
    "T(F0143 k4 M45 M34) T(F1254 M25 F2035 k5) T(F1254 k5 F2035 M35) T(k5 M35 F1254 M45)"};

// Two layers of four wedges. Each quadrilateral face is left as four quadrilaterals, not triangles
// as in kWedgeToTets, so the two splits do not match across such a face.
const mriTemplateText kWedgeToWedges = {
    "M01 M12 M02 M03 F0143 M14 F1254 M25 F2035 M34 M45 M35",
    "W(M01 M02 k0 F0143 F2035 M03) W(F0143 F2035 M03 M34 M35 k3) W(M12 M01 k1 F1254 F0143 M14) "
    "W(F1254 F0143 M14 M45 M34 k4) W(M02 M12 k2 F2035 F1254 M25) W(F2035 F1254 M25 M35 M45 k5) "
    "W(M01 M12 M02 F0143 F1254 F2035) W(F0143 F1254 F2035 M34 M45 M35)"};

// Four wedges of full height. No node is put on the vertical edges 0-3, 1-4 and 2-5, which keeps
// the layer undivided.
const mriTemplateText kWedgeColumn = {"M01 M12 M02 M34 M45 M35",
                                      "W(k0 M01 M02 k3 M34 M35) W(k1 M12 M01 k4 M45 M34) W(k2 M02 M12 k5 M35 M45) "
                                      "W(M01 M12 M02 M34 M45 M35)"};

// Cuts off the marked vertical edge 0-3 as a wedge and leaves the rest as one hexahedron, with
// face 1-2-5-4 untouched.
const mriTemplateText kWedgeColumnEdge = {"M01 M02 M34 M35", "W(M01 M02 k0 M34 M35 k3) H(M02 M01 k1 k2 M35 M34 k4 k5)"};

// Corner 0 marked. In the transition templates an edge has a node exactly when one of its ends is
// marked, and a quadrilateral face when one of its corners is. Neighbours that share the marks
// therefore agree on the nodes; keep to this when editing a list. Face 1-2-5-4 has no mark here
// and stays whole as a side of the last wedge.
const mriTemplateText kWedgeCase1 = {
    "M01 M02 M03 F0143 F2035",
    "T(F2035 F0143 M03 k0) T(M03 F0143 F2035 k3) P(M02 M01 F0143 F2035 k0) P(F2035 F0143 k4 k5 k3) "
    "W(F2035 M02 k2 F0143 M01 k1) W(F2035 k2 k5 F0143 k1 k4)"};

// Corners 0 and 1 marked, 18 tetrahedra. Triangle 3-4-5 and edge 2-5 have no mark, so each must
// appear undivided: the triangle in T(k5 k4 k3 F0143), the edge in T(F2035 F1254 k2 k5).
const mriTemplateText kWedgeCase2 = {
    "M01 M12 M02 M03 F0143 M14 F1254 F2035",
    "T(F0143 M14 F1254 k4) T(M03 F0143 F2035 k3) T(F2035 F1254 k2 k5) T(F0143 F1254 F2035 k5) "
    "T(F0143 F2035 k3 k5) T(F1254 F0143 k4 k5) T(k5 k4 k3 F0143) T(M12 M02 F2035 k2) "
    "T(M12 F2035 F1254 k2) T(M12 M01 k1 F1254) T(F1254 M01 k1 F0143) T(F1254 M14 F0143 k1) "
    "T(M01 M12 M02 F2035) T(M01 M12 F2035 F1254) T(M01 F1254 F2035 F0143) T(M01 M02 k0 F2035) "
    "T(M01 F2035 k0 F0143) T(F0143 F2035 k0 M03)"};

// Vertical edge 0-3 marked. The first pyramid stands on the whole of face 1-2-5-4; the other two
// cover the quadrilaterals left on the triangles once their marked corners are cut off.
const mriTemplateText kWedgeCase3 = {
    "M01 M02 M03 F0143 F2035 M34 M35",
    "T(F2035 F0143 k1 k4) T(F2035 M34 F0143 k4) T(M01 F2035 F0143 k1) T(F2035 M02 M01 k0) "
    "T(F2035 M01 F0143 k0) T(F2035 F0143 M03 k0) T(M03 F0143 F2035 k3) T(M34 F2035 F0143 k3) "
    "T(M35 F2035 M34 k3) P(k4 k5 k2 k1 F2035) P(M34 M35 k5 k4 F2035) P(M02 M01 k1 k2 F2035)"};

// Corners 1 and 5 marked, a diagonal of face 1-2-5-4. Each triangle has one marked corner, hence
// the two pyramids over what remains of the triangles.
const mriTemplateText kWedgeCase4 = {
    "M01 M12 F0143 M14 F1254 M25 F2035 M45 M35",
    "T(M12 M01 k1 F0143) T(M12 F0143 k1 F1254) T(F1254 M14 F0143 k1) T(M01 M12 F2035 F0143) "
    "T(F2035 F0143 M12 F1254) T(F0143 F2035 M01 k0) T(F2035 F1254 M12 k2) T(F2035 M25 F1254 k2) "
    "T(F1254 M25 F2035 k5) T(F2035 M45 F1254 k5) T(M35 M45 F2035 k5) T(F1254 M45 F2035 k4) "
    "T(F0143 M14 F1254 k4) T(F0143 F1254 F2035 k4) T(F0143 F2035 k3 k4) T(F0143 F2035 k0 k3) "
    "P(M01 M12 k2 k0 F2035) P(M35 M45 k4 k3 F2035)"};

// Corners 2 and 4 marked, the other diagonal of the same face. It is the mirror image of case 4,
// which no rotation can reach, so it needs its own template.
const mriTemplateText kWedgeCase5 = {
    "M12 M02 F0143 M14 F1254 M25 F2035 M34 M45",
    "T(k0 F0143 F2035 k3) T(M02 F0143 F2035 k0) T(F0143 M34 F2035 k3) T(F2035 F1254 M25 k5) "
    "T(F1254 F2035 M45 k5) T(M12 F1254 F0143 k1) T(F1254 M14 F0143 k1) T(F1254 F0143 M14 k4) "
    "T(F0143 F1254 M45 k4) T(F0143 M45 M34 k4) T(M45 F1254 F0143 F2035) T(M34 M45 F0143 F2035) "
    "T(F2035 M25 F1254 k2) T(M12 M02 F2035 k2) T(F1254 M12 F2035 k2) T(F2035 M12 F1254 F0143) "
    "T(F2035 M02 M12 F0143) P(k3 k5 M45 M34 F2035) P(M12 M02 k0 k1 F0143)"};

// Triangle 0-1-2 fully marked, 19 tetrahedra; the opposite triangle 3-4-5 stays whole in the last
// of them.
const mriTemplateText kWedgeCase6 = {
    "M01 M12 M02 M03 F0143 M14 F1254 M25 F2035",
    "T(F0143 M02 M01 k0) T(F2035 M02 F0143 k0) T(F2035 F0143 M03 k0) T(M12 F0143 M01 k1) "
    "T(F0143 M12 F1254 k1) T(F1254 M14 F0143 k1) T(F2035 M25 F1254 k2) T(F1254 M12 M02 k2) "
    "T(F2035 F1254 M02 k2) T(M01 M12 M02 F0143) T(F0143 M12 M02 F1254) T(F1254 M02 F0143 F2035) "
    "T(M03 F0143 F2035 k3) T(F0143 M14 F1254 k4) T(F1254 M25 F2035 k5) T(F0143 F1254 F2035 k5) "
    "T(F2035 F0143 k5 k3) T(F0143 F1254 k5 k4) T(k5 k4 k3 F0143)"};

// Corners 0, 2 and 4 marked: the single mark on the second triangle lies across from the unmarked
// corner 1. Edge 3-5 alone stays undivided.
const mriTemplateText kWedgeCase7 = {
    "M01 M12 M02 M03 F0143 M14 F1254 M25 F2035 M34 M45",
    "T(M03 F0143 F2035 k3) T(F1254 M14 F0143 k1) T(F1254 M25 F2035 k5) T(F2035 M02 M01 k0) "
    "T(F2035 M01 F0143 k0) T(F2035 F0143 M03 k0) T(M01 M12 M02 F2035) T(M01 M12 F2035 F1254) "
    "T(M01 F1254 F2035 F0143) T(F2035 M12 M02 k2) T(F2035 F1254 M12 k2) T(F2035 M25 F1254 k2) "
    "T(F0143 M14 F1254 k4) T(F0143 F1254 M45 k4) T(F0143 M45 M34 k4) T(M45 F1254 F0143 k5) "
    "T(F2035 F0143 k5 k3) T(F2035 F1254 k5 F0143) T(M01 M12 F1254 k1) T(M01 F1254 F0143 k1) "
    "P(M45 M34 k3 k5 F0143)"};

// Corners 0, 2 and 5 marked: the single mark on the second triangle lies across from a marked
// corner. Edges 1-4 and 3-4 stay undivided.
const mriTemplateText kWedgeCase8 = {
    "M01 M12 M02 M03 F0143 F1254 M25 F2035 M35 M45",
    "P(M35 M45 k4 k3 F0143) T(M01 M02 k0 F2035) T(M01 F0143 F2035 k0) T(F2035 F0143 M03 k0) "
    "T(M01 M12 F1254 k1) T(M01 F1254 F0143 k1) T(M01 M12 M02 F2035) T(M01 M12 F2035 F1254) "
    "T(M01 F1254 F2035 F0143) T(F2035 M12 M02 k2) T(F2035 F1254 M12 k2) T(F2035 M25 F1254 k2) "
    "T(F1254 F0143 k1 k4) T(F0143 F1254 M45 k4) T(M35 F2035 F0143 k3) T(M03 F0143 F2035 k3) "
    "T(F1254 M25 F2035 k5) T(F2035 M35 F1254 k5) T(M35 M45 F1254 k5) T(F0143 F1254 F2035 M35) "
    "T(F0143 F1254 M35 M45)"};

// Corners 1, 2 and 5 marked, the mirror image of case 8; here edges 0-3 and 3-4 stay undivided.
const mriTemplateText kWedgeCase9 = {
    "M01 M12 M02 F0143 M14 F1254 M25 F2035 M45 M35",
    "P(M35 M45 k4 k3 F2035) T(F0143 M01 M12 k1) T(M12 M01 F0143 M02) T(F1254 F0143 M12 k1) "
    "T(M12 F0143 F1254 M02) T(F1254 M14 F0143 k1) T(F2035 F1254 F0143 M02) T(F0143 M02 M01 k0) "
    "T(F0143 F2035 M02 k0) T(M12 M02 F1254 k2) T(M02 F2035 F1254 k2) T(F2035 M25 F1254 k2) "
    "T(F1254 M25 F2035 k5) T(F2035 M45 F1254 k5) T(M35 M45 F2035 k5) T(M45 F2035 F1254 k4) "
    "T(F0143 M14 F1254 k4) T(F0143 F1254 F2035 k4) T(F0143 F2035 k3 k4) T(F0143 F2035 k0 k3)"};

// Corners 0 to 3 marked, which leaves only edge 4-5 undivided; it is a side of the base of the one
// pyramid.
const mriTemplateText kWedgeCase10 = {
    "M01 M12 M02 M03 F0143 M14 F1254 M25 F2035 M34 M35",
    "P(M34 M35 k5 k4 F2035) T(F2035 M02 M01 k0) T(F2035 M01 F0143 k0) T(F0143 M03 F2035 k0) "
    "T(M03 F0143 F2035 k3) T(M34 F2035 F0143 k3) T(F2035 M34 M35 k3) T(M12 M01 k1 F1254) "
    "T(F1254 M01 k1 F0143) T(F1254 M14 F0143 k1) T(M02 M12 k2 F2035) T(F2035 M12 k2 F1254) "
    "T(F2035 F1254 k2 M25) T(M01 M12 M02 F2035) T(M01 M12 F2035 F1254) T(M01 F1254 F2035 F0143) "
    "T(F1254 M25 F2035 k5) T(F0143 M14 F1254 k4) T(F0143 F1254 F2035 k4) T(F0143 F2035 M34 k4) "
    "T(F2035 F1254 k5 k4)"};

// Corners 1, 2, 4 and 5 marked, 23 tetrahedra. The last one holds the undivided edge 0-3. The
// fully marked face 1-2-5-4 is cut into eight triangles.
const mriTemplateText kWedgeCase11 = {
    "M01 M12 M02 F0143 M14 F1254 M25 F2035 M34 M45 M35",
    "T(F2035 M02 M01 k0) T(F0143 F2035 M01 k0) T(M01 M12 F1254 k1) T(M01 F1254 F0143 k1) "
    "T(F1254 M14 F0143 k1) T(M02 F1254 M12 k2) T(F2035 F1254 M02 k2) T(F2035 M25 F1254 k2) "
    "T(M01 M12 M02 F1254) T(M01 F1254 M02 F2035) T(M01 F1254 F2035 F0143) T(F0143 M14 F1254 k4) "
    "T(M45 M34 F1254 k4) T(M34 F0143 F1254 k4) T(F1254 M25 F2035 k5) T(M35 M45 F1254 k5) "
    "T(M35 F1254 F2035 k5) T(F0143 F1254 F2035 M34) T(F2035 M34 F1254 M35) T(M35 M34 F1254 M45) "
    "T(M34 F2035 F0143 k3) T(M34 M35 F2035 k3) T(F2035 F0143 k3 k0)"};

// Same marks and new nodes as kWedgeCase11, but four pyramids stand on the quarters of face
// 1-2-5-4, so that face shows four quadrilaterals. The two templates are not interchangeable for
// the neighbour across it.
const mriTemplateText kWedgeCase11Retain = {
    "M01 M12 M02 F0143 M14 F1254 M25 F2035 M34 M45 M35",
    "P(M14 F1254 M12 k1 F0143) P(M45 F1254 M14 k4 F0143) P(M25 F1254 M45 k5 F2035) "
    "P(M12 F1254 M25 k2 F2035) T(M01 M12 F0143 k1) T(M12 M02 F2035 k2) T(M45 M34 F0143 k4) "
    "T(M35 M45 F2035 k5) T(M01 M12 M02 F2035) T(M01 M12 F2035 F0143) T(M12 F2035 F0143 F1254) "
    "T(F0143 F1254 F2035 M45) T(F0143 M45 F2035 M34) T(F2035 M34 M45 M35) T(F0143 F2035 k0 k3) "
    "T(M34 F2035 F0143 k3) T(M34 M35 F2035 k3) T(F0143 F2035 M01 k0) T(F2035 M02 M01 k0)"};

// All corners but 3 marked, so each edge is divided and the node list is that of a full split. As
// in kWedgeCase11Retain, face 1-2-5-4 keeps four quadrilaterals under pyramids.
const mriTemplateText kWedgeCase14 = {
    "M01 M12 M02 M03 F0143 M14 F1254 M25 F2035 M34 M45 M35",
    "P(M14 F1254 M12 k1 F0143) P(M12 F1254 M25 k2 F2035) P(M45 F1254 M14 k4 F0143) "
    "P(M25 F1254 M45 k5 F2035) T(F0143 M01 M12 k1) T(F2035 M12 M02 k2) T(M45 M34 F0143 k4) "
    "T(M35 M45 F2035 k5) T(F2035 F0143 M12 F1254) T(F2035 M12 F0143 M01) T(M01 M12 M02 F2035) "
    "T(M35 M45 M34 F2035) T(F0143 F1254 F2035 M45) T(F2035 F0143 M45 M34) T(F2035 M02 M01 k0) "
    "T(F0143 F2035 M01 k0) T(F2035 M34 M35 k3) T(F0143 M34 F2035 k3) T(M03 F0143 F2035 k3) "
    "T(F2035 F0143 M03 k0)"};

}  // namespace

// Returns 0 with a case code, or 1 after reporting marks it cannot treat; both outputs then keep
// the caller's values. The permutation is written only for patterns that need turning, so it must
// not be read after code 0 or -2.
int mriClassifyWedge(const elementrec* element, int* permutation, int* caseCode) {
  const mriCornerMarks corners = mriReadCornerMarks(element);
  // Column refinement has its own codes, so a case code can be read only together with the
  // refinement type it was made under.
  if (mrRefinementType == 0) {
    if (corners.binary && classifyColumn(corners.marked, permutation, caseCode) == 0) return 0;
    mriReportUntreatedCase("Wedge Vertical Column", corners);
    return 1;
  }
  if (!corners.binary || corners.marked == 0) {
    mriReportUntreatedCase("Wedge ", corners);
    return 1;
  }
  return classifyTransition(corners.marked, permutation, caseCode);
}

// The full splits pass no permutation: they divide all edges alike, and the classifier supplies
// none for them.
int mriRefineWedgeToTets(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kWedgeToTets, deleteParent);
}

int mriRefineWedgeToWedges(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kWedgeToWedges, deleteParent);
}

int mriRefineWedgeColumn(elementrec* element, bool deleteParent) {
  return mriApplyTemplate(element, nullptr, kWedgeColumn, deleteParent);
}

// Expects the permutation that came with code 1 under refinement type 0, which puts template edge
// 0-3 on the marked vertical edge.
int mriRefineWedgeColumnEdge(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeColumnEdge, deleteParent);
}

// For this and the following cases, the permutation must come from classifying the same element
// with the same marks; another one would put the undivided edges in the wrong place.
int mriRefineWedgeCase1(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase1, deleteParent);
}

int mriRefineWedgeCase2(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase2, deleteParent);
}

int mriRefineWedgeCase3(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase3, deleteParent);
}

int mriRefineWedgeCase4(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase4, deleteParent);
}

int mriRefineWedgeCase5(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase5, deleteParent);
}

int mriRefineWedgeCase6(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase6, deleteParent);
}

int mriRefineWedgeCase7(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase7, deleteParent);
}

int mriRefineWedgeCase8(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase8, deleteParent);
}

int mriRefineWedgeCase9(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase9, deleteParent);
}

int mriRefineWedgeCase10(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase10, deleteParent);
}

int mriRefineWedgeCase11(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase11, deleteParent);
}

// Takes the same permutation as mriRefineWedgeCase11, because both templates are written for marks
// on corners 1, 2, 4 and 5.
int mriRefineWedgeCase11Retain(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase11Retain, deleteParent);
}

int mriRefineWedgeCase14(elementrec* element, const int* permutation, bool deleteParent) {
  return mriApplyTemplate(element, permutation, kWedgeCase14, deleteParent);
}
