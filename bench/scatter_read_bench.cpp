// Reading a SCAT2D file of 10^6 labelled points into a scatter set, against reading the same
// file's lines and tokens with the program's line and token readers alone. The target: the scatter
// reader within 3x of the bare token reading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "io/datafiles/scatter/ScatterCardFile.h"

namespace {

constexpr int kPoints = 1000000;

class ScatterFile {
 public:
  ScatterFile() : path_(std::filesystem::temp_directory_path() / "zelt_scatter_read_bench.xy") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> coordinate(0.0, 1e5);
    std::fprintf(file, "SCAT2D\nBEGSET\nNAME  \"bench\"\nID   1\nIXY %d\n", kPoints);
    for (int i = 0; i < kPoints; ++i)
      std::fprintf(file, "\"p%d\" %.6f %.6f %d %d\n", i, coordinate(random), coordinate(random), 1, i % 2);
    std::fputs("ENDSET\n", file);
    std::fclose(file);
  }
  ~ScatterFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const ScatterFile scatterFile;

void BM_ScatterReader(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(scatterFile.path().c_str(), "rb");
    scRead2DScatterPointFile(file, scatterFile.path());
    std::fclose(file);
    benchmark::DoNotOptimize(scGet2DScatterList().head);
    state.PauseTiming();
    scResetScatterModule();
    ptResetTree();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScatterReader)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Every line, every token of it, and the numbers read as the scatter reader reads them.
void BM_TokenReading(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(scatterFile.path().c_str(), "rb");
    std::string line, token;
    double sum = 0.0;
    while (ioReadLine(line, file)) {
      if (!ioReadToken(line, token)) continue;
      double x = 0.0, y = 0.0;
      int material = 0, fixed = 0;
      if (ioReadDouble(line, x) && ioReadDouble(line, y) && ioReadInt(line, material) && ioReadInt(line, fixed))
        sum += x + y + material + fixed;
    }
    std::fclose(file);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TokenReading)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
