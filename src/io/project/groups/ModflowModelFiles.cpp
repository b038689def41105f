#include "io/project/groups/ModflowModelFiles.h"

#include <filesystem>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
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

void writePackageSet() {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  std::string base = superFileName();
  ioRemoveExtension(base);
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  mfExportSimulation(*simulation, request);
  simulation->name = base;
}

}  // namespace

void daInstallModflowModelFiles() {
  ModelFileWriter writer;
  writer.exists = [] { return mfSimulation() != nullptr; };
  writer.superFileName = superFileName;
  writer.setSuperFileName = mfSetSimulationBasePath;
  writer.write = writePackageSet;
  daSetModelFileWriter(MK_MODFLOW, std::move(writer));
}
