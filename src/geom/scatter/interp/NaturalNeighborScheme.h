#pragma once
// Natural-neighbour interpolation joins the engine's dispatch (method 3 in 2D, 1 in 3D).
void inInstallNaturalNeighborScheme();
