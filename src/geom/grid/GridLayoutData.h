#pragma once
// The project-tree data that follow the 3D grid's old cell layout and cannot survive a change of
// its slices: material sets, HUF data and solutions.

// Deletes every solution folder under the 3D grid's root with its datasets.
void geiDeleteGridSolutions();
// Applies the default material set, then deletes the material-set folder with all its sets and
// simulation folders.
void mlDeleteGridMaterialSets();
// The material sets, what the models drop with the old layout (the HUF data folder unless kept),
// then the solutions.
void geiDeleteCellLayoutData(bool keepHuf);
