#include "map/edit/ui/ConversionCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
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

bool gridExists(const gridrec& grid) { return !grid.cells.empty(); }

}  // namespace

void feInstallConversionCommands() {
  cmSetCommandHandler(CMD_VERTEX_STRINGS_TO_ARCS, tnVertexStringsToArcs);
  cmSetCommandHandler(CMD_TIN_CONTOURS_TO_ARCS, [] { cnContoursToArcs(0); });
  cmSetCommandHandler(CMD_MESH_CONTOURS_TO_ARCS, [] { cnContoursToArcs(3); });
  cmSetCommandHandler(CMD_2D_GRID_CONTOURS_TO_ARCS, [] { cnContoursToArcs(4); });
  cmSetCommandHandler(CMD_3D_GRID_LAYER_CONTOURS_TO_ARCS, [] { cnContoursToArcs(7); });
  // The TIN menu's own two are enabled by the TIN menu's state.
  cmSetEnableRule(CMD_MESH_CONTOURS_TO_ARCS,
                  [] { return me2DMesh().nodes.numNodes > 0 && mdGet2DMeshDispOpts().contours.IsOn(); });
  cmSetEnableRule(CMD_2D_GRID_CONTOURS_TO_ARCS,
                  [] { return gridExists(ge2DGrid()) && gd2DGridDisp.displayContours.IsOn(); });
  // Ortho mode is where a grid of several layers shows the layer whose contours it converts, so the
  // command stays open there; outside it the conversion itself says so.
  cmSetEnableRule(CMD_3D_GRID_LAYER_CONTOURS_TO_ARCS,
                  [] { return gridExists(ge3DGrid()) && gd3DGridDisp.gridContours.IsOn(); });
}
