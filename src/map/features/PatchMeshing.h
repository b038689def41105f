#pragma once
// Whether a feature polygon can be meshed by the Patch method and how its boundary falls into patch
// sides. The sides run between corner nodes; which nodes are corners is set per polygon by each node's
// patch option, kept on the arc sides of that polygon so that a shared node can differ per polygon.
#include <vector>

struct fpointrec;
struct fpolyrec;

enum : int { PATCH_SPLIT = 0, PATCH_MERGE = 1, PATCH_DEGENERATE = 2 };

// save: the nodes' current options are kept on the polygon's arc sides; else they are put back into
// the nodes.
void meiPolygonNodeOptions(const fpolyrec* polygon, bool save);
// Arcs, less one per Merge node, plus one per Degenerate Edge node (node options loaded first).
int meiCountPatchSides(const fpolyrec* polygon);
// Three or four sides, no holes, and three sides only with equal segment counts; with report the
// reason of a failure is shown as an error.
bool meiCheckPatch(const fpolyrec* polygon, bool report);
// meiCheckPatch with report for each selected polygon of the active coverage; false at the first failure.
bool meiCheckMarkedPatches();
// The feature-properties table's question, answered by the same check.
bool meiCanUsePatch(const fpolyrec* polygon, bool showMessage);

// The outside loop walked once from the start corner (the first Degenerate Edge node when
// degenerateCorners, else the first Split node), each side its points in walking order; consecutive
// sides share their corner. A starting Degenerate Edge node forms a one-point side of its own; with
// degenerateCorners a later one closes a side like a Split node. The walk stops after maxSides sides.
std::vector<std::vector<fpointrec*>> mePatchSides(const fpolyrec* polygon, bool degenerateCorners, int maxSides);
