// Reading a point shapefile of 200000 records into its shape list, against reading the same file's
// bytes with fread, in the same run. The target: the reader within 3x of the bare reading (counter
// "ratio").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gis/shapefile/Shapefile.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The shapefile is assembled in a string, has its length field patched and goes to disk in one
// write, all in the constructor of a namespace-scope object. It therefore exists before any
// benchmark runs and is removed at program exit. The timed part opens it through a new EShapefile,
// against one fread into a buffer allocated beforehand.
constexpr int kPoints = 200000;

void putBigEndian(std::string& bytes, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift);
}
// Appends the value's bytes as they lie in memory, so the order is little-endian only on a
// little-endian host. Callers name std::int32_t to fix the width at 4 bytes.
template <class T>
void putLittleEndian(std::string& bytes, T v) {
  bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
}

class PointShapefile {
 public:
  PointShapefile() : path_(std::filesystem::temp_directory_path() / "zelt_shapefile_read_bench.shp") {
    std::string bytes;
    putBigEndian(bytes, 9994);
    // The sixth of these zeros, at byte 24, holds the place of the file length.
    for (int i = 0; i < 6; ++i) putBigEndian(bytes, 0);
    putLittleEndian<std::int32_t>(bytes, 1000);
    putLittleEndian<std::int32_t>(bytes, 1);
    for (double v : {0.0, 0.0, 1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0}) putLittleEndian(bytes, v);
    for (int i = 0; i < kPoints; ++i) {
      putBigEndian(bytes, static_cast<std::uint32_t>(i + 1));
      // Content length in 16-bit words: a 4-byte type and two 8-byte coordinates make 20 bytes, or
      // 10 words.
      putBigEndian(bytes, 10);
      putLittleEndian<std::int32_t>(bytes, 1);
      putLittleEndian(bytes, static_cast<double>(i % 1000));
      putLittleEndian(bytes, static_cast<double>(i / 200));
    }
    // Known only after the last record: 100 header bytes + 200000 x 28 = 5600100 bytes, or 2800050
    // words.
    const std::uint32_t words = static_cast<std::uint32_t>(bytes.size() / 2);
    std::string length;
    putBigEndian(length, words);
    bytes.replace(24, 4, length);
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  ~PointShapefile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

const PointShapefile pointShapefile;

void BM_ShapefileAgainstFread(benchmark::State& state) {
  RecordingUserInterface ui;
  std::unique_ptr<EShapefile> file;
  std::vector<char> bytes(std::filesystem::file_size(pointShapefile.path()));
  timeAgainstReference(
      state, [&] { file = std::make_unique<EShapefile>(); },
      [&] { benchmark::DoNotOptimize(file->Open(pointShapefile.path())); }, [] {},
      [&] {
        std::FILE* in = std::fopen(pointShapefile.path().c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
      });
}
BENCHMARK(BM_ShapefileAgainstFread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
