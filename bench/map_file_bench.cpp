// Reading a map file of one coverage that is a chain of 10^4 or 10^5 arcs (one vertex each): the
// larger file should take about ten times as long as the smaller, never more than fifteen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "data/tree/ProjectTree.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "io/datafiles/map/MapFileReader.h"

namespace {

std::string chainFile(int arcs) {
  const std::string path = "/tmp/map-bench-" + std::to_string(getpid()) + "-" + std::to_string(arcs) + ".map";
  std::ofstream out(path);
  out << "MAP\nVERSION 5\nBEGCOV\nCOVNAME \"chain\"\n";
  for (int i = 0; i <= arcs; ++i) out << "NODE\nXY " << i << " 0 1\nID " << i + 1 << "\nEND\n";
  for (int i = 1; i <= arcs; ++i)
    out << "ARC\nID " << i << "\nNODES " << i << ' ' << i + 1 << "\nARCVERTICES 1\n" << i - 0.5 << " 0.5 1\nEND\n";
  out << "ENDCOV\n";
  return path;
}

void BM_ReadMapFile(benchmark::State& state) {
  const std::string path = chainFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    feReadMapFile(file, path);
    std::fclose(file);
    state.PauseTiming();
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    fcDeleteAllCoverageAtts();
    ptResetTree();
    state.ResumeTiming();
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadMapFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
