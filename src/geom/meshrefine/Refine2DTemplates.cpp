/*
 * Splits one 2D element by a constant table of new points and pieces. applyTemplate puts the
 * corners in canonical order and opens a rollback; makePieces turns the table's points into nodes
 * through the world node hash and builds the elements on them. After the commit, midside flags and
 * centroids are brought up to date and the parent is removed if asked. The hash must be set up and
 * hold the mesh's nodes beforehand, because neighbouring elements share their split points through
 * it.
 */
#include "geom/meshrefine/Refine2DTemplates.h"

#include "base/geom/Point3d.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/RefineTemplate.h"
#include "geom/meshrefine/SubElements.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// A piece: its corners in order, each a new point's index or -1 - j for canonical corner kj.
struct Piece {
  int numCorners;
  int refs[4];
};

struct Template2D {
  int numPoints;
  mriTemplate::Point points[5];  // the mean of `count` canonical corners, or the stored centroid
  int numPieces;
  Piece pieces[5];
};

// The offset by one leaves 0 free for the first new point: K2 is -3, which makePieces decodes as
// -1 - (-3) = 2.
constexpr int K0 = -1, K1 = -2, K2 = -3, K3 = -4;

// Points 0, 1 and 2 are the midpoints of k0k1, k1k2 and k0k2, so {K0, 0, 2} is the triangle at
// corner k0 and {0, 1, 2} the one in the middle.
constexpr Template2D kTriangleFine = {
    3, {{2, {0, 1}}, {2, {1, 2}}, {2, {0, 2}}}, 4, {{3, {K0, 0, 2}}, {3, {K1, 1, 0}}, {3, {K2, 2, 1}}, {3, {0, 1, 2}}}};

// Point 4 has count 0 and is therefore the stored centroid, where all four pieces meet.
constexpr Template2D kQuadFine = {5,
                                  {{2, {0, 1}}, {2, {1, 2}}, {2, {2, 3}}, {2, {0, 3}}, {0, {}}},
                                  4,
                                  {{4, {K0, 0, 4, 3}}, {4, {K1, 1, 4, 0}}, {4, {K2, 2, 4, 1}}, {4, {K3, 3, 4, 2}}}};

constexpr Template2D kTriangleCase1 = {2, {{2, {0, 1}}, {2, {0, 2}}}, 2, {{4, {K1, K2, 1, 0}}, {3, {K0, 0, 1}}}};

// Sides k1k2 and k2k3 have no marked end and stay whole; each is the side of one triangle that
// reaches to the centre, point 2.
constexpr Template2D kQuadCase1 = {
    3,
    {{2, {0, 1}}, {2, {0, 3}}, {4, {0, 1, 2, 3}}},
    5,
    {{4, {K0, 0, 2, 1}}, {3, {K1, 2, 0}}, {3, {K3, 1, 2}}, {3, {K2, 2, K1}}, {3, {K3, 2, K2}}}};

constexpr Template2D kQuadCase2 = {
    4,
    {{2, {0, 1}}, {2, {1, 2}}, {2, {0, 3}}, {4, {0, 1, 2, 3}}},
    5,
    {{4, {K0, 0, 3, 2}}, {4, {K1, 1, 3, 0}}, {3, {K2, 3, 1}}, {3, {K3, 2, 3}}, {3, {K3, 3, K2}}}};

// Fills the odd positions of a quadratic piece with the nodes at its sides' midpoints: an existing
// midside node there (the old element's, or one a neighbour made in this pass) is shared through the
// hash, any other is made. 1 when out of memory.
int fillMidsideNodes(elementrec* piece) {
  const int n = piece->numNodes;
  Point3d middles[4];
  for (int k = 0; k < n / 2; ++k) {
    const noderec* from = piece->nodes[2 * k];
    // The modulo closes the ring: in a six-node piece the last side, k = 2, runs from node 4 back
    // to node 0.
    const noderec* to = piece->nodes[(2 * k + 2) % n];
    middles[k] = {(from->x + to->x) / 2, (from->y + to->y) / 2, (from->z + to->z) / 2};
  }
  noderec* midsides[4];
  if (mriHashNewPoints(midsides, middles, n / 2, false) != 0) return 1;
  for (int k = 0; k < n / 2; ++k) piece->nodes[2 * k + 1] = midsides[k];
  piece->order = 2;
  return 0;
}

int makePieces(elementrec* parent, noderec* const* corners, const Template2D& t, bool quadratic, noderec** made,
               elementrec** pieces) {
  Point3d points[5];
  for (int i = 0; i < t.numPoints; ++i) points[i] = mriTemplatePoint(t.points[i], parent, corners);
  if (mriHashNewPoints(made, points, t.numPoints, false) != 0) return 1;
  const int stride = quadratic ? 2 : 1;
  for (int p = 0; p < t.numPieces; ++p) {
    const Piece& piece = t.pieces[p];
    // Eight is the most a piece needs, a quadratic quadrilateral. With stride 2 the odd positions
    // stay null until fillMidsideNodes fills them below.
    noderec* nodes[8] = {};
    for (int i = 0; i < piece.numCorners; ++i) {
      const int ref = piece.refs[i];
      nodes[stride * i] = ref < 0 ? corners[-1 - ref] : made[ref];
    }
    pieces[p] = mriNewSubElementIn(me2DMesh().elements, parent, stride * piece.numCorners, nodes);
    if (!pieces[p]) return 1;
  }
  for (int p = 0; quadratic && p < t.numPieces; ++p)
    if (fillMidsideNodes(pieces[p]) != 0) return 1;
  return 0;
}

int applyTemplate(elementrec* parent, const int* permutation, const Template2D& t, bool deleteParent) {
  const bool quadratic = !elIsLinear2D(parent);
  const int stride = quadratic ? 2 : 1;
  noderec* corners[4];
  // The permutation counts corners, not node positions: for a quadratic triangle with {1, 2, 0},
  // k0 is nodes[2] and k2 is nodes[0].
  for (int j = 0; j < elNumCorners(parent); ++j)
    corners[j] = parent->nodes[stride * (permutation ? permutation[j] : j)];
  meshrec& mesh = me2DMesh();
  ERefineRollback rollback(mesh);
  noderec* made[5] = {};
  elementrec* pieces[5] = {};
  if (makePieces(parent, corners, t, quadratic, made, pieces) != 0) return 1;
  // Returning before this point undoes the split. The flag changes below can touch nodes older
  // than the split, so they wait until nothing can fail any more.
  rollback.Commit();
  if (quadratic) {
    // The split points of the old sides were midside nodes there: corners from now on.
    for (int i = 0; i < t.numPoints; ++i) made[i]->flags &= static_cast<unsigned char>(~NODE_MIDSIDE);
    for (int p = 0; p < t.numPieces; ++p)
      for (int k = 1; k < pieces[p]->numNodes; k += 2) pieces[p]->nodes[k]->flags |= NODE_MIDSIDE;
  }
  // Needed before a piece can be split itself, as kQuadFine takes its middle point from the stored
  // centroid.
  for (int p = 0; p < t.numPieces; ++p) elComputeCentroid(pieces[p]);
  // The 2D pass gives false for selected elements and deletes them itself, at once or when the
  // pass ends.
  if (deleteParent) {
    for (noderec* node : parent->nodes) noRemoveElementFromNode(node, parent);
    elDeleteElement(&mesh.elements, &parent);
  }
  return 0;
}

}  // namespace

int mriRefineTriangleFine(elementrec* element, bool deleteParent) {
  return applyTemplate(element, nullptr, kTriangleFine, deleteParent);
}

int mriRefineQuadFine(elementrec* element, bool deleteParent) {
  return applyTemplate(element, nullptr, kQuadFine, deleteParent);
}

int mriRefineTriangleCase1(elementrec* element, const int* permutation, bool deleteParent) {
  return applyTemplate(element, permutation, kTriangleCase1, deleteParent);
}

int mriRefineQuadCase1(elementrec* element, const int* permutation, bool deleteParent) {
  return applyTemplate(element, permutation, kQuadCase1, deleteParent);
}

int mriRefineQuadCase2(elementrec* element, const int* permutation, bool deleteParent) {
  return applyTemplate(element, permutation, kQuadCase2, deleteParent);
}
