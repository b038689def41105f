/*
 * Copies the settings of a solver package field by field into the shared defaults record, and
 * reads the chosen solver from the basic package.
 */
#include "models/modflow/solvers/SolverDefaults.h"

#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"

void mfStoreSipDefaults(const mfsiprec& s) {
  // Bound by reference, so the assignments change the shared record itself and not a copy.
  mfdefaults& d = mfDefaults();
  d.sipMaxIterations = s.mxiter;
  d.sipNumParameters = s.nparm;
  d.sipAcceleration = s.accl;
  d.sipHeadChange = s.hclose;
  d.sipSeedSwitch = s.ipcalc;
  d.sipSeed = s.wseed;
  d.sipPrintInterval = s.iprsip;
}

void mfStorePcg2Defaults(const mfpcg2rec& p) {
  mfdefaults& d = mfDefaults();
  d.pcgOuterIterations = p.mxiter;
  d.pcgInnerIterations = p.iter1;
  d.pcgPreconditioning = p.npcond;
  d.pcgHeadChange = p.hclose;
  d.pcgResidual = p.rclose;
  d.pcgRelaxation = p.relax;
  d.pcgEigenvalueOption = p.nbpol;
  d.pcgPrintInterval = p.iprpcg;
  d.pcgPrintControls = p.mutpcg;
  d.pcgSameDecomposition = p.sameDecomposition;
}

void mfStoreSsorDefaults(const mfssorrec& s) {
  mfdefaults& d = mfDefaults();
  d.ssorMaxIterations = s.mxiter;
  d.ssorAcceleration = s.accl;
  d.ssorHeadChange = s.hclose;
  d.ssorPrintInterval = s.iprsor;
}

int mfSolverChoice() {
  const mfbasicrec* basic = mfPackages().basic.get();
  // The solver is kept in the slvr slot of the iunit array; -1 means there is no basic package to
  // ask.
  return basic ? basic->iunit[mfIunitSlots().slvr] : -1;
}
