#pragma once
// The SEEP2D check of the model checker (model 6): the records of the analysis options, the mesh's
// bandwidth and numbering, the materials of neighbouring elements, the boundary conditions and the
// heads below their nodes, in that order. The checker's build turns them into its lines.
#include "models/modflow/checker/CheckRecords.h"

enum { SEEP_CHECK_MODEL = 6 };

// Empties and refills the records; the number made. Without a 2D mesh none. With suppressWarnings no
// warning records and no " No warnings detected." lines of the first four sections.
int spRunSeep2DCheck(mcErrorList& records, mcCheckOptions options);

// The checker's run, build and select for the SEEP2D model.
void spInstallSeep2DCheck();
