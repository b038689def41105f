// The FEMWATER file opener on mutated super files (and geometry files, which it reads through the
// 3D mesh reader): the first byte says whether the geometry line is skipped, the rest is the file.
// Any file may be refused; none may crash the reader or make it hang.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSuperFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool installed = [] {
    fwInstallFemwater();
    fwfilehandlers handlers;
    handlers.readMesh = [](std::FILE* file, const std::string& path) { return !daRead3DMeshData(file, path); };
    fwSetFileHandlers(handlers);
    return true;
  }();
  (void)installed;
  const std::string path = fuzzInputFile(data + 1, size - 1);
  fwOpenFile(path, (data[0] & 1) != 0);
  daDelete3DMeshData();
  fwRecord() = femwaterrec{};
  return 0;
}
