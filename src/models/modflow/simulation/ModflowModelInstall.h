#pragma once
// Puts the MODFLOW simulation behind the hooks through which the grid and the other modules see
// it: whether it exists and how to delete it, its flow package, its per-cell arrays (IBOUND,
// starting heads and the cell properties by array kind, one value per 3D cell by id - 1), and its
// time steps; grid edits and merges reach its boundary conditions.
void mfInstallModflowModel();
