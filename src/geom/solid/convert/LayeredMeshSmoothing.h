#pragma once
// Evens out the interior node layers of a layered mesh before extrusion: each vertex off the solid
// boundaries keeps its place between the vertices above and below it as a relative position, which
// is relaxed toward the inverse-distance-weighted mean of its neighbours' positions in the layer.
#include <vector>

#include "geom/solid/convert/LayeredMeshVertices.h"

// neighbours[j]: the 2D nodes (0-based) joined to node j by the layers' triangulation, each once.
void goiSmoothMeshVerts(layervertextable& layers, const std::vector<std::vector<int>>& neighbours, double tolerance);
