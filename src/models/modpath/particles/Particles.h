#pragma once
// A particle-set container: the sets in display order and the active one. Every per-set operation
// takes a set index in which -1 names the active set; a bad index does nothing and answers the
// operation's sentinel. Two containers live for the whole run: MODFLOW (MODPATH) and FEMWATER.
#include <list>
#include <string>
#include <vector>

#include "models/modpath/particles/ParticleSet.h"

// Container kinds.
enum : unsigned char { kContainerFemwater = 0, kContainerModflow = 2 };

class EParticles {
 public:
  explicit EParticles(unsigned char kind);
  EParticles(const EParticles&) = default;
  EParticles& operator=(const EParticles&) = default;
  virtual ~EParticles() = default;

  // Throws std::out_of_range "Invalid set index".
  EParticleSet& GetSet(int index);
  int GetNumSets() const { return static_cast<int>(sets.size()); }
  int GetNumParticles() const;
  int GetNumSetParticles(int index);
  int GetNumSelected() const;
  int GetActiveSet() const { return activeSet; }
  // -1 none; the old active set loses its selection (redrawn unhighlighted with redraw).
  void SetActiveSet(int index, bool redraw);
  // Appends a set; tree nodes come with the particle sets' tree.
  void NewSet(bool makeTreeItem, bool makeActive);
  void DuplicateSet(int index, bool makeActive);
  void DeleteSet(int index);
  void MoveSet(int from, int to);
  void SwapSets(int a, int b);
  void Clear();
  // Without any set, a set is made and made active first.
  void AddParticle(const EParticle& particle, int index);
  void DeleteAllParticles();
  void DeleteSelected(bool all);
  bool IsSetVisible(int index);
  int GetDirection(int index);
  void SetDirection(int value, int index);
  // With asDate the reference date (days) advanced by the start time in the current time units.
  double GetStartTime(bool asDate, double refDate, int index);
  void SetStartTime(double value, int index);
  double GetTrackingTimeMode(int index);
  void SetTrackingTimeMode(int value, int index);
  double GetDuration(int index);
  void SetDuration(double value, int index);
  void SetDisplayTime(double t, int index);
  double GetMaxTrackingTime(int index);
  bool HasPathlines() const;
  bool ArePathlinesCurrent(int index);
  bool AllPathlinesCurrent();
  bool NoPathlinesCurrent();
  void SetPathlinesCurrent(int index);
  void InvalidatePathlines(int index);
  int InvalidateAllPathlines();
  void DeletePathlines(int index);
  void ClearParticlePath(int particle, int index);
  void ReserveParticlePath(int particle, int index);
  void AddParticlePathPoint(int particle, double x, double y, double z, double t, int index);
  void ShrinkParticlePath(int particle, int index);
  void SetParticleEndCell(int particle, int cell, int index);
  // -1 in either argument matches every set.
  std::vector<int> GetSetIndices(int direction, int visible);
  // With particles held, every set's rebuild bits all (true) or none; the display options changed.
  void SetDisplayDirty(bool all);

  // Drawing of every set, and the highlights and numbers of the active set.
  void Draw(bool force);
  void DrawSelected(bool exclusive);
  void DrawIdLabels();

  std::list<EParticleSet> sets;
  int activeSet = -1;
  unsigned char kind;
  bool visible = true;

 private:
  // The set at the resolved index, or null.
  EParticleSet* find(int index);
  int resolve(int index) const { return index == -1 ? activeSet : index; }
};

// The two program-wide containers.
EParticles& mpModflowParticles();
EParticles& mpFemwaterParticles();
