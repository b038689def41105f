#pragma once
// The commands of grid editing and of the grid frame: New Grid Frame, its Properties and Fit to
// Active Coverage, Map -> 2D/3D Grid, Merge Cells, Redistribute Layers, Cell Properties, and the
// interface tools with the node-drag write-back.
void fdiInstallGridEditCommands();
// Feature Objects > New Grid Frame: a new frame (after its question when one is there) marks the
// project changed.
void gdNewGridFrame();
