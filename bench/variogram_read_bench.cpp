// Reading a variogram section of one sample variogram with 10^5 points, against reading the same
// point lines with the program's line and token readers alone, in the same run. The target: the
// section reader within 3x of the bare token reading (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "io/datafiles/variogram/VariogramFile.h"
#include "paired_timing.h"

namespace {

constexpr int kPoints = 100000;

class SectionFile {
 public:
  SectionFile() : path_(std::filesystem::temp_directory_path() / "zelt_variogram_read_bench.dat") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> number(0.0, 1e4);
    std::fprintf(file, "BEGVAR\nBEGEXP\nEXPNAM \"bench\"\nVARTYP 0\nPOINTS %d\n", kPoints);
    for (int i = 0; i < kPoints; ++i) std::fprintf(file, "%f %f\n", number(random), number(random));
    std::fputs("ENDEXP\nENDVAR\n", file);
    std::fclose(file);
  }
  ~SectionFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const SectionFile sectionFile;

// Both sides start after the "BEGVAR" line.
std::FILE* openAfterFirstLine() {
  std::FILE* file = std::fopen(sectionFile.path().c_str(), "rb");
  std::string first;
  ioReadLine(first, file);
  return file;
}

void BM_VariogramSectionAgainstTokenReading(benchmark::State& state) {
  std::FILE* file = nullptr;
  timeAgainstReference(
      state, [&] { file = openAfterFirstLine(); },
      [&] {
        int line = 1;
        benchmark::DoNotOptimize(daiReadVariogramFile(file, "bench.dat", line, nullptr));
        std::fclose(file);
      },
      [&] { file = openAfterFirstLine(); },
      [&] {
        std::string text;
        double sum = 0.0;
        while (ioReadLine(text, file)) {
          double value = 0.0, distance = 0.0;
          if (ioReadDouble(text, value) && ioReadDouble(text, distance)) sum += value + distance;
        }
        std::fclose(file);
        benchmark::DoNotOptimize(sum);
      });
}
BENCHMARK(BM_VariogramSectionAgainstTokenReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
