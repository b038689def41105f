// Importing a binary MODPATH pathline file of 10^6 records (1000 particles of 1000 points) into a
// particle set, against reading its 32-byte records into memory, in the same run. The target: the
// import within 3x of the bare reading (counter "ratio").
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "models/modpath/files/PathlineImport.h"
#include "models/modpath/particles/Particles.h"
#include "paired_timing.h"

namespace {

// 1,000,000 records of 32 bytes, so about 32 MB on disk and again in the reference's vector.
constexpr int kParticles = 1000, kPoints = 1000;

// Owns the input file: the constructor writes it and the destructor removes it, so the object must
// live until the last timed read.
class PathlineFile {
 public:
  PathlineFile() : path_(std::filesystem::temp_directory_path() / "zelt_modpath_pathlines_bench.pth") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    // 11 characters, 69 blanks and 4 zero bytes make 84 bytes, the size the reference loop skips
    // before its first record.
    const std::string header = "MODPATH 4.3" + std::string(69, ' ') + std::string(4, '\0');
    std::fwrite(header.data(), 1, header.size(), file);
    for (int p = 1; p <= kParticles; ++p)
      for (int i = 0; i < kPoints; ++i) {
        // Slots 1, 2, 4 and 5 are placeholders for floats; slot 3 stays 0. Particle numbers start
        // at 1.
        std::array<std::int32_t, 8> record{p, 0, 0, 0, 0, 0, p, 1};
        const float values[4] = {static_cast<float>(i), static_cast<float>(p), 1.0f, static_cast<float>(i)};
        // Copies the floats' bits, since assigning them to the integers would convert the values.
        // For p = 2, i = 3 the record holds 2, 3.0f, 2.0f, 0, 1.0f, 3.0f, 2, 1.
        std::memcpy(&record[1], &values[0], 8);
        std::memcpy(&record[4], &values[2], 8);
        std::fwrite(record.data(), 4, 8, file);
      }
    std::fclose(file);
  }
  ~PathlineFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_BinaryPathlinesAgainstRecordReading(benchmark::State& state) {
  const PathlineFile pathlines;
  EParticles& particles = mpModflowParticles();
  particles.NewSet(false, true);
  // One particle for each of the numbers 1 to 1000 written in the file.
  for (int p = 0; p < kParticles; ++p) particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), 0);
  std::vector<std::array<std::int32_t, 8>> records;
  // Each side's clean-up drops the results of its previous round. Clearing the vector keeps its
  // capacity, so later rounds of the reference append without growing it again.
  timeAgainstReference(
      state, [&] { particles.DeletePathlines(0); },
      [&] { benchmark::DoNotOptimize(mpiImportPathlineFile(pathlines.path(), 0)); },
      [&] { records.clear(); },
      [&] {
        std::FILE* file = std::fopen(pathlines.path().c_str(), "rb");
        char header[84];
        if (std::fread(header, 1, sizeof header, file) == sizeof header) {
          std::array<std::int32_t, 8> record;
          while (std::fread(record.data(), 4, 8, file) == 8) records.push_back(record);
        }
        std::fclose(file);
        benchmark::DoNotOptimize(records.data());
      });
  particles.Clear();
}
BENCHMARK(BM_BinaryPathlinesAgainstRecordReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
