/*
 * Owns the single ADH simulation record and its life cycle: creation, deletion and the reset with
 * the project. New and Delete share one clearing step for the sets, conditions and series, and
 * differ in what they do with the name and the node flags. The rest looks up sets by id, which is
 * how conditions refer to them.
 */
#include "models/adh/AdhSimulation.h"

#include <algorithm>
#include <new>

#include "base/Messages.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhSets.h"
#include "plots/series/XYSeries.h"

namespace {

// The series go along with the conditions that name them by id, and the face lists along with the
// face sets they parallel. The highlight index is dropped because it points into edgeSets.
void clearSetsAndConditions(adhsimrec& sim) {
  adSetCurrentEdgeSet(-1);
  sim.nodeSets.clear();
  sim.faceSets.clear();
  sim.edgeSets.clear();
  sim.bcs.clear();
  sim.faceSetFaceLists.clear();
  xyDeleteSeriesInList(kAdhSeriesList);
}

template <class Set>
int findSet(const std::vector<Set>& sets, int id) {
  const auto it = std::find_if(sets.begin(), sets.end(), [id](const Set& s) { return s.id == id; });
  return it == sets.end() ? -1 : static_cast<int>(it - sets.begin());
}

// Copies the set, so changing the result does not change the simulation; out is left untouched
// when the id is not found.
template <class Set>
bool getSet(const std::vector<Set>& sets, int id, Set& out) {
  const int at = findSet(sets, id);
  if (at < 0) return false;
  out = sets[at];
  return true;
}

}  // namespace

adhsimrec& adSimulation() {
  static adhsimrec sim;
  return sim;
}

bool adNewSimulation() {
  adhsimrec& sim = adSimulation();
  sim.exists = true;
  setProjectModifiedFlags(PM_ADH, 1);
  sim.name.clear();
  clearSetsAndConditions(sim);
  // Comes after the clearing and sizes the flags to the mesh as it is now, dropping earlier border
  // and ghost marks.
  adReinitNodeFlags();
  return true;
}

void adDeleteSimulation() {
  adhsimrec& sim = adSimulation();
  sim.exists = false;
  clearSetsAndConditions(sim);
  sim.nodeFlags.reset();
  adSetDisplayDirty(true);
}

void adInstallProjectReset() {
  daRegisterDeletion(DeletionStep::Meshes, [](int) {
    adDeleteSimulation();
    // adDeleteSimulation keeps the solver, folder and name, so a project reset has to clear them
    // here.
    adhsimrec& sim = adSimulation();
    sim.groundwater = false;
    sim.folder.clear();
    sim.name.clear();
    // The edges edge sets took name nodes of the project's mesh; the next mesh may reuse the ids.
    adKnownEdges().clear();
  });
}

bool adSimulationExists() { return adSimulation().exists; }

bool adAnySetExists() {
  const adhsimrec& sim = adSimulation();
  return !sim.nodeSets.empty() || !sim.faceSets.empty() || !sim.edgeSets.empty();
}

void adReinitNodeFlags() {
  adhsimrec& sim = adSimulation();
  // Dropping the old array first means that no nodes or a failed allocation leave no array at all,
  // which adGetNodeFlags reads as 0.
  sim.nodeFlags.reset();
  const int count = me3DMesh().nodes.numNodes;
  if (count <= 0) return;
  try {
    sim.nodeFlags.emplace(static_cast<size_t>(count), 0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("adReinitNodeFlags");
  }
}

void adSetDisplayDirty(bool on) { adSimulation().dispOpts.SetDirty(on ? 1 : 0); }

// Gives a position, not an id: with ids 2 and 5 in the list, id 5 gives 1. The position holds
// until the list changes.
int adFindNodeSet(int id) { return findSet(adSimulation().nodeSets, id); }
int adFindFaceSet(int id) { return findSet(adSimulation().faceSets, id); }
int adFindEdgeSet(int id) { return findSet(adSimulation().edgeSets, id); }
bool adGetNodeSet(int id, adhnodesetrec& set) { return getSet(adSimulation().nodeSets, id, set); }
bool adGetFaceSet(int id, adhfacesetrec& set) { return getSet(adSimulation().faceSets, id, set); }
bool adGetEdgeSet(int id, adhedgesetrec& set) { return getSet(adSimulation().edgeSets, id, set); }
