#include "display/CadData.h"

#include "display/DxfDrawing.h"

#include <utility>

namespace {

CadTinPointsRequest& layerPointsRequest() {
  static CadTinPointsRequest request;
  return request;
}

dxDrawing& drawing() {
  static dxDrawing cad;
  return cad;
}

}  // namespace

bool dxHaveCADData() { return !drawing().empty(); }
void dxDeleteCADData() { drawing().clear(); }
dxDrawing& dxGetCADData() { return drawing(); }

void dxSetLayerPointsForTinRequest(CadTinPointsRequest request) { layerPointsRequest() = std::move(request); }

bool dxGetLayerPointsForTin(std::vector<Point3d>& points, std::string& tinName) {
  points.clear();
  if (!dxHaveCADData() || !layerPointsRequest()) return false;
  return layerPointsRequest()(points, tinName);
}
