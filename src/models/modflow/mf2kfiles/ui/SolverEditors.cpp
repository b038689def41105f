/*
 * Registers a callback that opens the GMG dialog for solver 3 and the LMG dialog for solver 4,
 * ignoring other numbers.
 */
#include "models/modflow/mf2kfiles/ui/SolverEditors.h"

#include "models/modflow/mf2kfiles/ui/CDlgMF2KGMGSolver.h"
#include "models/modflow/mf2kfiles/ui/CDlgMF2KLMGSolver.h"
#include "models/modflow/solvers/ui/SolverPackageCommand.h"

void mfInstallMultigridSolverEditors() {
  mfSetMultigridSolverEditor([](int solver) {
    if (solver == 3) mfEditGMG();
    if (solver == 4) mfEditLMG();
  });
}
