#pragma once
// A particle-set container: the sets in display order and the active one. Every per-set operation
// takes a set index in which -1 names the active set; a bad index does nothing and answers the
// operation's sentinel. Two containers live for the whole run: MODFLOW (MODPATH) and FEMWATER.
#include <hdf5.h>

#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"
#include "models/modpath/particles/ParticleSet.h"

class coveragerec;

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
  // Appends a set, with its explorer node when asked (the project's MODFLOW sets only).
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
  // The pathlines of one set (EParticleSet::ComputePathlines).
  void ComputePathlines(bool& abort, int index);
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

  // Picking and selection in the current view. The nearest particle of the visible sets within 8
  // pixels of the screen point, by its starting point or (when no starting point of a set is that
  // near) its pathline: {set, particle}, or {-1, -1}.
  std::pair<int, int> FindNearest(int screenX, int screenY);
  // Each newly selected particle has its highlight drawn; the selection is marked changed.
  bool SelectNearest(int screenX, int screenY);
  // Tracks a drag box from the point and selects the particles whose starting points lie in it; a
  // click box beeps and selects nothing (false).
  bool SelectInRectangle(int screenX, int screenY);
  // The particles of visible sets whose starting points lie in the screen polygon.
  void SelectInPolygon(const IntPoint2d* points, int count);
  void SelectAll(bool redraw);
  void UnselectAll(bool redraw);
  // Appends the starting point, pathline length and tracking time of every selected particle.
  void GetSelectedPathInfo(std::vector<Point3d>& points, std::vector<double>& lengths,
                           std::vector<double>& times) const;
  // Selects the set's particles that start in the cell (at the node, flag 8 only) and deletes every
  // selected particle of that set, including those selected before.
  void DeleteParticlesInCell(int cell, int index);
  void DeleteParticlesAroundNode(int node, int index);
  // Runs a deletion by place (the two above, which take the set's selected particles along) so that
  // the set's particles doomed does not name stay, with their selection.
  void DeleteSparingSelection(int index, const std::function<bool(const EParticle&)>& doomed,
                              const std::function<void()>& deletion);
  // One arc per pathline of two points or more into the coverage, or into a new map coverage
  // "Pathlines"; 0 (nothing made) when no set has a pathline, else 1.
  int PathlinesToArcs(coveragerec* coverage);

  // Card blocks ("BEGSET" for MODFLOW, "BEGSET_FW" for FEMWATER); nothing without sets.
  void WriteCards(std::FILE* file) const;
  // Replaces the sets by those of the blocks from the file's position on, stopping before the first
  // line that is no card of this container (the file is left at that line). A card outside a set, a
  // short particle list or a failed read is reported with the file name and line; the sets are then
  // kept and the result is false.
  bool ReadCards(std::FILE* file, const std::string& fileName);
  // The particle lines of one set (-1 the active set): card lines (cards true) or starting-locations
  // lines of the cell's j, i, k; a bad index writes nothing.
  void WriteStartingLocations(std::FILE* file, bool cards, int index) const;
  // The container group ("MODFLOW" or "FEMWATER") under the open parent; nothing without sets.
  // Library failures throw ZQFileError.
  void WriteHdf5(hid_t parent, int compression) const;
  // Appends the sets of an open container group; a set whose arrays differ in size is refused with
  // ZQFileError, the sets read before it kept.
  void ReadHdf5(hid_t group);
  // Runs the particle sets dialog on a copy of the container; true on OK (the dialog layer).
  bool EditSets();
  // OK of the dialog: the sets become the edited copy's, the pathlines of each set whose settings
  // or particles changed are invalidated, and activeRow becomes the active set; true when a shown
  // set changed or pathlines are out of date (the display is then marked changed).
  bool ApplyEditedSets(EParticles& edited, int activeRow);
  // A copy for editing: the copy's sets have no tree nodes.
  EParticles EditingCopy() const;

  // With makeTree the "Particle Sets" folder under the 3D grid root holds one node per set (the
  // active one made the active tree item); without it the folder goes. MODFLOW container only: the
  // FEMWATER sets have no nodes and leave the folder alone.
  void RebuildTreeItems(bool makeTree);

  // Drawing of every set, and the highlights and numbers of the active set.
  void Draw(bool force);
  void DrawSelected(bool exclusive);
  void DrawIdLabels();

  std::list<EParticleSet> sets;
  int activeSet = -1;
  unsigned char kind;
  bool visible = true;

 private:
  // Only the program-wide MODFLOW container has explorer nodes; copies and local containers have none.
  bool hasTreeItems() const;
  // The set at the resolved index, or null.
  EParticleSet* find(int index);
  const EParticleSet* find(int index) const { return const_cast<EParticles*>(this)->find(index); }
  int resolve(int index) const { return index == -1 ? activeSet : index; }
};

// A particle from its stored location, the card and file id (minus the node for a node particle,
// else the cell) and face; flag 8 when a 3D mesh node of that id lies off the location.
EParticle mpMakeStoredParticle(double x, double y, double z, int id, int face, unsigned char flags);
// The card and file id of a particle.
inline int mpStoredParticleId(const EParticle& p) { return (p.flags & kParticleAtNode) ? -p.node : p.cell; }

// The two program-wide containers.
EParticles& mpModflowParticles();
EParticles& mpFemwaterParticles();
