#pragma once
// A layered 3D mesh over a 2D mesh of triangles: layers + 1 node layers, each a copy of the 2D nodes,
// and `layers` element layers of wedges, one per 2D triangle, with the triangle's material. Node
// layer 0 and element layer 0 are on top; wedge nodes 0-2 stand on the layer below, 3-5 above them.
// The elevations are placeholders (every node at the 2D node's z) for the caller to set.
#include <vector>

struct elementrec;
struct meshrec;
struct noderec;

// False after an out-of-memory report; what was added to the 3D mesh is removed again.
bool meExtrudeMeshLayers(const meshrec& mesh2D, meshrec& mesh3D, int layers,
                         std::vector<std::vector<noderec*>>& nodeLayers,
                         std::vector<std::vector<elementrec*>>& elementLayers);
