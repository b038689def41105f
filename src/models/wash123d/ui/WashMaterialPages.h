#pragma once
// The three WASH123D pages of the materials editor: 3D flow, 3D transport and 2D/1D flow, each shown
// while the simulation exists and models its domain.

// Registers the pages with the materials editor.
void wsRegisterMaterialPages();
