// The cell module of an SDTS transfer against bare reading, in the same run (counter "ratio"):
// reading the cells of a 1201 x 1201 transfer into the DEM grid, target within 4x of reading the
// same 16-bit values one by one with fread and swapping them with ioSwap16.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/io/ByteOrder.h"
#include "io/datafiles/dem/SdtsTestTransfer.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/sdts/SdtsModuleReaders.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 1201;

class TransferFiles {
 public:
  TransferFiles() : folder_(std::filesystem::temp_directory_path() / "zelt_sdts_cells_bench") {
    sdtstest::Transfer transfer;
    transfer.rows = transfer.columns = kSide;
    transfer.cells.assign(kSide, std::vector<int>(kSide));
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c) transfer.cells[r][c] = (r * 7 + c * 13) % 3000;
    transfer.Place(0, (kSide - 1) * 30.0);
    transfer.Write(folder_, "1201");
  }
  ~TransferFiles() { std::filesystem::remove_all(folder_); }
  std::string prefix() const { return (folder_ / "1201").string(); }

 private:
  std::filesystem::path folder_;
};

const TransferFiles transferFiles;

void BM_ReadCellsAgainstFreadAndSwap(benchmark::State& state) {
  demimportrec& dem = dmDEMImportState();
  std::int64_t sum = 0;
  timeAgainstReference(
      state,
      [&] {
        dmClearDEMData();
        dem.ncols = dem.nrows = kSide;
        dem.xmin = dem.ymin = 0.0;
        dem.cells.assign(kSide, std::vector<demcellrec>(kSide));
      },
      [&] {
        benchmark::DoNotOptimize(sdtsReadCEL0(transferFiles.prefix(), 0.0, 0.0, 30.0, 30.0, kSide, 1, -32767,
                                              kSdtsNoDomainValue, 0, 0, kSide));
      },
      [&] { sum = 0; },
      [&] {
        std::FILE* file = std::fopen((transferFiles.prefix() + "CEL0.DDF").c_str(), "rb");
        std::uint16_t value = 0;
        for (int n = 0; n < kSide * kSide && std::fread(&value, 2, 1, file) == 1; ++n) sum += ioSwap16(value);
        std::fclose(file);
        benchmark::DoNotOptimize(sum);
      });
  dmClearDEMData();
}
BENCHMARK(BM_ReadCellsAgainstFreadAndSwap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
