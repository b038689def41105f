#include "io/project/groups/FemwaterModelFiles.h"

#include <filesystem>
#include <string>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSolution.h"
#include "models/femwater/FemwaterSuperFile.h"

namespace {

constexpr int kFemwaterFileKind = 36;

// A simulation not yet named is written beside the project, under the project's name.
std::string femwaterModelFilesSuperFileName() {
  if (!fwGetSuperFileName().empty()) return fwGetModelFolder() + fwGetSuperFileName();
  return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".fws";
}

// The save writes into a staging folder first: the paths the write leaves are kept aside, the
// simulation goes on naming its files where they were, and once the files take their places the
// kept paths name the final folder.
struct StagedWrite {
  std::string folder, geometryFolder, icPressureHeadFile;
};

StagedWrite& stagedWrite() {
  static StagedWrite staged;
  return staged;
}

std::string moved(const std::string& path, const std::string& from, const std::string& to) {
  return !from.empty() && path.rfind(from, 0) == 0 ? to + path.substr(from.size()) : path;
}

bool writeSimulation(const std::string& path, const std::string&, std::string& notWritten) {
  femwaterrec& r = fwRecord();
  const StagedWrite before{r.modelFolder, r.geometryFolder, r.icPressureHeadFile};
  const std::string name = r.superFileName;
  fwSetSuperFileName(path);
  const bool written = fwSaveSimulation();
  stagedWrite() = {r.modelFolder, r.geometryFolder, r.icPressureHeadFile};
  r.modelFolder = before.folder, r.superFileName = name;
  r.geometryFolder = before.geometryFolder, r.icPressureHeadFile = before.icPressureHeadFile;
  if (!written) notWritten = path;
  return written;
}

void takeSavedName(const std::string& path) {
  femwaterrec& r = fwRecord();
  fwSetSuperFileName(path);
  const StagedWrite& staged = stagedWrite();
  r.geometryFolder = moved(staged.geometryFolder, staged.folder, r.modelFolder);
  r.icPressureHeadFile = moved(staged.icPressureHeadFile, staged.folder, r.modelFolder);
}

}  // namespace

void daInstallFemwaterModelFiles() {
  ModelFileWriter writer;
  writer.exists = fwSimulationExists;
  writer.superFileName = femwaterModelFilesSuperFileName;
  writer.setSuperFileName = takeSavedName;
  writer.write = writeSimulation;
  daSetModelFileWriter(MK_FEMWATER, std::move(writer));

  // A super file listed by a project leaves the mesh the project brought alone.
  daSetFileReader(kFemwaterFileKind, [](const FileReadRequest& request) {
    const bool listedByProject = (request.options & OPEN_NO_RECENT_FILE) != 0 && me3DMesh().nodes.numNodes > 0;
    return fwOpenFile(request.fullPath, listedByProject);
  });
  // A text project's card names the super file; a mesh read from an earlier card stays.
  daSetProjectCardReader("femwater", [](const std::string& path, std::string&) {
    fwOpenFile(path, me3DMesh().nodes.numNodes > 0);
  });
  // A saved solution is read again from the files beside its super file; when none is there, the
  // super file is looked for (and may be browsed for).
  daSetSolutionKindReader("femwsol", [](const std::string& stored, bool& askAgain) {
    std::string path = stored;
    ioRemoveExtension(path);
    path += ".fws";
    fwsolutionfiles files;
    fwFindSolutionFiles(path, files);
    bool found = false;
    for (bool f : files.found) found = found || f;
    if (!found && daFindExternalFile(askAgain, path)) fwFindSolutionFiles(path, files);
    fwReadFWSolutionFiles(files, ptGetModuleRoot(6));
    // The mesh's drawing lists were built before its solution came back.
    fwSetDisplayAttsDirty(1);
    mdSet3DMeshDispAttsChanged(true);
  });
  fwfilehandlers handlers;
  handlers.readMesh = [](std::FILE* file, const std::string& path) { return !daRead3DMeshData(file, path); };
  fwSetFileHandlers(std::move(handlers));
}
