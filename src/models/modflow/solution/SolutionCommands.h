#pragma once
// MODFLOW > Read Solution... and the CCF node's Generate Vectors, and the 3D grid's CCF store behind
// the explorer's CCF nodes.
void mfInstallSolutionCommands();
