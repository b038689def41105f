#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/modflow/checker/TransportCheckRun.h"

void mcInstallOtherModelCheckers() {
  // FEMWATER's run is its own module's, installed before or after this.
  mcSetCheckCallbacks(2, {mcGetCheckCallbacks(2).run, fwBuildFemwaterCheck, fwSelectFemwaterCheckObjects});
  mcSetCheckCallbacks(3, {mpRunModpathCheck, mpBuildModpathCheck, mpSelectModpathCheckObjects});
  mcSetCheckCallbacks(4, {mtRunMt3dCheck, mtBuildMt3dCheck, mtSelectMt3dCheckObjects});
  mcSetCheckCallbacks(5, {cmRunMeshQualityCheck, cmBuildMeshQualityCheck, cmSelectMeshQualityCheckObjects});
  // The SEEP2D interface installs its run; it may have done so already.
  mcSetCheckCallbacks(6, {mcGetCheckCallbacks(6).run, spBuildSeep2DCheck, spSelectSeep2DCheckObjects});
}
