#include "app/grid/ModflowSimulationFileReader.h"

#include "base/Messages.h"
#include "base/io/ProgramFolders.h"
#include "base/text/PathParts.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modpath/data/ModpathData.h"
#include "platform/MessageBoxes.h"
#include "platform/UserInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The open dispatcher's kinds of super files and name files.
constexpr int kSuperFileKind = 26, kNameFileKind = 27;

// The stochastic run's set folders are named by tree path; a project's tree is read after its
// simulation, so the names are checked once the whole read is done.
void checkStochasticSetFolders() {
  if (EMfSimulation* simulation = mfSimulation().get()) {
    simulation->CheckMaterialSetName();
    simulation->CheckHufSetName();
  }
}

bool readSimulationFile(const FileReadRequest& request) {
  if (mfSimulation()) {
    ouBeep();
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      mpGetGeneralOptions() ? "This will delete all current MODFLOW and MODPATH data."
                                            : "This will delete all current MODFLOW data.",
                      &ok);
    if (!ok) return false;
    // The MODPATH data go with the simulation they were made for; the import of a name file, unlike
    // that of a super file, does not take them away itself, and the new simulation makes its own.
    mfDeleteSimulation(true);
    mpDeleteSimulation();
  }
  mfImportModflowFile(request.fullPath);
  checkStochasticSetFolders();
  drRequestRedraw(0);
  // A failed import has told why; one that replaced a simulation like itself must still be seen.
  if (!mfSimulation()) return false;
  userInterface().setStatusBarMessage("The MODFLOW simulation was read from " + request.fullPath + ".", 0);
  return true;
}

}  // namespace

void mfInstallModflowSimulationFileReader() {
  for (int kind : {kSuperFileKind, kNameFileKind})
    daSetFileReader(kind, readSimulationFile);  // the importer opens the files itself
  // A text project's simulation replaces the one in memory without asking, as the project replaces all.
  daSetProjectCardReader("modflow", [](const std::string& path, std::string&) {
    mcCloseModelChecker(0);
    const std::string folder = ouGetFilePath(path);
    if (!folder.empty() && folder != ouGetCurrentDirectory()) ouSetCurrentDirectory(folder);
    if (mfSimulation()) mfDeleteSimulation(true);
    mfImportModflowFile(path);
  });
  daAddProjectReadEndHook(checkStochasticSetFolders);
}
