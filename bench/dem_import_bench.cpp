// The DEM import against bare work over the same data, in the same run (counter "ratio"):
// building the grid of a 2000 x 2000 Arc ASCII grid, target within 3x of reading its 4 x 10^6
// numbers with the program's line and token readers; one 3 x 3 smoothing pass of a 2000 x 2000
// grid, target within 2x of a plain 3 x 3 mean over the same floats.
//
// Smoothing reached on this machine (Release, medians of 5 paired rounds, three runs, machine
// loaded): 2.8-3.4 (22-25 ms against 7); before, 22.5-23.1. What did it: four columns smoothed side
// by side in vector lanes, each a few rows behind its west neighbour (a cell waits on the one
// south of it, so one column is a chain of dependent sums); each column checked for missing
// values and stored just before the pass reaches it (one read of the cells from memory, no zeroed
// copy), the next strip's columns fetched ahead, and the stored elevations on huge pages (a fresh
// 16 MB on small pages cost 4096 page faults, a third of the pass). Tried and dropped: eight lanes
// (two vectors a step spill registers: twice as slow), larger skews up to 7 rows (no change), lanes
// gathered in a loop (a serial chain of inserts, slower), the limit's tests of the sum run beside
// the test for a tiny sum (more selections; median 19.3 ms against 18.7), two rows of each lane
// taken with one 16-byte load and four shuffles (three more vectors live; 24.2 ms against 19.3).
// What is left: about 23 instructions a cell in the vector loop, most of them gathering each
// lane's neighbours from its own column and scattering the results, where the mean reads
// contiguous floats; and the stored copy's 16 MB.
//
// On a second machine, whose 32 MB cache holds both of the mean's arrays (2.0-2.6 ms), the pass
// takes 12.5-15 ms: 5.6-6.5 at load 5, 4.1-7.4 at load 11 to 17. Its time there, by cycle counts
// of the parts: reading the grid's 32 MB from memory (the column checks, which come first) about
// 1.3 ms, the stored copy's fresh pages 2 ms on huge pages (12 ms when the kernel gave small
// ones), the vector steps 3.8 cycles a cell. Tried there and dropped (results bit for bit the
// same, no change): each strip's columns copied into a buffer with every column skewed below its
// west neighbour, so that a vector's neighbours are one plain load and its results one store, at
// two, three and four vectors a step and skews of 2 to 8 rows (the vector steps took as long at
// every width, so they are not waiting on the chains; the copies in and out took what the gathers
// had), with the limit's tests beside the tiny test again. The reads and the fresh pages alone are
// 1.6 times the mean.
// Later, on that second machine (load 3-12, five runs): 5.97 [5.85-9.66], 10.6 ms against a mean of
// 1.78 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/dem/import/DemGrid.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/import/DemSmoothing.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 2000;

class ArcGridFile {
 public:
  ArcGridFile() : path_(std::filesystem::temp_directory_path() / "zelt_dem_import_bench.asc") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> number(0.0, 3000.0);
    std::fprintf(file, "ncols %d\nnrows %d\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n", kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
      for (int col = 0; col < kSide; ++col) std::fprintf(file, "%.2f ", number(random));
      std::fputc('\n', file);
    }
    std::fclose(file);
  }
  ~ArcGridFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const ArcGridFile arcGridFile;

void BM_ReadArcGridAgainstTokenReading(benchmark::State& state) {
  std::vector<double> values;
  timeAgainstReference(
      state,
      [&] {
        dmClearDEMData();
        std::vector<std::string> names{arcGridFile.path()};
        int actual = 0;
        dmImportDEM(DEM_ARC, "", names, actual);
        demimportrec& dem = dmDEMImportState();
        dmGetDEMExtents(dem.ymin, dem.ymax, dem.xmax, dem.xmin);
      },
      [&] { benchmark::DoNotOptimize(dmiReadDEMs(1, 0, DEM_ARC)); }, [&] { values.clear(); },
      [&] {
        std::FILE* file = std::fopen(arcGridFile.path().c_str(), "rb");
        std::string line;
        for (int skip = 0; skip < 6; ++skip) ioReadLine(line, file);
        while (ioReadLine(line, file))
          for (double value = 0.0; ioReadDouble(line, value);) values.push_back(value);
        std::fclose(file);
        benchmark::DoNotOptimize(values.data());
      });
  dmClearDEMData();
}
BENCHMARK(BM_ReadArcGridAgainstTokenReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SmoothingPassAgainstPlainMean(benchmark::State& state) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<float> number(0.0f, 100.0f);
  std::vector<float> source(static_cast<std::size_t>(kSide) * kSide), mean(source.size());
  for (float& v : source) v = number(random);
  demimportrec& dem = dmDEMImportState();
  timeAgainstReference(
      state,
      [&] {
        dmClearDEMData();
        dem.ncols = dem.nrows = kSide;
        dem.dx = dem.dy = 10.0;
        dem.cells.assign(kSide, std::vector<demcellrec>(kSide));
        for (int i = 0; i < kSide; ++i)
          for (int j = 0; j < kSide; ++j) dem.cells[i][j] = {source[static_cast<std::size_t>(i) * kSide + j], 1u};
      },
      [&] { dmSmoothDEM(); }, [] {},
      [&] {
        for (int i = 1; i < kSide - 1; ++i)
          for (int j = 1; j < kSide - 1; ++j) {
            float sum = 0.0f;
            for (int a = -1; a <= 1; ++a)
              for (int b = -1; b <= 1; ++b) sum += source[static_cast<std::size_t>(i + a) * kSide + j + b];
            mean[static_cast<std::size_t>(i) * kSide + j] = sum / 9.0f;
          }
        benchmark::DoNotOptimize(mean.data());
      });
  dmClearDEMData();
}
BENCHMARK(BM_SmoothingPassAgainstPlainMean)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
