/*
 * Connects the ADH simulation to project saving and file opening by handing callbacks to three
 * registries. After registration, a save asks the writer for a path and calls its write function,
 * while a super file goes through the reader.
 */
#include "io/project/groups/AdhModelFiles.h"

#include <filesystem>
#include <string>

#include "core/project/ProjectState.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/groups/ModelFiles.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/AdhSuperFile.h"

namespace {

constexpr int kAdhSuperFileKind = 40;

}  // namespace

void daInstallAdhModelFiles() {
  ModelFileWriter writer;
  writer.exists = adSimulationExists;
  // A new simulation has no file name of its own yet: it is written beside the project, under its name.
  writer.superFileName = [] {
    if (!adSimulation().name.empty()) return adGetSimulationPath();
    return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".ads";
  };
  writer.setSuperFileName = adSetSimulationPath;
  writer.write = [](const std::string& path, const std::string&, std::string& notWritten) {
    if (adWriteADHFiles(path)) return true;
    notWritten = "The file " + path + " could not be written.";
    return false;
  };
  daSetModelFileWriter(MK_ADH, std::move(writer));
  daSetFileReader(kAdhSuperFileKind, [](const FileReadRequest& request) {
    // Both conditions are needed: with OPEN_NO_RECENT_FILE set but a mesh of 0 nodes, the flag is
    // false, as for a file the user opens.
    const bool listedByProject = (request.options & OPEN_NO_RECENT_FILE) != 0 && me3DMesh().nodes.numNodes > 0;
    return adReadSuperFile(request.fullPath, listedByProject);
  });
  // The reader is wrapped because its result has to be inverted: a zero return from
  // daRead3DMeshData becomes true.
  adSetMeshFiles({daWrite3DMeshFile, [](std::FILE* file, const std::string& path) {
                    return !daRead3DMeshData(file, path);
                  }});
}
