// The dataset import of zopa dataset files into a mesh.
#include "FuzzMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fnReadZopaDataSetFile(fuzzInputFile(data, size), fuzzMeshTarget());
  emptyMesh();
  return 0;
}
