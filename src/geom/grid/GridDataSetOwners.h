#pragma once
// The 2D and 3D grids as dataset owners: the dataset code (import, dataset files, calculator) finds
// the grid's datasets, its cell and node counts and which node values are active through them.
void geInstallGridDataSetOwners();
