#include "io/project/groups/Art3dModelFiles.h"

#include <filesystem>
#include <string>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridRecord.h"
#include "io/datafiles/grid/GridCardFile.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSimulationFile.h"
#include "models/art3d/Art3dSolution.h"

namespace {

// The open dispatcher's kind of ART3D simulation files.
constexpr int kArt3dKind = 39;

// A simulation not yet named is written beside the project, under the project's name.
std::string superFileName() {
  const std::string named = artGetSimulationPath();
  if (!named.empty()) return named;
  return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".art";
}

}  // namespace

void daInstallArt3dModelFiles() {
  artSetGridFileAccess({daWrite3DGridFile, daRead3DGridData});
  ModelFileWriter writer;
  writer.exists = artSimulationExists;
  writer.superFileName = superFileName;
  writer.setSuperFileName = artSetSimulationPath;
  writer.write = [](const std::string& path, const std::string&, std::string& notWritten) {
    if (artWriteSimulation(path)) return true;
    notWritten = "The file " + path + " could not be written.";
    return false;
  };
  daSetModelFileWriter(MK_ART3D, std::move(writer));
  // A project's model file lives on the project's grid; a file the user opens brings its own.
  daSetFileReader(kArt3dKind, [](const FileReadRequest& request) {
    return artReadSimulation(request.fullPath, (request.options & OPEN_NO_RECENT_FILE) != 0);
  });
  // A text project's card: on the grid an earlier card of the project read.
  daSetProjectCardReader("art3d",
                         [](const std::string& path, std::string&) { artReadSimulation(path, ge3DGrid().exists()); });
  // A saved solution is read again from the dataset super file of its run.
  daSetSolutionKindReader("art3dsol", [](const std::string& stored, bool& askAgain) {
    std::string path = stored;
    ioRemoveExtension(path);
    path += ".dss";
    if (daFindExternalFile(askAgain, path)) artReadSolution(path);
  });
}
