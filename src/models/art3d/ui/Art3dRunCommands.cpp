/*
 * Connects ART3D to the shared model launcher and reads solutions on request. Run ART3D does not
 * open a dialog itself: it calls RunModel, and the launcher comes back through the two hooks set
 * in artInstallRunCommands, one for the input file and one for the dialog. The hooks must
 * therefore be installed before the first run. The dialog shown depends on the run options kept in
 * the simulation.
 */
#include "models/art3d/ui/Art3dRunCommands.h"

#include <QApplication>

#include "base/text/PathParts.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSolution.h"
#include "models/art3d/ui/CDlgART3DForwardWrap.h"
#include "models/art3d/ui/CDlgART3DParamestWrap.h"
#include "models/art3d/ui/CDlgART3DStochWrap.h"
#include "wingui/dialogs/FileNames.h"

namespace {

enum { kForwardRun = 0, kParameterEstimation = 1 };

std::unique_ptr<CDlgART3DRun> runDialog(const std::string& filePath, const std::string& executable) {
  const artSimulationRecord& s = artSimulation();
  // A simulation without run options counts as a forward run, and one without output control as
  // having 0 steps.
  const int simType = s.runOpts ? s.runOpts->simType : kForwardRun;
  const int numSteps = s.outputControl ? s.outputControl->numSteps : 0;
  QWidget* parent = QApplication::activeWindow();
  if (simType == kForwardRun) return std::make_unique<CDlgART3DForwardWrap>(executable, filePath, numSteps, parent);
  if (simType == kParameterEstimation) return std::make_unique<CDlgART3DParamestWrap>(executable, filePath, parent);
  // Any type other than 0 and 1 ends up here, so a type 2 gets the stochastic dialog.
  const int numRuns = s.runOpts ? s.runOpts->numRuns : 0;
  return std::make_unique<CDlgART3DStochWrap>(executable, filePath, numRuns, numSteps,
                                              static_cast<int>(s.species.size()), parent);
}

}  // namespace

void artRunCommand() { RunModel(MODEL_ART3D, true); }

void artOpenRunDialog(const std::string& filePath, const std::string& executable, std::function<void()> onStarted) {
  artSimulationRecord& s = artSimulation();
  s.executable = executable;
  // The quotes keep a path with spaces together as one argument in this text; the dialog below is
  // given the plain path instead.
  s.arguments = "\"" + filePath + "\"";
  std::unique_ptr<CDlgART3DRun> dialog = runDialog(filePath, executable);
  // Has to be set before DoModal, which returns only when the dialog is closed, whereas the
  // solver's start is reported while it is open.
  dialog->onStarted = std::move(onStarted);
  dialog->DoModal();
}

void artReadSolutionCommand() {
  const std::string current = artGetSimulationPath();
  // Both strings go in as the current simulation's folder and file name and come back as the
  // user's choice, ready to be joined.
  std::string folder = ouGetFilePath(current), file = ouGetFileName(current);
  if (ouGetOpenFileName("", folder, file, "ART3D Simulation File (*.art)|*.art|All files (*.*)|*.*|", 0, "*.art",
                        false, false) != 1)
    return;
  artReadSolution(folder + file);
}

void artInstallRunCommands() {
  // The path is fetched inside the hook, so a simulation renamed or saved elsewhere after
  // installation is still run from its current file.
  lnSetRunInputSource(MODEL_ART3D, [] {
    ModelRunInput input;
    input.inputFile = artGetSimulationPath();
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Art3d, [](const ModelRunDialogRequest& request) {
    artOpenRunDialog(request.inputFile, request.executable, request.onStarted);
  });
}
