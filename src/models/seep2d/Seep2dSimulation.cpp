/*
 * Keeps the simulation's exists flag and analysis options as shared state and runs the steps that
 * start, delete or reset it. New and Delete Simulation go through the save question before
 * anything is dropped, while spiResetSimulation asks nothing, since it also runs as the callback
 * of a mesh deletion.
 */
#include "models/seep2d/Seep2dSimulation.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeRemovalFollower.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSeep2dChecker = 6;

bool exists = false;

// The save question of New and Delete Simulation; false when the user cancelled or the save failed.
bool saveChangesFirst() {
  // Without unsaved SEEP2D changes there is nothing to ask. Otherwise a negative answer cancels, 1
  // saves and goes on if the super file was written, and 0 goes on without saving.
  if (!testProjectModifiedFlags(PM_SEEP2D)) return true;
  const int answer = utMessageYesNoCancel(
      MSG_WARNING, "Do you want to save the changes you made to SEEP2D simulation before deleting?");
  if (answer < 0) return false;
  // A save that cannot be written keeps the simulation.
  return answer != 1 || spWriteSuperFile();
}

void resetFileNamesOfResults() {
  spFiles().geometry = "seep2d.geo";
  spFiles().dataset = "seep2d.ssl";
}

}  // namespace

seep2danalysisrec& spAnalysis() {
  // Built on first use and not touched by spiResetSimulation, which is how a new simulation keeps
  // the options last set.
  static seep2danalysisrec analysis;
  return analysis;
}

bool spSimulationExists() { return exists; }
void spSetSimulationExists(bool value) { exists = value; }

int& spBaseMaterial() { return spDisplayOptions().baseMaterial; }

bool spMeshExists() {
  const meshrec& mesh = me2DMesh();
  return mesh.nodes.numNodes > 0 || mesh.elements.count > 0;
}

bool spMeshShown() { return spMeshExists() && me2DMesh().visible; }

bool spNewSimulation() {
  const meshrec& mesh = me2DMesh();
  if (mesh.nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "You must have a 2D mesh to use SEEP2D. Aborting.");
    return false;
  }
  if (mesh.subdomains) {
    utMessage(MSG_WARNING, std::string("SEEP2D can not be used with a 2D mesh that has subdomains. ") + "Aborting.");
    return false;
  }
  if (exists && !saveChangesFirst()) return false;
  mcCloseModelChecker(kSeep2dChecker);
  seUnselectAll();
  spiResetSimulation();
  spBaseMaterial() = mlGetDefaultMaterialId();
  spSetFileNames("");
  // The reset above has cleared the flag, so it has to be set after it.
  exists = true;
  drRequestRedraw(0);
  return true;
}

int spDeleteSimulation() {
  if (!saveChangesFirst()) return -1;
  mcCloseModelChecker(kSeep2dChecker);
  seUnselectAll();
  spiFreeAllBCs();
  resetFileNamesOfResults();
  exists = false;
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_SEEP2D, 0);
  return 0;
}

void spiResetSimulation() {
  spiFreeAllBCs();
  resetFileNamesOfResults();
  exists = false;
}

void spInstallSeep2D() {
  // The mesh code reaches the simulation through these callbacks; without the first one the exists
  // flag would outlive a deleted mesh.
  daSet2DMeshDeletionFollower(spiResetSimulation);
  meSet2DNodeDeletionReset(spiDeleteMeshEdgesAtSelectedNodes);
  meSet2DMeshNodeRemovalFollower(spiDeleteMeshEdgesAtNodes);
}
