#pragma once
// The particle sets of the 3D grid (MODPATH) and of the 3D mesh as a film loop reads them: which sets
// grow over time and the times of their pathlines. The particle-tracking modules hand theirs in; a
// module that handed none in has no particle sets.
#include <vector>

class EParticles {
 public:
  virtual ~EParticles() = default;
  // Some set has a pathline whose last time exceeds its first.
  virtual bool HasTimedPathlines() const = 0;
  // Indices of the forward-tracking sets that can be animated.
  virtual std::vector<int> GetAnimatedSets() const = 0;
  // -1 for a bad index.
  virtual double GetStartTime(int set) const = 0;
  virtual double GetDuration(int set) const = 0;
  // Pathlines of the set are drawn up to the time; -9999999 shows them whole.
  virtual void SetDisplayTime(double time, int set) = 0;
};

// The container of the 3D grid or 3D mesh module (null forgets it); not owned.
void flSetParticleSets(int module, EParticles* sets);
// Null for any other module and for one that handed none in.
EParticles* flGetParticleSets(int module);
