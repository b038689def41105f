// The readers of MODAEM's trace and inquiry files, in both forms ModAEM writes, and of its point
// results. Any file may end a reader early; none may crash it, hang it or make it take a size from
// the file.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "models/modaem/AemParticleSets.h"
#include "models/modaem/AemResultFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  const auto each = [&path](auto&& read) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (file) read(file.get());
  };
  std::map<long, double> flows;
  each([](std::FILE* f) { aemReadDryWellIds(f); });
  each([&](std::FILE* f) { aemReadLineSinkFlows(f, false, flows); });
  each([&](std::FILE* f) { aemReadLineSinkFlows(f, true, flows); });
  each([&](std::FILE* f) { aemReadBoundaryFlows(f, flows); });
  each([](std::FILE* f) {
    std::vector<double> heads;
    aemReadDoubles(f, 1000, heads);
  });
  each([](std::FILE* f) {
    aemParticleSets().ReadTraces(f);
    aemParticleSets().Clear();
  });
  return 0;
}
