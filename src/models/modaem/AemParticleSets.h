#pragma once
// The particles MODAEM traced forward and backward from wells and particle points, held in two
// particle sets for the whole program and drawn with the MODAEM display items.
#include <cstdio>

#include "models/modpath/particles/ParticleSet.h"

class EParticleSetAem : public EParticleSet {
 public:
  EParticleSetAem();
  ~EParticleSetAem() override;
  // The pathline and arrow lists, with the MODAEM display items and no display switch; a changed
  // pathline or arrow item rebuilds both.
  void DrawPathsAndArrows(bool force);
};

struct AemParticleSetPair {
  EParticleSetAem forward;   // "Aem forward particles", direction 0
  EParticleSetAem backward;  // "Aem backward particles", direction 1
  // Switches the pathline attribute on, then adds one path per "start" line of the trace file
  // ("modaem.tr0"): a direction of -1 to the backward set, any other to the forward set; the points
  // (x, y, z, time) with the model offset added, up to the "end" line. A token error ends the file.
  void ReadTraces(std::FILE* file);
  void Clear();
};

AemParticleSetPair& aemParticleSets();
