#include "io/project/groups/Wash123dModelFiles.h"

#include <filesystem>
#include <string>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/OneDMeshGroup.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/wash123d/WashFileSet.h"
#include "models/wash123d/WashMeshFiles.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"
#include "models/wash123d/WashSuperFileReader.h"

namespace {

constexpr int kWashFileKind = 37;

// A simulation not yet named is written beside the project, under the project's name.
std::string wash123dModelFilesSuperFileName() {
  if (!wsSimulation) return {};
  if (!wsSimulation->name.empty()) return wsSimulation->name + ".wss";
  return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".wss";
}

bool wash123dModelFilesWriteFileSet(const std::string& path, const std::string&, std::string& notWritten) {
  if (!wsSimulation) return false;
  std::string prefix = path;
  ioRemoveExtension(prefix);
  return wsiWriteAllFiles(*wsSimulation, prefix, &notWritten);
}

// The geometry file holds the meshes as the project file does, without their datasets' compression.
// It is a file of the model, not the project's: the datasets written into it go on loading from the
// files they have (the project file, once the save that writes the model is done).
ProjectWriteContext geometryFileContext(hid_t group) {
  ProjectWriteContext context;
  context.file = group;
  context.mode = PW_ZOPA;
  return context;
}

bool writeMeshGroup(hid_t group, int kind) {
  const ProjectWriteContext context = geometryFileContext(group);
  return daiWriteHdf5Mesh(group, kind, context);
}

bool write1DMeshGroup(hid_t group) {
  const ProjectWriteContext context = geometryFileContext(group);
  return daiWriteHdf51DMesh(group, -1, context);
}

}  // namespace

void daInstallWash123dModelFiles() {
  ModelFileWriter writer;
  writer.exists = wsSimulationExists;
  writer.superFileName = wash123dModelFilesSuperFileName;
  writer.setSuperFileName = wsSetSimulationName;
  writer.write = wash123dModelFilesWriteFileSet;
  daSetModelFileWriter(MK_WASH123D, std::move(writer));
  wsSetGeometryGroupWriters({writeMeshGroup, write1DMeshGroup});

  // A super file listed by an HDF5 project leaves the meshes the project brought alone.
  daSetFileReader(kWashFileKind, [](const FileReadRequest& request) {
    return wsOpenFile(request.fullPath, (request.options & OPEN_NO_RECENT_FILE) != 0);
  });
  // A text project's card: the meshes of earlier cards of the project stay.
  daSetProjectCardReader("wash123d", [](const std::string& path, std::string&) {
    wsOpenFile(path, me3DMesh().nodes.numNodes > 0 || me2DMesh().nodes.numNodes > 0);
  });
  // The solutions the project lists come back once the simulation is read.
  daSetSolutionKindReader("washsol", [](const std::string& stored, bool& askAgain) {
    std::string path = stored;
    if (daFindExternalFile(askAgain, path)) wsReadSolutionFile(path);
  });
  EWsMeshReaders readers;
  readers.read3DMesh = [](std::FILE* file, const std::string& path) { return !daRead3DMeshData(file, path); };
  readers.read2DMesh = [](std::FILE* file, const std::string& path) { return daRead2DMeshData(file, path); };
  wsSetMeshReaders(std::move(readers));
}
