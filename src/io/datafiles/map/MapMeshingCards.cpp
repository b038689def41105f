// The meshing-option cards of older map files: the current polygon's meshing option for 2D mesh
// generation, and the bias of adaptive tessellation. They name "Meshing options" in the AREAL set.
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"

namespace {

enum MeshOption { MESH_NONE = 0, MESH_PATCH = 1, MESH_ADAPTIVE = 2, MESH_PAVING = 3 };

}  // namespace

bool feiReadMeshingCard(MapReadState& state, int card, std::string& line) {
  int option = MESH_NONE;
  switch (card) {
    case MC_NOMESH: option = MESH_NONE; break;
    case MC_PATCH: option = MESH_PATCH; break;
    case MC_ADAPTESS: case MC_SPAVE: case MC_ADAPTDENS: option = MESH_ADAPTIVE; break;
    case MC_PAVE: option = MESH_PAVING; break;
    default: return false;
  }
  state.arealTypesSeen.insert("Meshing options");
  ECovAtts* atts = state.curCovAtts();
  const SinkTarget target = feiResolveSinkTarget(state);
  if (!atts || target.kind != FK_POLYGON) return true;
  double bias = 1.0;
  if (card == MC_ADAPTESS && !ioReadDouble(line, bias)) return true;
  SinkWriter writer(state, *atts, target);
  writer.Int("Mesh opts.", option);
  if (option == MESH_ADAPTIVE) writer.Double("Bias", bias);
  return true;
}
