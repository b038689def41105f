#include <optional>

#include "core/project/ProjectState.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

const EParticleSet* withGuid(const EParticles& container, const Guid& guid) {
  for (const EParticleSet& s : container.sets)
    if (s.guid == guid) return &s;
  return nullptr;
}

}  // namespace

EParticles EParticles::EditingCopy() const {
  EParticles copy(*this);
  for (EParticleSet& s : copy.sets) {
    s.treeItem = nullptr;
    s.ownsLists = false;
  }
  return copy;
}

bool EParticles::ApplyEditedSets(EParticles& edited, int activeRow) {
  const EParticleSet* wasActive = find(-1);
  const std::optional<Guid> activeGuid = wasActive ? std::optional<Guid>(wasActive->guid) : std::nullopt;
  bool redraw = false;
  for (EParticleSet& copy : edited.sets) {
    const EParticleSet* original = withGuid(*this, copy.guid);
    if (!original) continue;  // new or copied in the dialog: kept as it is
    if (original->visible != copy.visible) redraw = true;
    if (!copy.IsEqual(*original)) copy.InvalidatePathlines();
    if (copy.particles.empty()) copy.pathlinesCurrent = true;
  }
  for (EParticleSet& s : sets) {
    // A set kept in the dialog hands its lists to its edited counterpart; one deleted there empties them.
    s.ownsLists = !withGuid(edited, s.guid);
    if (s.ownsLists && s.visible && !s.particles.empty()) redraw = true;
  }
  sets = std::move(edited.sets);
  for (EParticleSet& s : sets) {
    s.owner = this;
    s.ownsLists = true;
  }
  // The set that was active is found again where the dialog put it, so that making another set
  // active takes its selection off as the explorer does.
  activeSet = -1;
  int index = 0;
  for (const EParticleSet& s : sets) {
    if (activeGuid && s.guid == *activeGuid) activeSet = index;
    ++index;
  }
  SetActiveSet(activeRow < GetNumSets() ? activeRow : GetNumSets() - 1, true);
  const bool changed = redraw || !AllPathlinesCurrent();
  if (changed) {
    if (kind == kContainerModflow) mpSetCaptureZoneFlag(false);
    SetDisplayDirty(true);
    setProjectModifiedFlags(1, 1);
    drRequestRedraw(0);
  }
  RebuildTreeItems(kind == kContainerModflow);
  return changed;
}
