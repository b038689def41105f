#include "map/edit/ui/ConversionCommands.h"

#include "core/commands/CommandRouter.h"
#include "map/edit/ContoursToArcs.h"
#include "map/edit/VertexStringsToArcs.h"

namespace {

enum {
  CMD_VERTEX_STRINGS_TO_ARCS = 37937,
  CMD_TIN_CONTOURS_TO_ARCS = 37938,
  CMD_MESH_CONTOURS_TO_ARCS = 37897,
  CMD_2D_GRID_CONTOURS_TO_ARCS = 37780,
  CMD_3D_GRID_LAYER_CONTOURS_TO_ARCS = 37777,
};

}  // namespace

void feInstallConversionCommands() {
  cmSetCommandHandler(CMD_VERTEX_STRINGS_TO_ARCS, tnVertexStringsToArcs);
  cmSetCommandHandler(CMD_TIN_CONTOURS_TO_ARCS, [] { cnContoursToArcs(0); });
  cmSetCommandHandler(CMD_MESH_CONTOURS_TO_ARCS, [] { cnContoursToArcs(3); });
  cmSetCommandHandler(CMD_2D_GRID_CONTOURS_TO_ARCS, [] { cnContoursToArcs(4); });
  cmSetCommandHandler(CMD_3D_GRID_LAYER_CONTOURS_TO_ARCS, [] { cnContoursToArcs(7); });
}
