#pragma once
// The T-PROGS windows in the running program: the step dialogs of the wizard, and the run dialog
// that the model launcher opens for GAMEAS, MCMOD and TSIM in the simulation's run folder.
#include "geom/borehole/tprogs/TprogsWizard.h"

tpStepDialogs tpGetStepDialogs();
void tpInstallRunDialog();
