#pragma once
// A named set of particles with the tracking settings they share (direction, start time, tracking
// time), the currency of its pathlines and the rebuild bits of its four display lists.
#include <string>
#include <vector>

#include "models/modpath/particles/Particle.h"
#include "models/modpath/particles/ParticleTracker.h"
#include "platform/Guid.h"

class EParticles;
class ETreeItemPartSet;
class EDispAttLine;
class coveragerec;

// Display-list rebuild bits of a set.
enum : unsigned char {
  kSetDirtyPaths = 1,
  kSetDirtyArrows = 2,
  kSetDirtyStarts = 4,
  kSetDirtyEnds = 8,
  kSetDirtyAll = 15,
};
// The display time that draws whole pathlines.
inline constexpr double kWholePathlines = -9999999.0;
// Set kinds: the container a set belongs to.
enum : int { kSetFemwater = 0, kSetModflow = 1, kSetNoOwner = -1 };

class EParticleSet {
 public:
  EParticleSet(bool pathlinesCurrent, int kind);
  EParticleSet(const EParticleSet&) = default;
  EParticleSet& operator=(const EParticleSet&) = default;
  // Empties the set and rebuilds its lists, now empty, so that nothing of it stays drawn (a copy
  // made for editing leaves them alone).
  virtual ~EParticleSet();

  const std::string& GetName() const { return name; }
  void SetName(const std::string& text);
  int GetNumSelected() const;
  void ClearPaths();
  void InvalidatePathlines();
  // A set without particles counts as current.
  bool ArePathlinesCurrent();
  // -DBL_MAX without particles.
  double GetMaxTrackingTime() const;
  bool HasPathlines() const;
  void DeleteSelected();
  void DeleteAllParticles();
  // Tracks every particle in order with the installed mesh callbacks, while abort stays false (Escape
  // sets it). The run's failures are shown once at the end; without any the set becomes current.
  void ComputePathlines(bool& abort);
  // Per-particle path operations; an index outside the array does nothing.
  void ClearParticlePath(int particle);
  void ReserveParticlePath(int particle);
  void ShrinkParticlePath(int particle);
  void AddParticlePathPoint(int particle, double x, double y, double z, double t);
  void SetParticleEndCell(int particle, int cell);
  // Settings, particles and currency; == adds the visibility.
  bool IsEqual(const EParticleSet& other) const;
  bool operator==(const EParticleSet& other) const { return IsEqual(other) && visible == other.visible; }
  bool operator!=(const EParticleSet& other) const { return !(*this == other); }

  // The particle nearest to the pick point (view coordinates) within the tolerances and closer than
  // best (squared), which it lowers; starting points first, pathlines only when none qualified. -1
  // for none.
  int FindNearestParticle(double& best, const Point3d& pick, double tolX, double tolY) const;
  // Sets flag 1 and draws the highlight when the particle was not selected; false otherwise.
  bool SelectParticle(int index);
  // True when a particle was selected; with redraw the highlights are taken off first.
  bool UnselectAll(bool redraw);
  // One arc per pathline of two points or more.
  void PathlinesToArcs(coveragerec* coverage) const;

  // Drawing: the four lists, rebuilt where dirty (or forced) and shown or hidden.
  void DrawAllLists(bool force);
  void BuildPathList(bool force, const EDispAttLine& att, bool switchOn);
  void BuildArrowList(bool force, const EDispAttLine& att, bool switchOn, double interval, int length);
  void BuildStartList(bool force, bool switchOn);
  void BuildEndList(bool force, bool switchOn);
  // The highlight of every selected particle.
  void DrawSelected(bool exclusive) const;
  void DrawIdLabels() const;
  // The list names ("PSET_paths_%d" ...) and captions ("PSET_%s_paths" ...); kind paths, arrows,
  // starts or ends.
  std::string ListName(const char* kind) const;
  std::string ListCaption(const char* kind) const;

  bool visible = true;
  std::string name = "particle set";
  int direction = 0;  // 0 forward, 1 backward
  double startTime = 0.0;
  int trackingTimeMode = 0;  // 0 to the end (or beginning) of the simulation, 1 for `duration`
  double duration = 10.0;
  bool pathlinesCurrent = false;
  Guid guid;
  double displayTime = kWholePathlines;
  unsigned char dirty = kSetDirtyAll;
  EParticles* owner = nullptr;
  // False for a copy made for editing: it shares its original's GUID and so its list names, and
  // its going must leave the lists the original still shows alone.
  bool ownsLists = true;
  ETreeItemPartSet* treeItem = nullptr;
  std::vector<EParticle> particles;

 private:
  bool validParticle(int index) const { return index >= 0 && index < static_cast<int>(particles.size()); }
};

// The mesh callbacks the sets track with; the FEMWATER interface installs its own.
void mpSetTrackingCallbacks(const ptcallbacks& callbacks);
