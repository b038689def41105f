#pragma once
// The node layers of a layered 3D mesh while it is being built under the 2D mesh: one vertex per
// 2D node in every node layer, layer 0 on top. Entry [L][id - 1] is the vertex of the 2D node with
// that id in node layer L.
#include <vector>

// A vertex placed on a solid boundary; the smoothing never moves it.
inline constexpr unsigned LAYER_VERTEX_ON_BOUNDARY = 0x1000;
// A vertex the smoothing moved.
inline constexpr unsigned LAYER_VERTEX_SMOOTHED = 0x800;

struct layervertexrec {
  double x = 0.0, y = 0.0, z = 0.0;
  unsigned flags = 0;
  int id = 0;                     // 1-based position in its layer
  float relativePosition = 0.0f;  // between the vertices above and below, while smoothing
  bool hasPosition = false;       // false where the vertices above and below coincide
};

using layervertextable = std::vector<std::vector<layervertexrec>>;

// Appends a vertex to node layer `layer`; its id is the layer's new count.
layervertexrec& goiAppendLayerVertex(int layer, layervertextable& layers);
