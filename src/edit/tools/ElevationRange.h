#pragma once
// The elevation range of the object the current module's tools edit, kept right after a tool or
// command moved its nodes or vertices.

// Rescans the current step of the object's elevation dataset (the second active dataset of its
// scalar list) and stores its minimum and maximum; objects without one are left alone. The active
// TIN, the meshes and the grids have elevations; the other modules have none.
void fnUpdateElevationRange();
