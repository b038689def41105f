// The dataset import of ascii dataset files into a mesh.
#include "FuzzMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  daReadAsciiDatasetFile(fuzzInputFile(data, size), fuzzMeshTarget());
  emptyMesh();
  return 0;
}
