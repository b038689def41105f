/*
 * Keeps an ordered list of particle sets and carries out edits, settings and queries on it by
 * index. The per-set calls look their set up through find, so a bad index ends in a sentinel or in
 * no change, while GetSet throws. The active set is stored as a place in the list, so removing or
 * moving a set has to shift that number along with it. Capture zones go by place as well and are
 * flagged whenever places change that way. SetDisplayDirty passes changes on to the display
 * through the sets' dirty bits and one shared flag.
 */
#include "models/modpath/particles/Particles.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "data/tree/TreeServices.h"
#include "data/RefTime.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "wingui/redraw/RedrawRequests.h"

EParticles::EParticles(unsigned char containerKind) : kind(containerKind) {}

EParticles& mpModflowParticles() {
  static EParticles container(kContainerModflow);
  return container;
}

EParticles& mpFemwaterParticles() {
  static EParticles container(kContainerFemwater);
  return container;
}

// Compares the address and not the kind, because a copy of the MODFLOW container has the same kind
// but must not touch the explorer.
bool EParticles::hasTreeItems() const { return this == &mpModflowParticles(); }

// Walks the list to the resolved index. With no active set, -1 resolves to itself and gives null.
// The pointer stays good while other sets are added, moved or erased, since list elements keep
// their address.
EParticleSet* EParticles::find(int index) {
  index = resolve(index);
  if (index < 0 || index >= GetNumSets()) return nullptr;
  return &*std::next(sets.begin(), index);
}

EParticleSet& EParticles::GetSet(int index) {
  index = resolve(index);
  if (index < 0 || index >= GetNumSets()) throw std::out_of_range("Invalid set index");
  return *std::next(sets.begin(), index);
}

int EParticles::GetNumParticles() const {
  int n = 0;
  for (const EParticleSet& s : sets) n += static_cast<int>(s.particles.size());
  return n;
}

int EParticles::GetNumSetParticles(int index) {
  EParticleSet* s = find(index);
  return s ? static_cast<int>(s->particles.size()) : -1;
}

int EParticles::GetNumSelected() const {
  int n = 0;
  for (const EParticleSet& s : sets) n += s.GetNumSelected();
  return n;
}

// Here -1 means no set and is not resolved. Choosing the set that is already active returns at
// once and keeps its selection.
void EParticles::SetActiveSet(int index, bool redraw) {
  if (index == activeSet) return;
  if (EParticleSet* old = find(activeSet)) {
    const bool hadSelection = old->GetNumSelected() > 0;
    // The highlights are taken off while the particles are still marked, then the marks go.
    if (redraw && hadSelection) dpDrawHighlightOnWindow([old] { old->DrawSelected(true); });
    for (EParticle& p : old->particles) p.flags &= static_cast<unsigned char>(~kParticleSelected);
  }
  activeSet = index;
  // The explorer shows the set that is now active in bold.
  if (EParticleSet* now = find(activeSet); now && now->treeItem) ptSetActiveItem(now->treeItem);
}

void EParticles::NewSet(bool makeTreeItem, bool makeActive) {
  // The kind of the container decides the kind of the set, so both program-wide containers can
  // share this method.
  EParticleSet& made = sets.emplace_back(true, kind == kContainerModflow ? kSetModflow : kSetFemwater);
  if (makeTreeItem && hasTreeItems()) mpiInsertSetItem(made);
  if (makeActive) SetActiveSet(GetNumSets() - 1, true);
}

void EParticles::DuplicateSet(int index, bool makeActive) {
  EParticleSet* source = find(index);
  if (!source) return;
  // Adding to the list leaves the source pointer valid, so the source can still be read below for
  // its name and tree item.
  EParticleSet& copy = sets.emplace_back(*source);
  copy.guid = newGuid();
  // The copied handle still names the source's node. It is cleared so that the two sets never
  // share one; a new node is made only if the source has one.
  copy.treeItem = nullptr;
  copy.dirty = kSetDirtyAll;
  copy.name = "Copy of " + source->name;
  if (source->treeItem && hasTreeItems()) mpiInsertSetItem(copy);
  if (makeActive) SetActiveSet(GetNumSets() - 1, true);
}

void EParticles::DeleteSet(int index) {
  // Resolved once at the start, because the index is compared with activeSet after the erase.
  // Deleting with -1 therefore counts as deleting the active set.
  index = resolve(index);
  if (index < 0 || index >= GetNumSets()) return;
  const auto doomed = std::next(sets.begin(), index);
  mpiDropSetItem(*doomed);
  sets.erase(doomed);
  // The capture zones know their sets by place: the deleted set's zone goes, the others are built again.
  mpSetCaptureZoneFlag(false);
  // The explorer marks the active set: the set that was active stays so, and the active set's
  // place goes to the set that takes it (or the new last), marked in its turn.
  if (index < activeSet) {
    // The active set slid down one place: with set 3 active, deleting set 1 leaves it at 2.
    --activeSet;
  } else if (index == activeSet) {
    // The old place now holds another set or none. With -1 here, SetActiveSet neither returns
    // early on an equal index nor clears marks in a set that was not active. Deleting the last of
    // three sets while it is active gives min(2, 1) = 1; deleting the only set gives -1.
    activeSet = -1;
    SetActiveSet(std::min(index, GetNumSets() - 1), true);
  }
}

// Afterwards the set stands at place `to`, counted in the finished order. Moving 1 to 3 in A B C D
// E gives A C D B E; an active set at 2 (C) is then at 1.
void EParticles::MoveSet(int from, int to) {
  from = resolve(from);
  to = resolve(to);
  const int n = GetNumSets();
  if (from == to || from < 0 || from >= n || to < 0 || to >= n) return;
  auto source = std::next(sets.begin(), from);
  // Splicing keeps the set's object, so nothing is copied or destroyed on the way.
  auto target = std::next(sets.begin(), to > from ? to + 1 : to);
  // Splice inserts before the target, hence the to + 1 above for a move towards the end: the set
  // itself still occupies a place in front of it.
  sets.splice(target, sets, source);
  // The active set is a set, not a place: it follows the move as its node in the explorer does.
  if (activeSet == from)
    activeSet = to;
  else if (from < activeSet && activeSet <= to)
    --activeSet;
  else if (to <= activeSet && activeSet < from)
    ++activeSet;
  SetDisplayDirty(true);
  // The capture zones know their sets by place: they are built again in the new order.
  mpSetCaptureZoneFlag(false);
}

void EParticles::SwapSets(int a, int b) {
  a = resolve(a);
  b = resolve(b);
  // With a as the higher place, the first move pushes the set at b up to b + 1, where the second
  // move fetches it. Swapping 1 and 3 in A B C D E gives A D B C E, then A D C B E.
  if (a < b) std::swap(a, b);
  MoveSet(a, b);
  MoveSet(b + 1, a);
}

void EParticles::Clear() {
  // The nodes are dropped while the sets still exist, since the call needs the set.
  for (EParticleSet& s : sets) mpiDropSetItem(s);
  sets.clear();
  activeSet = -1;
}

void EParticles::AddParticle(const EParticle& particle, int index) {
  if (sets.empty()) {
    // The set made on demand records this container as its owner. It becomes active without
    // redrawing, so an index of -1 finds it just below.
    sets.emplace_back(false, kSetNoOwner).owner = this;
    SetActiveSet(0, false);
  }
  EParticleSet* s = find(index);
  if (!s) return;
  s->particles.push_back(particle);
  // A new particle has no path yet, so the set's pathlines no longer count as current.
  s->InvalidatePathlines();
  s->dirty |= kSetDirtyStarts;
}

void EParticles::DeleteAllParticles() {
  for (EParticleSet& s : sets) s.particles.clear();
  mpSetCaptureZoneFlag(false);
  drRequestRedraw(0);
}

void EParticles::DeleteSelected(bool all) {
  if (sets.empty()) return;
  if (all) {
    DeleteAllParticles();
  } else if (EParticleSet* active = find(-1)) {
    active->DeleteSelected();
    // The count runs over all sets, so a selection left in a set other than the active one brings
    // up the warning.
    if (GetNumSelected() > 0) utMessage(MSG_WARNING, "Only selected particles in the active particle set were deleted.");
  }
  SetDisplayDirty(true);
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

// A bad index answers true, unlike the other queries, whose sentinels are -1 or false.
bool EParticles::IsSetVisible(int index) {
  EParticleSet* s = find(index);
  return s ? s->visible : true;
}

int EParticles::GetDirection(int index) {
  EParticleSet* s = find(index);
  return s ? s->direction : -1;
}

// Stores the value alone. The pathlines are not marked out of date here; that takes a call to
// InvalidatePathlines. The same holds for the other setters of tracking settings below.
void EParticles::SetDirection(int value, int index) {
  if (EParticleSet* s = find(index)) s->direction = value;
}

double EParticles::GetStartTime(bool asDate, double refDate, int index) {
  EParticleSet* s = find(index);
  if (!s) return -1.0;
  if (!asDate) return s->startTime;
  EDate date, result;
  date.days = refDate;
  fnAddTimeToDate(date, result, s->startTime, gnGetCurrentUnits(nullptr));
  return result.days;
}

void EParticles::SetStartTime(double value, int index) {
  if (EParticleSet* s = find(index)) s->startTime = value;
}

double EParticles::GetTrackingTimeMode(int index) {
  EParticleSet* s = find(index);
  return s ? s->trackingTimeMode : -1.0;
}

void EParticles::SetTrackingTimeMode(int value, int index) {
  if (EParticleSet* s = find(index)) s->trackingTimeMode = value;
}

double EParticles::GetDuration(int index) {
  EParticleSet* s = find(index);
  return s ? s->duration : -1.0;
}

void EParticles::SetDuration(double value, int index) {
  if (EParticleSet* s = find(index)) s->duration = value;
}

void EParticles::SetDisplayTime(double t, int index) {
  if (EParticleSet* s = find(index)) s->displayTime = t;
}

double EParticles::GetMaxTrackingTime(int index) {
  EParticleSet* s = find(index);
  return s ? s->GetMaxTrackingTime() : -1.0;
}

bool EParticles::HasPathlines() const {
  for (const EParticleSet& s : sets)
    if (s.HasPathlines()) return true;
  return false;
}

bool EParticles::ArePathlinesCurrent(int index) {
  EParticleSet* s = find(index);
  return s ? s->ArePathlinesCurrent() : false;
}

bool EParticles::AllPathlinesCurrent() {
  bool all = true;
  // The call stands to the left of && so that it is made for every set, even after one has
  // answered false. Without sets the answer is true, as it is in NoPathlinesCurrent.
  for (EParticleSet& s : sets) all = s.ArePathlinesCurrent() && all;
  return all;
}

bool EParticles::NoPathlinesCurrent() {
  bool none = true;
  for (EParticleSet& s : sets) none = !s.ArePathlinesCurrent() && none;
  return none;
}

void EParticles::SetPathlinesCurrent(int index) {
  if (EParticleSet* s = find(index)) s->pathlinesCurrent = true;
}

void EParticles::InvalidatePathlines(int index) {
  if (EParticleSet* s = find(index)) s->InvalidatePathlines();
}

int EParticles::InvalidateAllPathlines() {
  for (EParticleSet& s : sets) s.InvalidatePathlines();
  return GetNumSets();
}

void EParticles::DeletePathlines(int index) {
  if (EParticleSet* s = find(index)) s->ClearPaths();
}

void EParticles::ClearParticlePath(int particle, int index) {
  if (EParticleSet* s = find(index)) s->ClearParticlePath(particle);
}

void EParticles::ReserveParticlePath(int particle, int index) {
  if (EParticleSet* s = find(index)) s->ReserveParticlePath(particle);
}

void EParticles::AddParticlePathPoint(int particle, double x, double y, double z, double t, int index) {
  if (EParticleSet* s = find(index)) s->AddParticlePathPoint(particle, x, y, z, t);
}

void EParticles::ShrinkParticlePath(int particle, int index) {
  if (EParticleSet* s = find(index)) s->ShrinkParticlePath(particle);
}

void EParticles::SetParticleEndCell(int particle, int cell, int index) {
  if (EParticleSet* s = find(index)) s->SetParticleEndCell(particle, cell);
}

std::vector<int> EParticles::GetSetIndices(int dir, int shown) {
  std::vector<int> indices;
  int i = 0;
  for (const EParticleSet& s : sets) {
    // The place is counted for sets that do not match too, so the results are usable as set
    // indices: directions 0, 1, 0 with dir 0 and shown -1 give 0 and 2.
    if ((dir == -1 || s.direction == dir) && (shown == -1 || static_cast<int>(s.visible) == shown))
      indices.push_back(i);
    ++i;
  }
  return indices;
}

void EParticles::SetDisplayDirty(bool all) {
  // Passing false clears every rebuild bit, including those AddParticle has just set. The shared
  // flag below is raised in both cases, even without particles.
  if (GetNumParticles() > 0)
    for (EParticleSet& s : sets) s.dirty = all ? kSetDirtyAll : 0;
  gdParticleDisp.particleDataChanged = true;
}
