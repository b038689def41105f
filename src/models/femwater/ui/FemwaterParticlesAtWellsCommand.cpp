#include "models/femwater/ui/FemwaterParticlesAtWellsCommand.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/femwater/FemwaterParticlesAtWells.h"
#include "models/modpath/data/ui/CDlgGenParticlesAtWells.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The choices of the last use; the radius is proposed from the wells on the first use only.
struct WellParticleChoices {
  int particlesPerWell = 20;
  int wellType = kExtractionWells;
  double radius = 10.0;
  bool radiusProposed = false;
};

WellParticleChoices& choices() {
  static WellParticleChoices c;
  return c;
}

}  // namespace

void fwGenerateParticlesAtWells() {
  int positive = 0, negative = 0;
  fwCountWellsByRate(positive, negative);
  // The dialog still opens: it shows the counts, and with no chosen well nothing is placed.
  if (positive == 0 && negative == 0) utMessage(MSG_ERROR, "There are no wells.");
  WellParticleChoices& c = choices();
  if (!c.radiusProposed) {
    fwProposeWellParticleRadius(c.radius);
    c.radiusProposed = true;
  }
  CDlgGenParticlesAtWells dialog(c.particlesPerWell, c.wellType, positive, negative, kSearchAllCells, c.radius);
  if (dialog.DoModal() != 1) return;
  c.particlesPerWell = dialog.particlesPerWell;
  c.wellType = dialog.wellType;
  c.radius = dialog.distance;
  fwiGenerateParticlesAtWells(c.particlesPerWell, c.wellType, c.radius);
  mpFemwaterParticles().InvalidatePathlines(-1);
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}
