// The WASH123D solution reader on mutated ".dss" files: the input is the solution super file, whose
// result files are looked for beside it and read with the program's dataset-file reader.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = [] {
    meInstallMeshDataSetOwners();
    wsSetDatasetFileReader([](const std::string& path, ETreeItem* folder) { return daReadDatasetFile(path, folder); });
    return true;
  }();
  (void)installed;
  std::filesystem::path path = fuzzInputFile(data, size);
  const std::filesystem::path solution = std::filesystem::path(path).replace_extension(".dss");
  std::error_code ignored;
  std::filesystem::copy_file(path, solution, std::filesystem::copy_options::overwrite_existing, ignored);
  EWsSimulation sim;
  wsReadSolution(sim, std::filesystem::path(path).replace_extension(".wss").string());
  ptResetTree();
  return 0;
}
