// The four display lists of every particle set (pathlines, arrows, starting and ending points), the
// highlights of selected particles and the particle numbers.
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "base/Messages.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modpath/particles/Particles.h"

namespace {

bool gridShown() { return ge3DGrid().visible != 0; }

// One list of a set; the body draws one particle and the list stops for Escape after any of them.
void buildSetList(EParticleSet& set, const char* kind, unsigned char bit, const EDispAtt& att, bool force,
                  bool switchOn, const std::function<void(const EParticle&)>& drawOne) {
  dpListBuild b;
  b.name = set.ListName(kind);
  b.layer = set.ListCaption(kind);
  unsigned word = set.dirty;
  b.needsRebuild = dpTestRebuildFlag(word, bit);
  // An empty set has nothing to stop for: so the lists of a set going away are emptied, Escape held
  // or not, and its destructor never meets the stop.
  b.checkEscape = !set.particles.empty();
  set.dirty = static_cast<unsigned char>(word);
  b.optionOn = att.IsOn() != 0;
  b.objectShown = set.visible && switchOn;
  b.body = [&set, &att, &drawOne] {
    const MfHeadsHeld heads;  // a MODFLOW particle's place asks its cell's head
    dpSetOrthoOverlay(true);
    dpSetDispAtt(att);
    bool stopped = false;
    for (const EParticle& p : set.particles) {
      drawOne(p);
      if ((stopped = utEscapePressed())) break;
    }
    dpSetOrthoOverlay(false);
    return stopped;
  };
  b.markBuilt = [&set, bit] { set.dirty &= static_cast<unsigned char>(~bit); };
  dpBuildList(b, force ? 1 : 0);
}

std::vector<int32_t> zoneArray(const EParticleSet& set) {
  std::vector<int32_t> zones;
  const int option = gdParticleDisp.pathlineColorOption;
  if ((option == 1 || option == 2) && set.owner && set.owner->kind == kContainerModflow) mfGetIboundVector(zones);
  return zones;
}

}  // namespace

std::string EParticleSet::ListName(const char* kind) const {
  int32_t number = 0;
  std::memcpy(&number, &guid.data1, sizeof number);
  char text[64];
  std::snprintf(text, sizeof text, "PSET_%s_%d", kind, number);
  return text;
}

std::string EParticleSet::ListCaption(const char* kind) const { return "PSET_" + name + "_" + kind; }

void EParticleSet::BuildPathList(bool force, const EDispAttLine& att, bool switchOn) {
  const std::vector<int32_t> zones = zoneArray(*this);
  const std::vector<int32_t>* zoneCells = zones.empty() ? nullptr : &zones;
  const double time = displayTime;
  buildSetList(*this, "paths", kSetDirtyPaths, att, force, switchOn,
               [&](const EParticle& p) { p.DrawPath(zoneCells, time); });
}

void EParticleSet::BuildArrowList(bool force, const EDispAttLine& att, bool switchOn, double interval, int length) {
  const double time = displayTime;
  const int dir = direction;
  buildSetList(*this, "arrows", kSetDirtyArrows, att, force, switchOn,
               [&](const EParticle& p) { p.DrawArrows(dir, interval, length, time); });
}

void EParticleSet::BuildStartList(bool force, bool switchOn) {
  const EDispAttSymbol& att = gdParticleDisp.startingLocations;
  buildSetList(*this, "starts", kSetDirtyStarts, att, force, switchOn, [&att](const EParticle& p) {
    const Point3d at = p.GetLocation(false);
    dpDrawAttSymbol(at.x, at.y, at.z, att);
  });
}

void EParticleSet::BuildEndList(bool force, bool switchOn) {
  const EDispAttSymbol& att = gdParticleDisp.endingLocations;
  buildSetList(*this, "ends", kSetDirtyEnds, att, force, switchOn, [&att](const EParticle& p) {
    const Point3d at = p.GetLocation(true);
    dpDrawAttSymbol(at.x, at.y, at.z, att);
  });
}

void EParticleSet::DrawAllLists(bool force) {
  const ptdisprec& opts = gdParticleDisp;
  const bool switchOn = gridShown();
  BuildPathList(force, opts.pathlines, switchOn);
  BuildArrowList(force, opts.directionArrows, switchOn, opts.arrowTimeInterval, opts.arrowLength);
  BuildStartList(force, switchOn);
  BuildEndList(force, switchOn);
}

void EParticleSet::DrawSelected(bool exclusive) const {
  const MfHeadsHeld heads;
  for (const EParticle& p : particles)
    if (p.IsSelected()) p.DrawHighlight(exclusive, owner ? owner->GetDirection(-1) : direction);
}

void EParticleSet::DrawIdLabels() const {
  const EDispAttFontKVX& att = gdParticleDisp.startingLocationIndices;
  const MfHeadsHeld heads;
  dpSetColor(att.GetColor());
  for (const EParticle& p : particles) {
    Point3d at = p.GetLocation(false);
    if (p.numPoints > 0) {
      const mpPathPoint& middle = p.Path()[p.numPoints / 2];
      at = {middle.x, middle.y, middle.z};
    }
    dpDrawTextRotated(std::to_string(p.id), at, nullptr, nullptr, att.font, 0, 0);
  }
}

void EParticles::Draw(bool force) {
  for (EParticleSet& s : sets) s.DrawAllLists(force);
}

void EParticles::DrawSelected(bool exclusive) {
  // A pick selects among every visible set, not only the active one: each shows its own selection.
  for (const EParticleSet& s : sets)
    if (s.visible) s.DrawSelected(exclusive);
}

void EParticles::DrawIdLabels() {
  if (EParticleSet* s = find(-1)) s->DrawIdLabels();
}
