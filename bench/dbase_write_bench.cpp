// Writing a dBase table of 100000 records of 5 fields (declaring, filling each field, writing each
// record, the final header), against writing the same bytes with one fwrite per record, in the same
// run. The target: the writer within 3x of the bare writing (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gis/arc/DbaseWriter.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kRecords = 100000;

const std::filesystem::path kWritten = std::filesystem::temp_directory_path() / "zelt_dbase_write_bench.dbf";
const std::filesystem::path kCopied = std::filesystem::temp_directory_path() / "zelt_dbase_write_bench_copy.dbf";

void writeTable() {
  std::unique_ptr<dbaserec> table;
  giInitDBaseFile(kWritten.string(), table);
  giAddField(*table, "NAME", 'C', 16, 0);
  giAddField(*table, "X", 'N', 14, 3);
  giAddField(*table, "Y", 'N', 14, 3);
  giAddField(*table, "DEPTH", 'F', 10, 2);
  giAddField(*table, "DATE", 'D', 8, 0);
  const std::string name = "scatter point";
  for (int i = 0; i < kRecords; ++i) {
    giSetDBaseFieldValue(*table, table->fields[0], name, 0);
    giSetDBaseFieldValue(*table, table->fields[1], "", 1000.0 + i * 0.5);
    giSetDBaseFieldValue(*table, table->fields[2], "", 2000.0 - i * 0.25);
    giSetDBaseFieldValue(*table, table->fields[3], "", i % 300 * 0.1);
    giSetDBaseFieldValue(*table, table->fields[4], "", 20240101 + i % 28);
    giWriteDBaseRecord(*table, i);
  }
  giWriteDBaseHeader(*table);
  giCloseDBaseFile(table);
}

void BM_DbaseWriterAgainstFwrite(benchmark::State& state) {
  RecordingUserInterface ui;
  writeTable();
  std::ifstream in(kWritten, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t header = 33 + 32 * 5, length = (bytes.size() - header) / kRecords;
  timeAgainstReference(
      state, [] {}, writeTable, [] {},
      [&] {
        std::FILE* out = std::fopen(kCopied.c_str(), "wb");
        std::fwrite(bytes.data(), 1, header, out);
        for (int i = 0; i < kRecords; ++i) std::fwrite(bytes.data() + header + i * length, 1, length, out);
        std::fclose(out);
      });
  std::filesystem::remove(kWritten);
  std::filesystem::remove(kCopied);
}
BENCHMARK(BM_DbaseWriterAgainstFwrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
