// The SEEP2D sections of ascii dataset files, read into a mesh through the dataset reader.
#include "FuzzMesh.h"
#include "models/seep2d/Seep2dSolutionBlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = (spInstallSolutionSectionReaders(), true);
  (void)installed;
  daReadAsciiDatasetFile(fuzzInputFile(data, size), fuzzMeshTarget());
  emptyMesh();
  return 0;
}
