#pragma once
// Run MODFLOW and the launcher's MODFLOW side: the run input (the super file, the stochastic flag,
// the run method and whether PEST or UCODE estimates), the run dialogs it opens, and the command.
void mfInstallRunModflow();
