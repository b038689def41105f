/*
 * Grows a node layer by one vertex; the returned reference lasts until that layer grows again.
 */
#include "geom/solid/convert/LayeredMeshVertices.h"

layervertexrec& goiAppendLayerVertex(int layer, layervertextable& layers) {
  std::vector<layervertexrec>& row = layers[static_cast<std::size_t>(layer)];
  row.emplace_back();
  row.back().id = static_cast<int>(row.size());
  return row.back();
}
