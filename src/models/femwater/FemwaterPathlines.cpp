/*
 * Adds particles at selected elements or boundary faces and brings pathlines up to date before
 * drawing. Adding and requesting only invalidate pathlines and ask for a redraw; the tracking
 * itself waits for fwUpdatePathlines, which is installed as a callback. The dirty flag in the
 * FEMWATER record carries an explicit request to it when automatic update is off.
 */
#include "models/femwater/FemwaterPathlines.h"

#include "core/project/ProjectState.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterPoreVelocities.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterTrackingCallbacks.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/particles/ParticleSet.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

void particlesAdded() {
  mpFemwaterParticles().InvalidatePathlines(-1);
  setProjectModifiedFlags(PM_MODPATH, 1);
  drRequestRedraw(0);
}

}  // namespace

void fwSetPathlinesDirty(bool dirty) { fwRecord().pathlinesDirty = dirty; }

bool fwGetPathlinesDirty() { return fwRecord().pathlinesDirty; }

void fwRequestPathlineUpdate() {
  mpFemwaterParticles().InvalidateAllPathlines();
  fwSetPathlinesDirty(true);
  drRequestRedraw(0);
}

void fwGenerateParticlesAtElements() {
  EParticles& particles = mpFemwaterParticles();
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) {
    if (!(e->flags & ELEMENT_SELECTED)) continue;
    // Has to come first, since the particle's position is read from the stored centroid.
    elComputeCentroid(e);
    particles.AddParticle(EParticle(e->centroid.x, e->centroid.y, e->centroid.z, e->id, -1, -1, 0), -1);
  }
  particlesAdded();
}

void fwGenerateParticlesAtFaces() {
  EParticles& particles = mpFemwaterParticles();
  for (const bdfacerec* f = me3DMesh().boundaryFaces; f; f = f->next) {
    if (!(f->flags & BD_SELECTED) || !f->element) continue;
    const Point3d c = mdGetFaceCentroid(f->element, f->face);
    particles.AddParticle(EParticle(c.x, c.y, c.z, f->element->id, f->face, -1, 0), -1);
  }
  particlesAdded();
}

void fwUpdatePathlines(bool& stop) {
  EParticles& particles = mpFemwaterParticles();
  if (particles.AllPathlinesCurrent() || (!gdParticleDisp.autoUpdate && !fwGetPathlinesDirty())) return;
  fwBuildTrackingArrays();
  // A failure skips the tracking but not the cleanup below, which also drops the request, so with
  // automatic update off the warning is not repeated at each redraw.
  if (!fwComputePoreVelocities()) stop = true;
  int index = 0;
  for (EParticleSet& set : particles.sets) {
    if (stop) break;
    if (!set.particles.empty() && !set.ArePathlinesCurrent() && set.visible) particles.ComputePathlines(stop, index);
    // Skipped sets count too, because the index is the set's position in the list: with the first
    // set hidden, the second is still 1.
    ++index;
  }
  fwPoreVelocities() = {};
  fwFreeTrackingArrays();
  fwSetPathlinesDirty(false);
}

void fwInstallPathlines() {
  mpSetTrackingCallbacks(fwTrackingCallbacks());
  mpSetFemwaterPathlineUpdate(fwUpdatePathlines);
}
