#pragma once
// Node relaxation of 2D meshes: free nodes move, pass after pass, towards a position that improves the
// elements around them; a move that leaves one of those elements folded (or a quadrilateral not
// convex) is taken back. A node's relax code lives in its mark: 1 free, 0 fixed.
#include "base/geom/Point3d.h"

struct elementlisttype;
struct meshrec;
struct noderec;

enum : int { PA_RULE_AREA_CENTROID = 0, PA_RULE_ANGLE = 2 };

// The area-weighted mean of the centroids of the node's elements; false without elements or when
// their areas sum below 1e-6.
bool paAreaWeightedCentroid(const noderec* node, double& x, double& y);
// The mean over the node's elements of the nearest point of the circle on which the element's far
// side is seen under the angle 2 pi / (number of elements); false without elements.
bool paAngleRulePosition(const noderec* node, double& x, double& y);
// z at the point's plan position inside one of the node's elements; false when none holds it.
bool paInterpolateNewZ(Point3d& point, const noderec* node);
// Every free node takes the z interpolated at its own place, when one of its elements holds it.
void paReinterpolateFreeNodeZ(meshrec& mesh);
// Whether the passes show their texts and progress (on unless a caller meshes without them).
void paSetPassProgress(bool shown);
// One pass over the free nodes of the mesh (pass of passCount); true when Escape stopped it.
bool paRelaxPass(bool interpolateZ, int rule, elementlisttype& elements, meshrec& mesh, int pass, int passCount);
// Relax Elements on the mesh: the selected elements, or the whole mesh after asking; nodes on the
// mesh boundary and nodes with an unmarked element stay, and with preserveMaterials so do nodes where
// materials meet. Iterations passes, then every centroid is recomputed.
void paRelaxElements(bool interpolateZ, int rule, elementlisttype& elements, meshrec& mesh, int iterations,
                     bool preserveMaterials);
