#pragma once
// MODFLOW > Stochastic... (37498), the choice of realisations when a stochastic solution is read,
// and the run dialogs of parameter estimation and of stochastic and stochastic inverse runs.
void mfInstallStochasticCommands();
