#pragma once
// The MODFLOW menu's solver command (37497): the dialog of the solver the "SLVR" slot chooses.
// SIP, PCG2 and SSOR open here; the GMG and LMG choices (3, 4) open the dialogs of the MODFLOW-2000
// global set-up, which hands them in through mfSetMultigridSolverEditor.
#include <functional>

void mfEditSolver();
// The editor for the multigrid solvers, given the solver choice (3 GMG, 4 LMG); none until that
// set-up installs one.
void mfSetMultigridSolverEditor(std::function<void(int)> editor);
