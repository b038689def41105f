// The transport solution readers on mutated input, on a 3 x 4 x 2 grid: the first byte picks the
// file the rest becomes: the dataset super file (".dss") read as a solution, the result super file
// (".mtr") read through "Read Solution", or a species' UCN file converted into a dataset file and
// read back. Any file may be refused or read as nothing; none may crash a reader.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridRecord.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/UcnDatasets.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const std::string folder = [] {
    mtInstallTransportModel();
    geInstallGridDataSetOwners();
    mtInstallTransportSolutionReader();
    const std::filesystem::path where =
        std::filesystem::temp_directory_path() / ("zelt-fuzz-transport-" + std::to_string(::getpid()));
    std::filesystem::create_directories(where);
    return where.string() + "/";
  }();
  if (!ge3DGrid().exists()) fdiBuildUnit3DGrid(3, 4, 2);
  const std::string input = fuzzInputFile(data + 1, size - 1);
  for (const char* stale : {"run.dss", "run.mtr", "MT3D001.UCN"}) std::filesystem::remove(folder + stale);
  const auto place = [&](const char* name) { std::filesystem::copy_file(input, folder + name); };
  switch (data[0] % 3) {
    case 0:
      place("run.dss");
      mtReadTransportSolution(folder + "run.dss", ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)), 3);
      break;
    case 1:
      place("run.mtr");
      std::ofstream(folder + "run.dss") << "DATA \"conc.dat\"\n";
      mtReadSolution(folder + "run.mts");
      break;
    default:
      place("MT3D001.UCN");
      mtSpecies() = {{"tracer", 1}};
      if (mtConvertUcnFiles(folder + "run"))
        mtReadTransportSolution(folder + "run.dss", ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)), 3);
      mtSpecies().clear();
      break;
  }
  // What was read goes again; the grid keeps its root item for the next input.
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D));
  for (ETreeItem* child = ptGetFirstChildItem(root); child; child = ptGetFirstChildItem(root))
    ptDeleteItem(child, false);
  return 0;
}
