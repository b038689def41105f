#include "display/CadData.h"

#include "display/DxfDrawing.h"

namespace {

dxDrawing& drawing() {
  static dxDrawing cad;
  return cad;
}

}  // namespace

bool dxHaveCADData() { return !drawing().empty(); }
void dxDeleteCADData() { drawing().clear(); }
dxDrawing& dxGetCADData() { return drawing(); }
