/*
 * Keeps the state of one particle set consistent while its particles, paths and selection change.
 * Changes do not redraw anything directly; several of them leave dirty bits or the shared
 * particleDataChanged mark for the drawing code to act on. Paths are filled in from outside
 * through calls that take a particle index, and an index out of range is ignored without any
 * report.
 */
#include "models/modpath/particles/ParticleSet.h"

#include <algorithm>
#include <limits>

#include "geom/grid/GridDisplayOptions.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "models/modpath/particles/Particles.h"

// Each new set gets a GUID of its own. For a kind other than the two containers the owner stays
// null, and whoever stores the set fills it in, as ReadHdf5 does.
EParticleSet::EParticleSet(bool current, int kind)
    : pathlinesCurrent(current),
      guid(newGuid()),
      owner(kind == kSetModflow ? &mpModflowParticles() : kind == kSetFemwater ? &mpFemwaterParticles() : nullptr) {}

EParticleSet::~EParticleSet() {
  // Copies share the pointer; only the set the node stands for lets go of it.
  if (treeItem && treeItem->Set() == this) treeItem->ClearSet();
  particles.clear();
  if (ownsLists) DrawAllLists(true);
  gdParticleDisp.particleDataChanged = true;
}

void EParticleSet::SetName(const std::string& text) { name = text; }

int EParticleSet::GetNumSelected() const {
  return static_cast<int>(std::count_if(particles.begin(), particles.end(), [](const EParticle& p) {
    return p.IsSelected();
  }));
}

void EParticleSet::ClearPaths() {
  for (EParticle& p : particles) p.ClearPath();
}

void EParticleSet::InvalidatePathlines() {
  pathlinesCurrent = false;
  ClearPaths();
  // The arrows and ending points sit on the paths that go: with no run to follow they must go too.
  dirty |= kSetDirtyPaths | kSetDirtyArrows | kSetDirtyEnds;
}

bool EParticleSet::ArePathlinesCurrent() {
  // An empty set has no pathlines to compute, so it is marked current here, which is why the
  // method cannot be const.
  if (particles.empty()) pathlinesCurrent = true;
  return pathlinesCurrent;
}

double EParticleSet::GetMaxTrackingTime() const {
  // An empty set returns this lowest value and not zero, so the result can still be fused into a
  // larger maximum.
  double largest = -std::numeric_limits<double>::max();
  for (const EParticle& p : particles) largest = std::max(largest, p.GetTrackingTime());
  return largest;
}

bool EParticleSet::HasPathlines() const {
  return std::any_of(particles.begin(), particles.end(), [](const EParticle& p) { return p.GetTrackingTime() > 0; });
}

void EParticleSet::DeleteSelected() {
  // Erasing moves the later particles down, so indices and pointers into the vector taken before
  // this call no longer hold.
  std::erase_if(particles, [](const EParticle& p) { return p.IsSelected(); });
  dirty = kSetDirtyAll;
  gdParticleDisp.particleDataChanged = true;
  mpSetCaptureZoneFlag(false);
}

void EParticleSet::DeleteAllParticles() {
  particles.clear();
  mpSetCaptureZoneFlag(false);
}

void EParticleSet::ClearParticlePath(int i) {
  if (validParticle(i)) particles[static_cast<size_t>(i)].ClearPath();
}

void EParticleSet::ReserveParticlePath(int i) {
  if (validParticle(i)) particles[static_cast<size_t>(i)].ReservePath(kParticlePathReserve);
}

void EParticleSet::ShrinkParticlePath(int i) {
  if (validParticle(i)) particles[static_cast<size_t>(i)].ShrinkPath();
}

void EParticleSet::AddParticlePathPoint(int i, double x, double y, double z, double t) {
  if (validParticle(i)) particles[static_cast<size_t>(i)].AddPathPoint(x, y, z, t);
}

void EParticleSet::SetParticleEndCell(int i, int cell) {
  if (validParticle(i)) particles[static_cast<size_t>(i)].endCell = cell;
}

// Particles are compared in order, so the same ones in another sequence make the sets unequal. The
// GUID, owner, visibility and dirty bits take no part.
bool EParticleSet::IsEqual(const EParticleSet& o) const {
  return name == o.name && direction == o.direction && startTime == o.startTime &&
         trackingTimeMode == o.trackingTimeMode && duration == o.duration && particles == o.particles &&
         pathlinesCurrent == o.pathlinesCurrent;
}
