/*
 * Routes the solver command to the dialog of the chosen solver, using an installed callback for
 * the multigrid ones.
 */
#include "models/modflow/solvers/ui/SolverPackageCommand.h"

#include <utility>

#include "models/modflow/solvers/SolverDefaults.h"
#include "models/modflow/solvers/ui/CDlgModflowPCG2Package.h"
#include "models/modflow/solvers/ui/CDlgModflowSIPPackage.h"
#include "models/modflow/solvers/ui/CDlgModflowSSORPackage.h"

namespace {
std::function<void(int)> multigridEditor;
}  // namespace

void mfSetMultigridSolverEditor(std::function<void(int)> editor) { multigridEditor = std::move(editor); }

void mfEditSolver() {
  switch (const int solver = mfSolverChoice()) {
    case 0: mfEditSIPPackage(); break;
    case 1: mfEditPCG2Package(); break;
    case 2: mfEditSSORPackage(); break;
    default:
      // Choice -1 also lands here and does nothing. The first test matters because calling an
      // empty std::function throws.
      if (multigridEditor && solver >= 3) multigridEditor(solver);
      break;
  }
}
