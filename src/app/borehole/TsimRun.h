#pragma once
// T-PROGS > Run TSIM...: the TSIM options, GAMEAS when the vertical chain is fitted to measured
// lags, the conditioning data from the boreholes, MCMOD with TSIM chained to it, and the realizations
// read onto the 3D grid. The run folder is emptied of the programs' files afterwards, unless the run
// stopped before any program ran.
void tpRunTsim();
