#pragma once
// The coverage's Map To > Visible 3D Mesh Elements (38432), Visible 2D Mesh Elements (38641) and 2D
// Mesh Elevations (38433) in the explorer.
void fmInstallCoverageMapToCommands();
