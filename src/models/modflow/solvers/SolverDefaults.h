#pragma once
// The last values a solver dialog showed become the defaults the next simulation's record starts
// from (and that the settings store keeps).
struct mfsiprec;
struct mfpcg2rec;
struct mfssorrec;

void mfStoreSipDefaults(const mfsiprec& sip);
void mfStorePcg2Defaults(const mfpcg2rec& pcg);
void mfStoreSsorDefaults(const mfssorrec& ssor);

// The solver the basic package's "SLVR" slot chooses: 0 SIP, 1 PCG2, 2 SSOR, 3 GMG, 4 LMG; -1 without
// a simulation.
int mfSolverChoice();
