#pragma once
// Where the nodes of an ortho row or column section stand under true layers: between the tops (or,
// below the last layer, the bottoms) of the two cells either side of the node along the section.

// The elevation node (i, j, k) is drawn at in the current ortho view; the node's own elevation in
// the layer view. Kept at least the MODFLOW minimum thickness below the node above and above the
// node below.
double tlGetSectionNodeElevation(int i, int j, int k);
