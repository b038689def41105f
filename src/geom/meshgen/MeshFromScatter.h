#pragma once
// Scatter point sets become the nodes of a new mesh, without elements (ready for triangulation or
// meshing): one node per point with the point's id, place and current value, and copies of the
// set's datasets.
struct scatterrec;

// The active 2D scatter set's points become the 2D mesh's nodes; false when a node could not be made.
bool bmBuild2DMeshNodesFromScatter();
// The set's points become the 3D mesh's nodes, sorted by id; the 3D mesh is shown.
bool bmBuild3DMeshNodesFromScatter(scatterrec& set);
