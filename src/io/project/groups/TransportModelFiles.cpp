#include "io/project/groups/TransportModelFiles.h"

#include <filesystem>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "io/project/kinds/FileKinds.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/SuperFileListImport.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/SuperFileListCards.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "platform/MessageBoxes.h"

namespace {

// The file kinds of the super files by their header, MT3DSUP, RT3DSUP and SEAM3DSUP.
constexpr int kSuperFileKinds[] = {29, 30, 31};

// A simulation not yet named is written beside the project, under the project's name.
std::string superFileName() {
  const std::string named = mtGetSuperFileName();
  if (!named.empty()) return named;
  static const char* const extensions[] = {".mts", ".rts", ".viz"};
  return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() +
         extensions[mtSimulation().flavour == kRt3d ? 1 : mtSimulation().flavour == kSeam3d ? 2 : 0];
}

// The link file is named where the MODFLOW files lie once the save is in place, from where the
// super file goes.
bool writeSimulation(const std::string& path, const std::string& finalPath, std::string& notWritten) {
  const std::string name = mtGetSuperFileName();
  std::string base = path;
  ioRemoveExtension(base);
  const bool written = mtWriteModelInto(base, ouGetFilePath(finalPath),
                                        mtHeadFlowFileNameFor(daGetModelSuperFilePath(MK_MODFLOW)));
  mtSetSuperFileName(name);
  if (!written) notWritten = path;
  return written;
}

// The file is checked before the current simulation goes, so a file that cannot be read leaves it.
bool importSuperFile(const std::string& path) {
  if (!mtCanImportSuperFile(path)) return false;
  mtDeleteSimulation();
  return mtReadSuperFile(path) == 1;
}

bool readSuperFile(const FileReadRequest& request) { return importSuperFile(request.fullPath); }

// An MT3DMS super file is read only onto a MODFLOW simulation, and replaces the transport
// simulation in memory only when the user agrees.
bool readMt3dmsSuperFile(const FileReadRequest& request) {
  if (!mfSimulation()) {
    utMessage(MSG_WARNING, "A MODFLOW simulation must be in memory in order to read in a MT3D simulation.");
    return false;
  }
  if (mtMt3dmsSimulationExists() || mtRt3dSimulationExists() || mtSeam3dSimulationExists()) {
    ouBeep();
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "This will delete all current MT3D/RT3D data.", &ok);
    if (!ok) return false;
  }
  return importSuperFile(request.fullPath);
}

bool readNameFile(const FileReadRequest& request) {
  if (!mtCanImportNameFile(request.fullPath)) return false;
  mtDeleteSimulation();
  return mtReadNameFile(request.fullPath) == 1;
}

void installWriter(int kind, bool (*exists)()) {
  ModelFileWriter writer;
  writer.exists = exists;
  writer.superFileName = superFileName;
  writer.setSuperFileName = [](const std::string& path) { mtSetSuperFileName(path); };
  writer.write = writeSimulation;
  daSetModelFileWriter(kind, std::move(writer));
}

// A saved solution is read again from the dataset super file its run left beside the super file.
void installSolutionReader(const char* kind, int model) {
  daSetSolutionKindReader(kind, [model](const std::string& stored, bool& askAgain) {
    std::string path = stored;
    ioRemoveExtension(path);
    path += ".dss";
    if (daFindExternalFile(askAgain, path)) mtReadTransportSolution(path, ptGetModuleRoot(kGridModule3D), model);
  });
}

}  // namespace

void daInstallTransportModelFiles() {
  installWriter(MK_MT3DMS, mtMt3dmsSimulationExists);
  installWriter(MK_RT3D, mtRt3dSimulationExists);
  installWriter(MK_SEAM3D, mtSeam3dSimulationExists);
  daSetFileReader(kSuperFileKinds[0], readMt3dmsSuperFile);
  for (int kind : {kSuperFileKinds[1], kSuperFileKinds[2]}) daSetFileReader(kind, readSuperFile);
  // Save As of a super-file kind writes the simulation of that transport model.
  const std::pair<int, const char*> saveAs[] = {{MK_MT3DMS, "There is no MT3D simulation to save."},
                                                {MK_RT3D, "There is no RT3D simulation to save."},
                                                {MK_SEAM3D, "There is no SEAM3D simulation to save."}};
  for (std::size_t k = 0; k < std::size(saveAs); ++k)
    daSetSaveAsWriter(kSuperFileKinds[k], [model = saveAs[k].first, nothing = std::string(saveAs[k].second)](
                                              const std::string& path) { return daSaveModelFilesAs(model, path, nothing); });
  daSetFileReader(FK_MT3DMS_NAME_FILE, readNameFile);
  // A text project's "mt3d", "rt3d" and "seam3d" cards name a super file.
  daSetProjectCardReader("mt3d", [](const std::string& path, std::string&) { importSuperFile(path); });
  installSolutionReader("mt3dsol", SOLUTION_MT3DMS);
  installSolutionReader("rt3dsol", SOLUTION_RT3D);
  installSolutionReader("seam3dsol", SOLUTION_SEAM3D);
  mtSetSpeciesSuperFileReader(mtImportSpeciesFromSuperFile);
  mtSetParameterSuperFileReader(mtImportReactionParametersFromSuperFile);
}
