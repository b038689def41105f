// The UTCHEM importer on mutated files: the first byte says whether the rest is the super file (with
// no input file beside it) or the input file (with no super file). Any file may be refused; none may
// crash the importer, make it hang, or size a list by a count it does not bound.
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "geom/grid/GridDeletion.h"
#include "models/utchem/UtchemImport.h"
#include "models/utchem/UtchemSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool installed = [] {
    chInstallUtchem();
    return true;
  }();
  (void)installed;
  const std::string base = fuzzInputFile(nullptr, 0) + "_run";
  const bool superFile = (data[0] & 1) != 0;
  std::remove((base + ".uts").c_str());
  std::remove((base + ".utc").c_str());
  std::ofstream(base + (superFile ? ".uts" : ".utc"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  chImportSimulation(kChSuperFileKind, base + ".uts");
  chDeleteSimulation();
  daDelete3DGridData(0);
  return 0;
}
