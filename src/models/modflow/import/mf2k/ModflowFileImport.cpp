#include "models/modflow/import/mf2k/ModflowFileImport.h"

#include <filesystem>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/IoExceptions.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectFileFlags.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/import/mf2k/ImportedGrid.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/SuperFileKind.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modpath/data/ModpathData.h"

namespace {

constexpr const char* kNotModflow = "This is not a valid MODFLOW file.";

// Deletes what a new super file replaces; false (nothing deleted) for a file that is no super file.
bool clearForSuperFile(const std::string& path, int& kind) {
  kind = mfGetSuperFileKind(path);
  if (kind == 0) return false;
  mfDeleteSimulation(true);
  mpDeleteSimulation();
  if (!mfiCheckSuperFileGrid(path)) daDelete3DGridData(0);
  orSetCurrentSlice(1);
  return true;
}

bool importSuperFile(const std::string& path) {
  int kind = 0;
  // The file is classified before anything is deleted, so that a wrong file costs nothing.
  if (!clearForSuperFile(path, kind)) {
    utMessage(MSG_WARNING, kNotModflow);
    return false;
  }
  bool imported = false;
  if (kind == 1) {
    imported = mfImportMF2KSuperFile(path);
  } else {
    mfSetImportLegacyFlag();
    imported = mfiImportSuperFile(path);
  }
  if (!imported) {
    // A file that made no grid (one holding only its header) leaves no half simulation behind.
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    return false;
  }
  mfSetSimulationBasePath(path);
  return true;
}

bool importNameFile(const std::string& path) {
  if (!mfSimulation()) {
    mfSimulation() = std::make_unique<EMfSimulation>(ouGetFileName(path));
    mfNewGridData();
  }
  try {
    mfSimulation()->ImportNameFile(path, mfiSuperFileFolder());
    // A super file places the grid after its own cards; a name file opened on its own has none. A
    // name file of the older types leaves the grid as its importer made it.
    mfnamefile table;
    if (mfReadNameFile(path, table) && mfHasNameFileEntry(table, "DIS")) mfiSettleImportedGrid();
  } catch (const ioexception& error) {
    utMessage(MSG_ERROR, error.what());
    // What the half import touched goes: the particle and transport models built on the flow model,
    // and the stress periods and boundary conditions the packages read so far.
    mpDeleteSimulation();
    fdiDeleteGridModel(GridModel::Transport);
    mfDeleteStressPeriodsIfUnused(kCallerModflow);
    mfDeleteSimulation(true);
    return false;
  }
  return true;
}

}  // namespace

// The project read that imported the simulation warns about its observations when it ends.
void mfSetImportLegacyFlag(bool on) { daSetOldObsDataFlag(on); }
bool mfImportLegacyFlag() { return daGetOldObsDataFlag(); }

void mfImportModflowFile(const std::string& given) {
  // Names inside the file resolve against its folder, whatever the working folder is.
  const std::string path = given.empty() ? given : std::filesystem::absolute(given).lexically_normal().string();
  EWaitCursor wait;
  std::string extension = path;
  if (!path.empty()) {
    mfiSuperFileFolder() = ouGetFilePath(path);
    ioGetExtension(extension);
  }
  wait.Begin();
  bool imported = false;
  if (mfSameWord(extension, "MFS"))
    imported = importSuperFile(path);
  else if (mfSameWord(extension, "MFN") || mfSameWord(extension, "NAM"))
    imported = importNameFile(path);
  else
    utMessage(MSG_WARNING, kNotModflow);
  if (!imported) return;
  // The imported boundary conditions belong to no coverage, so saving offers Map -> MODFLOW.
  mfSimulation()->mapLinkPending = true;
  ptBuildModflowItems();
  if (!mpGetGeneralOptions()) mpNewSimulation();
}
