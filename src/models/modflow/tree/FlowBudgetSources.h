#pragma once
// The flow plots' view of the 3D grid's current cell-by-cell flow record, its selected cells and
// the simulation's zone-budget ids.
void mfInstallFlowBudgetSources();
