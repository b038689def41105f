#include "io/project/groups/ModflowModelFiles.h"

#include <filesystem>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
#include "io/project/ProjectSaver.h"
#include "io/project/groups/ModelFiles.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// A simulation not yet named is written beside the project, under the project's name.
std::string superFileName() {
  const std::string named = mfGetSuperFileName();
  if (!named.empty()) return named;
  return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".mfs";
}

bool writePackageSet(const std::string& path, const std::string&, std::string& notWritten) {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return false;
  std::string base = path;
  ioRemoveExtension(base);
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  request.notWritten = &notWritten;
  return mfExportSimulation(*simulation, request);
}

// The simulation takes the saved super file's name, and MODPATH's composite budget file of an
// earlier run there goes, as it would be read with the new heads.
void takeSavedName(const std::string& path) {
  mfSetSimulationBasePath(path);
  std::string base = path;
  ioRemoveExtension(base);
  std::error_code ignored;
  std::filesystem::remove(base + ".cbf", ignored);
}

}  // namespace

void daInstallModflowModelFiles() {
  ModelFileWriter writer;
  writer.exists = [] { return mfSimulation() != nullptr; };
  writer.superFileName = superFileName;
  writer.setSuperFileName = takeSavedName;
  writer.write = writePackageSet;
  daSetModelFileWriter(MK_MODFLOW, std::move(writer));
  daSetSaveAsWriter(MK_MODFLOW, [](const std::string& path) {
    return daSaveModelFilesAs(MK_MODFLOW, path, "There is no MODFLOW simulation to save.");
  });
}
