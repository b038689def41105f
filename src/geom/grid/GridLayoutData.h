#pragma once
// The project-tree data that follow the 3D grid's old cell layout and cannot survive a change of
// its slices: material sets, HUF data and solutions.

// Deletes every solution folder under the 3D grid's root with its datasets.
void geiDeleteGridSolutions();
// The material-set folder and, unless kept, the HUF data folder, then the solutions.
void geiDeleteCellLayoutData(bool keepHuf);
