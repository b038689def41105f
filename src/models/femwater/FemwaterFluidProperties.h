#pragma once
// FEMWATER > Fluid Properties...: the density, viscosity and compressibility of water, gravity from
// the units (shown, never edited) and the coefficients A1 to A8, in the Properties sheet. On OK the
// simulation is marked changed; false on Cancel, when nothing changes.
bool fwEditFluidProperties();
