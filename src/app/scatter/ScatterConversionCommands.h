#pragma once
// The commands that make scatter sets from other objects and TINs from scatter sets: "New Scatter
// Point Set" (2D and 3D), "TIN -> 2D Scatter Points", "Grid -> 2D/3D Scatter Points", "Mesh -> 2D/3D
// Scatter Points", "Scatter Points -> TIN" and the GIS point layers' "Convert To 2D Scatter Points".

enum ScatterConversionCommandId {
  CMD_SCAT2D_NEW_SET = 37847, CMD_SCAT3D_NEW_SET = 38213, CMD_TIN_TO_2D_SCATTER = 37949, CMD_SCATTER_TO_TIN = 37186,
  CMD_GRID_TO_2D_SCATTER = 37145, CMD_MAP_TO_2D_SCATTER = 37405, CMD_GRID_TO_3D_SCATTER = 37206,
  CMD_MESH_TO_2D_SCATTER = 37894, CMD_MESH_TO_3D_SCATTER = 37463, CMD_GIS_POINTS_TO_2D_SCATTER = 38560,
};

// Every TIN the TIN commands act on becomes a 2D set named after it; without a TIN a warning.
void scTINTo2DScatterPoints();
// The sets become TINs; then, asked, the converted sets (from the explorer: its selected ones; else
// the active set) are deleted.
void scScatterPointsToTinCommand(bool fromTree);
// The one selected GIS point layer becomes a 2D set (a shapefile layer through its shapefile, a map
// layer through the map); once one is made the view is redrawn and fitted to all data. Nothing for
// no selection, several selected nodes or another kind of node.
void scConvertTo2DScatterPoints();

void scInstallScatterConversionCommands();
