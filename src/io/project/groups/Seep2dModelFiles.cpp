#include "io/project/groups/Seep2dModelFiles.h"

#include <filesystem>
#include <string>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/seep2d/Seep2dSuperFile.h"

namespace {

// The open dispatcher's kind of SEEP2D super files and input files.
constexpr int kSeep2dKind = 38;

// The solution files beside base (a path without extension); false when it names no file or none of
// them is there.
bool solutionFilesAt(const std::string& base, seep2dsolutionpaths& paths, seep2dsolutionflags& flags) {
  const std::string name = ouGetFileName(base);
  if (name.empty()) return false;
  spGetSolutionFileList(ouGetFilePath(base), name, paths, flags);
  std::error_code ignored;
  for (const std::string& path : paths)
    if (std::filesystem::is_regular_file(path, ignored)) return true;
  return false;
}

}  // namespace

void daInstallSeep2dModelFiles() {
  ModelFileWriter writer;
  writer.exists = spSimulationExists;
  // A new simulation has no file name of its own yet: it is written beside the project, under its name.
  writer.superFileName = [] {
    if (!spFiles().superFile.empty()) return spGetSuperFilePath();
    return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".sps";
  };
  writer.setSuperFileName = spSetFileNames;
  writer.write = [](const std::string& path, const std::string&, std::string& notWritten) {
    spSetFileNames(path);
    bool inputWritten = false;
    if (!spWriteSuperFile(&inputWritten)) {
      notWritten = "The file " + path + " could not be written.";
      return false;
    }
    if (inputWritten) return true;
    notWritten = "The file " + spFiles().folder + spFiles().input + " could not be written.";
    return false;
  };
  daSetModelFileWriter(MK_SEEP2D, std::move(writer));
  daSetFileReader(kSeep2dKind, [](const FileReadRequest& request) {
    const int mode = request.options & OPEN_NO_RECENT_FILE ? SEEP_OPEN_PROJECT_MODEL : SEEP_OPEN_BY_USER;
    return spOpenSeep2DFile(request.file, request.fullPath, mode);
  });
  daSetProjectCardFileReader("seep2d", [](std::FILE* file, const std::string& path) {
    spOpenSeep2DFile(file, path, SEEP_OPEN_TEXT_PROJECT);
  });
  // A saved solution is read again from the files beside its super file, the ".ssl" before the ".sol".
  // The list stores the super file's base with ".*": the super file is browsed for only when none of
  // the solution files is there.
  daSetSolutionKindReader("seepsol", [](const std::string& stored, bool& askAgain) {
    std::string base = stored;
    ioRemoveExtension(base);
    // An entry without a run name names no files: there is nothing to look for or browse for.
    if (ouGetFileName(base).empty()) return;
    seep2dsolutionpaths paths;
    seep2dsolutionflags flags;
    if (!solutionFilesAt(base, paths, flags)) {
      std::string superFile = base + ".sps";
      if (!daFindExternalFile(askAgain, superFile)) return;
      base = superFile;
      ioRemoveExtension(base);
      if (!solutionFilesAt(base, paths, flags)) return;
    }
    spLoadSolutionFiles(flags, paths, ouGetFileName(base));
  });
}
