/*
 * Turns MODAEM's trace file into forward and backward particle paths and draws them with the
 * MODAEM line attributes. Both sets are created on first use and shared from then on; reading and
 * clearing mark them dirty, which tells the drawing to rebuild. Reading adds to the paths already
 * held, so Clear has to come first when old ones should go.
 */
#include "models/modaem/AemParticleSets.h"

#include <string>
#include <vector>

#include "base/io/CardBlockReader.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemGlobal.h"

namespace {

constexpr int kBackward = -1;

// The first token, lower-cased; empty for a blank line.
std::string firstToken(std::string& line) {
  std::string token;
  // With throwing off, a line without a token is reported by the return value. The previous mode
  // is put back because the trace reader relies on exceptions for its numbers.
  const int previous = ioSetThrowMode(0);
  const bool found = ioReadToken(line, token);
  ioSetThrowMode(previous);
  return found ? utLowerCase(token) : std::string();
}

// x, y, z, time and the unused fifth real of a trace line; throws on a token error.
mpPathPoint readPoint(std::string& line) {
  mpPathPoint p;
  double unused = 0.0;
  ioReadDouble(line, p.x);
  ioReadDouble(line, p.y);
  ioReadDouble(line, p.z);
  // The fifth real has to be read although it is not kept: on a "start" line the direction comes
  // after it.
  ioReadDouble(line, p.t);
  ioReadDouble(line, unused);
  p.x += aemModelOffset.x;
  p.y += aemModelOffset.y;
  return p;
}

EParticle& newPath(EParticleSet& set, const mpPathPoint& start) {
  set.particles.emplace_back(start.x, start.y, start.z, -1, -1, -1, 0);
  set.dirty = kSetDirtyAll;
  return set.particles.back();
}

}  // namespace

EParticleSetAem::EParticleSetAem() : EParticleSet(true, kSetNoOwner) {}

EParticleSetAem::~EParticleSetAem() = default;

void EParticleSetAem::DrawPathsAndArrows(bool force) {
  EDispAttLine& paths = aemPathlineAtt();
  EDispAttLine& arrows = aemArrowAtt();
  displayTime = aemDisplayTime(kAemMaxTrackingTime);
  // Both lists are marked before either is built, so a change to the arrows alone also rebuilds
  // the pathlines.
  if (paths.IsDirty() || arrows.IsDirty()) dirty = kSetDirtyAll;
  BuildPathList(force, paths, true);
  BuildArrowList(force, arrows, true, aemDisplayTime(kAemArrowInterval), aemDisplayCount(kAemArrowLength));
}

AemParticleSetPair& aemParticleSets() {
  static AemParticleSetPair sets = [] {
    AemParticleSetPair pair;
    pair.forward.SetName("Aem forward particles");
    pair.forward.direction = 0;
    pair.backward.SetName("Aem backward particles");
    pair.backward.direction = 1;
    return pair;
  }();
  return sets;
}

void AemParticleSetPair::Clear() {
  for (EParticleSetAem* set : {&forward, &backward}) {
    set->particles.clear();
    set->dirty = kSetDirtyAll;
  }
}

void AemParticleSetPair::ReadTraces(std::FILE* file) {
  aemPathlineAtt().SetOn(1);
  // Turns bad numbers into exceptions, which end the reading; paths and points added before the
  // error stay in the sets.
  const ioThrowModeScope throwing;
  try {
    EParticle* path = nullptr;
    for (std::string line; ioReadLine(line, file);) {
      const std::string first = firstToken(line);
      if (first == "start") {
        const mpPathPoint p = readPoint(line);
        long direction = 0;
        ioReadLong(line, direction);
        // "start 10 20 5 0 0 -1" opens a backward path at (10, 20, 5) plus the offset. The start
        // point is also the first path point. The pointer is replaced here at each start, so it is
        // not used after a later particle joins the set.
        path = &newPath(direction == kBackward ? backward : forward, p);
        path->AddPathPoint(p.x, p.y, p.z, p.t);
        continue;
      }
      // Lines before the first "start" or between an "end" and the next "start" are skipped.
      if (!path) continue;
      // A point line begins with its first number; put it back in front of the rest.
      if (first != "end") line = first + " " + line;
      // An "end" line carries a point of its own, which is added before the path is closed.
      const mpPathPoint p = readPoint(line);
      path->AddPathPoint(p.x, p.y, p.z, p.t);
      if (first == "end") {
        path->ShrinkPath();
        path = nullptr;
      }
    }
  } catch (const ioexception&) {
  }
}
