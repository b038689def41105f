// The text form of the tree file, read into an empty project tree.
#include <cstdio>

#include "FuzzInput.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  ptReadTreeText(file, 6.0);
  std::fclose(file);
  ptResetTree();
  return 0;
}
