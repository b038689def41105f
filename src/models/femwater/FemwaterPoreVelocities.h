#pragma once
// The pore velocities at the 3D mesh nodes that the FEMWATER pathlines follow: the Darcy velocity of
// the solution's current step divided by the effective porosity (the mean ratio of the elements
// around the node) times the moisture content of that step.
#include <array>
#include <vector>

// Entry id - 1 for each node id of the 3D mesh up to the last; (vx, vy, vz).
std::vector<std::array<float, 3>>& fwPoreVelocities();
// Fills fwPoreVelocities from the velocity and moisture datasets of the FEMWATER solution that holds
// the 3D mesh's active dataset; false after a warning when a dataset or its values are missing, or
// every moisture content or every effective porosity ratio is 0.
bool fwComputePoreVelocities();
