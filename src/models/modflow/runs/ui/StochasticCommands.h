#pragma once
// MODFLOW > Stochastic... (37498), the choice of realisations when a stochastic solution is read,
// and the run of a parameter estimation through UCODE.
void mfInstallStochasticCommands();
