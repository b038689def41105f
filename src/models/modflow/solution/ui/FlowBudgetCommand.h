#pragma once
// Data > Flow Budget... of the 3D Grid module.

// The flow budget dialog on the 3D grid's current cell-by-cell flow function; nothing without one.
void mfShowFlowBudget();
void mfInstallFlowBudgetCommand();
