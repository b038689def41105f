/*
 * Creates, deletes, saves and resets the single simulation held in fwRecord(), and installs the
 * hooks through which the rest of the program reaches it. New and Delete both settle unsaved data
 * first and then go through fwDeleteFemwaterData, which drops what hangs on the mesh and clears
 * the exists flag. fwInstallFemwater has to run before time queries, mesh deletion or node
 * deletion can involve the simulation.
 */
#include "models/femwater/FemwaterSimulation.h"

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterDefaults.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulationTimes.h"
#include "models/femwater/FemwaterSuperFile.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"
#include "models/times/SimulatorTimes.h"
#include "plots/series/XYSeries.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kFemwaterChecker = 2;

}  // namespace

bool fwSimulationExists() { return fwRecord().exists; }

bool fwNewSimulation() {
  if (me3DMesh().subdomains) {
    utMessage(MSG_WARNING, std::string("FEMWATER can not be used with a 3D mesh that has subdomains. ") + "Aborting.");
    return false;
  }
  if (fwSimulationExists()) {
    const int answer = utMessageYesNoCancel(MSG_WARNING,
                                            "This command will delete all current FEMWATER data.  Do you want to save "
                                            "the changes you made to the current FEMWATER simulation first?");
    // A negative answer cancels and 1 saves; the remaining answer goes on and gives the old data
    // up.
    if (answer < 0) return false;
    // A save that cannot be written keeps the simulation.
    if (answer == 1 && !fwWriteSuperFile()) return false;
  }
  // The old changes are saved or given up by now, so the flag drops here and rises again once the
  // new record stands.
  setProjectModifiedFlags(PM_FEMWATER, 0);
  fwDeleteFemwaterData();
  fwExchangeDefaults(0);
  fwResetReferenceTime();
  fwSetSuperFileName("");
  drRequestRedraw(0);
  // Has to follow fwDeleteFemwaterData, which clears this flag.
  fwRecord().exists = true;
  mpSetOwnsParticleTracking(false);
  setProjectModifiedFlags(PM_FEMWATER, 1);
  // The dialog's result is not used: Cancel there still leaves the new simulation in place with
  // its defaults.
  fwEditRunOptions();
  return true;
}

bool fwDeleteSimulation() {
  if (testProjectModifiedFlags(PM_FEMWATER) != 0) {
    const int answer = utMessageYesNoCancel(
        MSG_WARNING, std::string("Do you want to save the changes you made to ") + "the current FEMWATER simulation?");
    if (answer < 0) return false;
    // A save that cannot be written keeps the simulation.
    if (answer == 1 && !fwWriteSuperFile()) return false;
  }
  mcCloseModelChecker(kFemwaterChecker);
  fwDeleteFemwaterData();
  fwSetSuperFileName("");
  // The project no longer holds the simulation: a change the next save takes.
  setProjectModifiedFlags(PM_FEMWATER, 1);
  drRequestRedraw(0);
  return true;
}

bool fwSaveSimulation() { return fwWriteSuperFile(); }

namespace {

// A static inside a function is built on first use, so installing an editor does not depend on the
// order in which files initialise their globals.
std::function<bool()>& runOptionsEditor() {
  static std::function<bool()> editor;
  return editor;
}

}  // namespace

void fwSetRunOptionsEditor(std::function<bool()> editor) { runOptionsEditor() = std::move(editor); }

// Without the dialog (tests of the model alone) the command ends as after Cancel.
bool fwEditRunOptions() { return runOptionsEditor() && runOptionsEditor()(); }

void fwSetSuperFileName(const std::string& path) {
  femwaterrec& r = fwRecord();
  r.modelFolder = ouGetFilePath(path);
  std::string name = ouGetFileName(path);
  // Whatever extension the path had is replaced: a path ending in site.3bc gives site.fws, so
  // opening a single input file also names the super file.
  ioRemoveExtension(name);
  r.superFileName = name.empty() ? std::string() : name + ".fws";
}

std::string fwGetSuperFileName() { return fwRecord().superFileName; }
std::string fwGetModelFolder() { return fwRecord().modelFolder; }

// Leaves the file names and the options in the record as they are; callers that want them reset
// call fwSetSuperFileName and fwExchangeDefaults afterwards.
void fwDeleteFemwaterData() {
  EWaitCursor busy;
  busy.Begin();
  fwRecord().exists = false;
  fwFreeBcData();
  mpFemwaterParticles().Clear();
  fwDeleteVariableTimeSteps();
  fwSetDisplayAttsDirty(1);
}

void fwResetMeshBcs() {
  EWaitCursor busy;
  busy.Begin();
  fwFreeBcData();
  mpFemwaterParticles().Clear();
  fwSetDisplayAttsDirty(1);
}

void fwDeleteVariableTimeSteps() {
  femwaterrec& r = fwRecord();
  if (r.output.variableTimeSteps) xyDeleteSeries(r.variableTimeStepSeries);
}

void fwResetReferenceTime() {
  reftimerec& t = fwRecord().referenceTime;
  t = reftimerec{};
  t.used = false;
}

void fwInstallFemwater() {
  SimulatorTimeQueries queries;
  queries.hasTimeSteps = fwSimulationExists;
  queries.referenceDate = [](EDate& date) {
    const reftimerec& t = fwRecord().referenceTime;
    // Without a simulation, or with a reference time not in use, the date is left untouched and
    // the answer is false.
    if (!fwSimulationExists() || !t.used) return false;
    date = fnDateFromRefTime(t);
    return date.valid;
  };
  queries.outputTimes = [](std::vector<double>& times) {
    // Nothing is appended while no simulation exists; a steady one still gives the single time
    // 0.0.
    if (fwSimulationExists()) fwGetSimulationTimes(times);
  };
  queries.isTransient = [] { return fwSimulationExists() && fwRecord().steadyTransient == 1; };
  smSetSimulatorTimeQueries(TimedSimulator::Femwater, std::move(queries));
  SetSettingsGroupExchange(SettingsGroup::FemwaterDefaults, fwExchangeDefaults);
  // Deleting the whole mesh takes the simulation with it, while deleting nodes only drops the data
  // tied to nodes and faces.
  daSet3DMeshDeletionFollower(fwDeleteFemwaterData);
  meSet3DNodeDeletionReset(fwResetMeshBcs);
  mdAddMeshModelDisplayDirtier(false, [] { fwSetDisplayAttsDirty(1); });
  // This step also empties the super file's name and folder, which the mesh deletion follower
  // above leaves alone.
  daRegisterDeletion(DeletionStep::Meshes, [](int) {
    fwDeleteFemwaterData();
    fwSetSuperFileName("");
  });
}
