#include "io/project/groups/TransportModelFiles.h"

#include <filesystem>
#include <string>
#include <utility>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/SuperFileListImport.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/SuperFileListCards.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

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

bool writeSimulation(const std::string& path, std::string& notWritten) {
  const std::string name = mtGetSuperFileName();
  std::string base = path;
  ioRemoveExtension(base);
  const bool written = mtWriteModel(4, -1, 0, base.c_str());
  mtSetSuperFileName(name);
  if (!written) notWritten = path;
  return written;
}

// The file is checked before the current simulation goes, so a file that cannot be read leaves it.
bool readSuperFile(const FileReadRequest& request) {
  if (!mtCanImportSuperFile(request.fullPath)) return false;
  mtDeleteSimulation();
  return mtReadSuperFile(request.fullPath) == 1;
}

void installWriter(int kind, bool (*exists)()) {
  ModelFileWriter writer;
  writer.exists = exists;
  writer.superFileName = superFileName;
  writer.setSuperFileName = [](const std::string& path) { mtSetSuperFileName(path); };
  writer.write = writeSimulation;
  daSetModelFileWriter(kind, std::move(writer));
}

}  // namespace

void daInstallTransportModelFiles() {
  installWriter(MK_MT3DMS, mtMt3dmsSimulationExists);
  installWriter(MK_RT3D, mtRt3dSimulationExists);
  installWriter(MK_SEAM3D, mtSeam3dSimulationExists);
  for (int kind : kSuperFileKinds) daSetFileReader(kind, readSuperFile);
  mtSetSpeciesSuperFileReader(mtImportSpeciesFromSuperFile);
  mtSetParameterSuperFileReader(mtImportReactionParametersFromSuperFile);
  // A saved transport solution is read again from the dataset super file beside its super file.
  const std::pair<const char*, int> solutionKinds[] = {{"mt3dsol", 3}, {"rt3dsol", 4}, {"seam3dsol", 5}};
  for (const auto& [kind, modelCode] : solutionKinds)
    daSetSolutionKindReader(kind, [modelCode](const std::string& stored, bool& askAgain) {
      std::string path = stored;
      ioRemoveExtension(path);
      path += ".dss";
      if (daFindExternalFile(askAgain, path)) mtReadTransportSolution(path, ptGetModuleRoot(kGridModule3D), modelCode);
    });
}
