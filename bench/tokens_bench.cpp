// Tokenising a 100 MB file of numbers with the program's readers, against a plain std::from_chars
// loop over the same bytes. The target: the readers within 2x of the plain loop.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/io/LineReader.h"
#include "base/io/TextReader.h"
#include "base/io/TokenReader.h"

namespace {

// Writes one large file of random numbers and times four ways of summing it. Two baselines parse
// with std::from_chars, one from bytes already in memory and one reading the file in each
// iteration; the other two go through the program's line and token readers. The readers open and
// read the file themselves, so the baseline with the file read is their closer match. Each sum
// goes to DoNotOptimize so that the parsing is kept.
constexpr std::size_t kFileBytes = 100u << 20;
constexpr int kNumbersPerLine = 10;

// The file exists from the start of the benchmarks to their end.
class NumberFile {
 public:
  NumberFile() : path_(std::filesystem::temp_directory_path() / "zelt_tokens_bench.txt") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> value(-1e4, 1e4);
    std::string line;
    char number[32];
    // Whole lines are written until the size is reached, so the file runs past kFileBytes by less
    // than one line.
    for (std::size_t written = 0; written < kFileBytes; written += line.size()) {
      line.clear();
      for (int i = 0; i < kNumbersPerLine; ++i) {
        // The longest number, such as "-10000.000000", takes 13 characters and fits the buffer.
        // to_chars writes no terminating null, so the returned end pointer bounds the append.
        const auto end = std::to_chars(number, number + sizeof number, value(random), std::chars_format::fixed, 6).ptr;
        line.append(number, end).push_back(i + 1 < kNumbersPerLine ? ' ' : '\n');
      }
      std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
  }
  ~NumberFile() { std::filesystem::remove(path_); }
  const std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Constructed before main runs, so the file is written even when a filter selects none of these
// benchmarks.
const NumberFile numberFile;

std::vector<char> readWholeFile() {
  std::vector<char> bytes(std::filesystem::file_size(numberFile.path()));
  std::FILE* file = std::fopen(numberFile.path().c_str(), "rb");
  // Cut to the number of bytes actually read, so a short read leaves no zero bytes at the end to
  // be parsed.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return bytes;
}

double sumFromChars(const std::vector<char>& bytes) {
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  double sum = 0;
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\n')) ++p;
    double value = 0;
    const auto result = std::from_chars(p, end, value);
    // from_chars skips no white space itself, hence the loop above. After the last newline that
    // loop leaves p at end, the empty range gives an error, and this break ends the sum. Text that
    // is not a number would end it in the same way, leaving the rest unread.
    if (result.ec != std::errc()) break;
    sum += value;
    // Points just past the number, at its separator, which the next round skips.
    p = result.ptr;
  }
  return sum;
}

// Baseline: the bytes already in memory, only the number parsing timed.
void BM_FromCharsInMemory(benchmark::State& state) {
  // Read once, outside the timed loop.
  const std::vector<char> bytes = readWholeFile();
  for (auto _ : state) benchmark::DoNotOptimize(sumFromChars(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Baseline with the file read into memory each time, as the readers must read it.
void BM_FromCharsWithFileRead(benchmark::State& state) {
  // The vector is made anew each time, so its allocation and zero filling are timed along with the
  // read.
  for (auto _ : state) benchmark::DoNotOptimize(sumFromChars(readWholeFile()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void BM_TextReaderNextDouble(benchmark::State& state) {
  for (auto _ : state) {
    // A new reader for each iteration starts again at the top of the file and puts the opening
    // inside the timing.
    ioTextReader reader(numberFile.path());
    reader.Open();
    double sum = 0;
    double value = 0;
    while (reader.ReadLine()) {
      while (reader.NextDouble(value)) sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

void BM_ReadLineAndReadDouble(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(numberFile.path().c_str(), "r");
    ioSetLineNumber(file, 0);
    // One string serves all lines, so its storage can be reused from line to line.
    std::string line;
    double sum = 0;
    double value = 0;
    while (ioReadLine(line, file)) {
      while (ioReadDouble(line, value)) sum += value;
    }
    std::fclose(file);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}

BENCHMARK(BM_FromCharsInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FromCharsWithFileRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextReaderNextDouble)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadLineAndReadDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
