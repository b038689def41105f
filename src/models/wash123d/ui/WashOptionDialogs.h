#pragma once
// The WASH123D menu's option dialogs: each entry point does nothing without a simulation.
#include "models/wash123d/ui/CDlgFluidProperties.h"
#include "models/wash123d/ui/CDlgGlobalOptions.h"
#include "models/wash123d/ui/CDlgInitConds.h"
#include "models/wash123d/ui/CDlgIterParams.h"
#include "models/wash123d/ui/CDlgMassTracking.h"
#include "models/wash123d/ui/CDlgObservationCovs.h"
#include "models/wash123d/ui/CDlgOutputControl.h"
#include "models/wash123d/ui/CDlgSolvOpts.h"
#include "models/wash123d/ui/CDlgTimeControl.h"
#include "models/wash123d/ui/CDlgWsChemicals.h"

// Binds the option commands of the WASH123D menu to their dialogs.
void wsInstallOptionDialogCommands();
