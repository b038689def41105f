#pragma once
// The solver command's MODFLOW-2000 branches: the GMG and LMG dialogs handed to the solver command.
void mfInstallMultigridSolverEditors();
