#pragma once
// Structured patches of a feature polygon: four patch sides make a rectangular (transfinite) patch,
// three sides of n segments each a triangular patch of n * n triangles. The sides are checked to close
// and every corner to be convex, and put counter-clockwise before any element is made.
#include <vector>

class coveragerec;
struct farcrec;
struct fpointrec;
struct fpolyrec;
struct meshrec;
struct noderec;
struct nodelistrec;

// The polygon on success, null (after its warning) on failure with nothing added to the mesh.
fpolyrec* fpBuildRectanglePatch(fpolyrec* polygon, meshrec& mesh);
// keepOnFailure (meshing): an element check that fails still reports success, with no elements; the
// preview passes false.
fpolyrec* fpBuildTrianglePatch(fpolyrec* polygon, bool keepOnFailure, meshrec& mesh);
// The list's node within the merge tolerance of the point, else a new node at the head of the list.
noderec* fpAddNodeIfNew(nodelistrec* nodes, double x, double y, double z);
// A Patch polygon meshed into the scratch mesh by its side count; false for a count other than 3 or 4
// or a failed build.
bool meiPatchPolygon(fpolyrec* polygon, meshrec& scratch);

// The flags of a split arc: which pair of sides it runs beside (exactly one), and whether it is
// only worked out or made in the coverage (exactly one).
enum : int { SPLIT_ALONG_SIDES_0_2 = 0x1, SPLIT_ALONG_SIDES_1_3 = 0x2, SPLIT_COMPUTE_ONLY = 0x10, SPLIT_CREATE = 0x20 };
// An arc across a four-sided polygon on a line of its patch, the node choosing side 0: it runs from t
// to l across the other pair of sides, with segments segments (below 1: as many as the sides it runs
// beside have where it runs) placed at the parameters given (segments - 1 of them) or evenly. Null
// for arguments out of range, for a polygon that is no four-sided patch ("Polygon needs four edges to
// perform this command.") and when only worked out.
farcrec* fpCreateSplitArc(coveragerec* coverage, fpolyrec* polygon, fpointrec* node, int flags, double t, double l,
                          int segments, const std::vector<double>* parameters);
