#pragma once
// FEMWATER's two pages of the materials editor, shown while a FEMWATER simulation or a FEMWATER
// conceptual model exists: "FEMWATER Flow" (conductivities, compressibility, the unsaturated-flow
// curves) and "FEMWATER Transport".
void fwRegisterMaterialPages();
