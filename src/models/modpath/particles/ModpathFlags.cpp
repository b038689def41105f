/*
 * Keeps the two flags in file-local variables; setting the capture-zone flag to either value also
 * marks the zones' boundary and fill for redrawing.
 */
#include "models/modpath/particles/ModpathFlags.h"

#include "geom/grid/GridDisplayOptions.h"

namespace {

bool running = false;
bool captureZonesBuilt = false;

}  // namespace

bool mpIsRunning() { return running; }
void mpSetRunning(bool on) { running = on; }

bool mpSetCaptureZoneFlag(bool built) {
  captureZonesBuilt = built;
  gdParticleDisp.captureZoneBoundary.SetDirty(1);
  gdParticleDisp.captureZoneFill.SetDirty(1);
  return true;
}

bool mpCaptureZonesBuilt() { return captureZonesBuilt; }
