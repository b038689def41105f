// The SEEP2D readers: the input bytes as an input file read into a mesh and onto the mesh, and as
// the cards of a super file; any input may be refused, none may crash them or make them hang.
#include <cstdio>

#include "FuzzInput.h"
#include "base/io/LineReader.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dInputFile.h"
#include "models/seep2d/Seep2dSuperFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  for (int mode : {SEEP_READ_MESH, SEEP_READ_CONDITIONS})
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) spiReadSeep(file, mode);
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::string first;
    ioReadLine(first, file);
    // The project's form: a SEEP card naming this very file reads only its conditions.
    spiReadSuperFile(file, path, SEEP_OPEN_PROJECT_MODEL);
    std::fclose(file);
  }
  spiFreeAllBCs();
  daDelete2DMeshData();
  mlDeleteAllMaterials();
  return 0;
}
