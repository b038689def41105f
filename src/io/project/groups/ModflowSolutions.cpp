/*
 * Turns a name stored in a project into a read of MODFLOW results, from either one result super
 * file or a set of solution files sharing a base name. The solution-list entry first locates the
 * file on disk and needs a simulation for a file set; the text project's card goes straight to the
 * reader without that condition.
 */
#include "io/project/groups/ModflowSolutions.h"

#include <filesystem>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "io/project/ExternalFiles.h"
#include "io/project/ProjectReader.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solution/ResultSuperFile.h"
#include "models/modflow/solution/SolutionReader.h"

void daReadModflowSolution(const std::string& path, bool withSimulation) {
  if (path.find(".mfr") != std::string::npos) {
    mfReadResultSuperFile(0, path, nullptr, nullptr);
    return;
  }
  if (withSimulation && !mfSimulation()) return;
  std::string name = ouGetFileName(path);
  ioRemoveExtension(name);
  mfsolutionfiles files;
  mfBuildSolutionFileSet(ouGetFilePath(path), name, files);
  mfReadSolutionFiles(files, true, nullptr, nullptr);
}

void daInstallModflowSolutions() {
  daSetSolutionKindReader("modfsol", [](const std::string& stored, bool& askAgain) {
    std::string path = stored;
    // A solution read from its files alone has no result super file: its heads stand for it.
    std::string heads = stored;
    ioRemoveExtension(heads);
    heads += ".hed";
    std::error_code ignored;
    // With "run.mfr" gone but "run.hed" present, the path becomes "run.hed", which holds no ".mfr"
    // and so is read as the file set "run".
    if (!std::filesystem::exists(path, ignored) && std::filesystem::is_regular_file(heads, ignored)) path = heads;
    if (daFindExternalFile(askAgain, path)) daReadModflowSolution(path, true);
  });
  daSetProjectCardReader("modfsol", [](const std::string& path, std::string&) { daReadModflowSolution(path, false); });
}
