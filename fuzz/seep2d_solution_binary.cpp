// The SEEP2D sections of binary dataset files, read into a mesh through the dataset reader.
#include "FuzzMesh.h"
#include "models/seep2d/Seep2dSolutionBlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = (spInstallSolutionSectionReaders(), true);
  (void)installed;
  fnReadBinaryDataSetFile(fuzzInputFile(data, size), fuzzMeshTarget());
  emptyMesh();
  return 0;
}
