// Reading a borehole card file of 10^5 boreholes with 10 contacts each, against reading the same
// lines and taking every token off them with the program's token reader. The target: the borehole
// reader within 3x of tokenising alone. Both run for several seconds, so the figure is that of a
// program reading files in turn (the pooled records reuse their memory), not of the first read's
// page faults alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "geom/borehole/Borehole.h"
#include "io/datafiles/borehole/BoreholeCardFile.h"

namespace {

constexpr int kBoreholes = 100000;
constexpr int kContacts = 10;

// The file exists from the start of the benchmarks to their end.
class CardFile {
 public:
  CardFile() : path_(std::filesystem::temp_directory_path() / "zelt_borehole_cards_bench.bor") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fputs("BHOLE\nDISW 1\nDSETS 0\n", file);
    for (int b = 0; b < kBoreholes; ++b) {
      std::fprintf(file, "BEGH\nBNAM \"hole %d\"\nCONT %d\n", b, kContacts);
      const double x = (b % 1000) * 10.0, y = (b / 1000) * 10.0;
      for (int c = 0; c < kContacts; ++c)
        std::fprintf(file, "  %.3f\t%.3f\t%.3f\t%d\t%d\t%d\n", x, y, 100.0 - c * 7.5, c % 4, c % 4, 0);
      std::fputs("ENDH\n", file);
    }
    std::fclose(file);
  }
  ~CardFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const CardFile cardFile;

void ReadBoreholeFile(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(cardFile.path().c_str(), "rb");
    benchmark::DoNotOptimize(daiReadBoreholeData(file, cardFile.path()));
    std::fclose(file);
    state.PauseTiming();
    bhDeleteAllBoreholes();
    state.ResumeTiming();
  }
}
BENCHMARK(ReadBoreholeFile)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void TokenizeSameFile(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(cardFile.path().c_str(), "rb");
    std::string line, token;
    std::size_t tokens = 0;
    while (ioReadLine(line, file))
      while (ioReadToken(line, token) && !token.empty()) ++tokens;
    std::fclose(file);
    benchmark::DoNotOptimize(tokens);
  }
}
BENCHMARK(TokenizeSameFile)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
