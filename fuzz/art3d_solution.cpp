// The ART3D solution readers on mutated input, on a 3 x 4 x 2 grid: the first byte picks the file the
// rest becomes: the dataset super file (".dss"), the stochastic run list (".sto") or the simulation
// file whose REFTIME card dates the datasets (".art"). Any file may be read as nothing; none may
// crash a reader, make it hang or keep more than a bounded line in memory.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "data/OpenFile.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSolution.h"
#include "models/utchem/UtchemSolutionList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const std::string folder = [] {
    geInstallGridDataSetOwners();
    const std::filesystem::path where =
        std::filesystem::temp_directory_path() / ("zelt-fuzz-art3d-" + std::to_string(::getpid()));
    std::filesystem::create_directories(where);
    artSetSimulationPath((where / "run.art").string());
    return where.string() + "/";
  }();
  if (!ge3DGrid().exists()) fdiBuildUnit3DGrid(3, 4, 2);
  const std::string input = fuzzInputFile(data + 1, size - 1);
  for (const char* stale : {"run.dss", "run.sto", "run.art"}) std::filesystem::remove(folder + stale);
  const char* names[] = {"run.dss", "run.sto", "run.art"};
  const char* name = names[data[0] % 3];
  std::filesystem::copy_file(input, folder + name);
  if (data[0] % 3 == 1) {
    if (FilePtr sto = openFile(folder + name, "rb"))
      for (const std::string& run : artReadStochasticRunNames(sto.get()))
        if (run.size() > kChSolutionLineLimit) __builtin_trap();
  }
  if (data[0] % 3 == 2) std::ofstream(folder + "run.dss") << "DATA \"conc.dat\"\n";
  artReadSolution(folder + "run.art");
  // What was read goes again; the grid keeps its root item for the next input.
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D));
  for (ETreeItem* child = ptGetFirstChildItem(root); child; child = ptGetFirstChildItem(root))
    ptDeleteItem(child, false);
  return 0;
}
