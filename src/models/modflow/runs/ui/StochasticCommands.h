#pragma once
// MODFLOW > Stochastic... (37498) and the choice of realisations when a stochastic solution is read.
void mfInstallStochasticCommands();
