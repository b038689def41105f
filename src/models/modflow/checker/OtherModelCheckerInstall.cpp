#include "models/modflow/checker/OtherModelCheckers.h"

void mcInstallOtherModelCheckers() {
  // FEMWATER's run is its own module's, installed before or after this.
  mcSetCheckCallbacks(2, {mcGetCheckCallbacks(2).run, fwBuildFemwaterCheck, fwSelectFemwaterCheckObjects});
  mcSetCheckCallbacks(3, {mpRunModpathCheck, mpBuildModpathCheck, mpSelectModpathCheckObjects});
  mcSetCheckCallbacks(4, {nullptr, mtBuildMt3dCheck, mtSelectMt3dCheckObjects});
  mcSetCheckCallbacks(5, {nullptr, cmBuildMeshQualityCheck, cmSelectMeshQualityCheckObjects});
  mcSetCheckCallbacks(6, {nullptr, spBuildSeep2DCheck, spSelectSeep2DCheckObjects});
}
