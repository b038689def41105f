// The MODFLOW-2000 package set of a 500 x 500 x 10 grid with distinct cell values, 10^5 wells and
// 10^4 river cells over 12 stress periods, against one fwrite of the same number of bytes to the
// same folder in the same run. The target: the set within 3x of the single write (counter "ratio").
// The counter "checksum" (FNV-1a of the files; exact in --benchmark_format=json) must not change.
//
// Reached (Release, shared loaded machine, 5 rounds alternating with the writers as they were,
// median [range]): set 1.31 s [1.27-1.41], one fwrite 98-149 ms, ratio 12.8 [9.4-12.9]; the
// writers as they were took 2.14 s [2.08-2.53], ratio 18.4 [17.7-21.1] in the same runs (1.66x).
// Missed. Where an export spends its time now (perf): real number text 32 % (9.2 million values,
// about 42 ns each here), the one pass over the cells 12 % and the fresh pages of its arrays 11 %,
// the boundary-condition store's reads of the wells and rivers 12 %, writing 5 %.
// Helped: the real text from sixteen digits made in registers and digit pairs from a table, written
// straight into the line buffer (text -30 %); the discretisation, basic and layer-property files
// sharing one pass over the cells, with the rows looked up once a row (passes -50 %); the well lines
// from each well's cell text made once and the rates read period by period; VANI reading VK's
// array in place of a copy; the list files' cell texts made once. No gain: a branch-free rounding
// step, a formatter looping over a row, making each row of the cell arrays as the pass reaches it.
// Later (same machine, more loaded): set 1.34-2.27 s, one fwrite 115-400 ms, ratio 5.7-12.5. A
// value's text costs 42 ns alone (a third of the set); rounding by the conversion's own
// round-to-even mode, and the sixteen digits made in vector lanes, were no faster (43 and 49 ns).
// The well file's read of its 10^5 wells from the working file is 150 ms, most of it the names,
// IFACE codes and cell ids, stored in chunks of 50 values.
// Later again (load average 8-14, 5 paired rounds against the build before): set 1.01 s [0.99-1.25]
// against 1.27 s [1.24-1.76], ratio 5.1 [3.0-8.8] against 9.9 [8.7-11.1] (the single write's time
// varied from 110 to 410 ms). What did it: each file of the set that only its own name reaches is
// replaced by a new one in place of being emptied and written again, which made the file system
// send it to the disk as it closed (with the set's files removed before each round the set took
// 1.1-1.3 s against 1.7-2.0). Still missed: the real number text is about a third of the rest.
// Later (load average 5-10, 7 paired rounds against the build before): set 289 ms [283-355] against
// 440 ms [412-510], ratio 6.9 [3.7-8.0] against 10.3 [5.2-12.9] (one fwrite 38-81 ms). What did it:
// a row's reals made as runs of 64 in three passes (decimals and rounded digits, the sixteen digits
// in vector lanes, the placing), so that many values' conversions are in flight at once (24 -> 12 ns
// a value alone); the rounding without a branch on the fraction and the decimal exponent from a
// table of binades (a row of random values took 26 ns a value with the branches); the well rates made
// a run at a time; the working file's per-cell sets in chunks of 4096 in place of 50 (the wells'
// names, cells and codes read in a few chunks, -40 ms). Still missed: the held cell arrays (150 MB of
// fresh pages) are about 30 % of the set, the real text 30 %, the well file 20 %, writing 7 %. No gain:
// the digit step forced inline, chunks of 4096 cells x 16 periods for the value block.
// Later (load 3-12, five runs of three rounds): set 264 ms [247-296], one fwrite 37-66 ms, ratio 6.0
// [3.8-7.4], the same checksum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 500, kLayers = 10, kPeriods = 12, kWells = 100000, kRiverCells = 10000;
constexpr int kRiver = 0, kWell = 3;

void buildModel() {
  gridcreaterec p;
  p.lengthX = p.lengthY = 5000.0, p.lengthZ = 100.0;
  p.numCellsX = p.numCellsY = kSide, p.numCellsZ = kLayers;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(kPeriods);
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& m = *mfCellRecord(cell);
    const double wave = 1.0e-3 * cell->i() + 7.0e-4 * cell->j();
    m.top = 100.0 - 10.0 * (cell->k() - 1) + wave;
    m.bottom = 90.0 - 10.0 * (cell->k() - 1) + wave;
    mfSetCellHorizontalConductivity(m, 1.5 + 1.0e-4 * cell->id());
    m.startingHead = 95.0 - wave;
  }
  const int cells = static_cast<int>(ge3DGrid().cells.size());
  std::vector<int> wellIds(kWells), riverIds(kRiverCells);
  for (int n = 0; n < kWells; ++n) wellIds[n] = 1 + (n * 24 + 7) % cells;
  for (int n = 0; n < kRiverCells; ++n) riverIds[n] = 1 + (n * 25) % (kSide * kSide);
  BcCellSeries rates(kWells, std::vector<double>(kPeriods)), stage(kRiverCells, std::vector<double>(kPeriods));
  BcCellSeries cond = stage, bottom = stage;
  for (int n = 0; n < kWells; ++n)
    for (int t = 0; t < kPeriods; ++t) rates[n][t] = -100.0 - 0.37 * n - 1.25 * t;
  for (int n = 0; n < kRiverCells; ++n)
    for (int t = 0; t < kPeriods; ++t) {
      stage[n][t] = 98.0 + 1.0e-3 * n + 0.1 * t;
      cond[n][t] = 12.5 + 1.0e-2 * n;
      bottom[n][t] = 96.0 + 1.0e-3 * n;
    }
  EMfModelData& data = *mfModelData();
  data.AddBcCells(kWell, wellIds, std::vector<std::string>(kWells), std::vector<std::string>(kWells, "w"),
                  std::vector<double>(kWells, 1.0), std::vector<int>(kWells, 0), &rates);
  data.AddBcCells(kRiver, riverIds, std::vector<std::string>(kRiverCells), std::vector<std::string>(kRiverCells),
                  std::vector<double>(kRiverCells, 1.0), std::vector<int>(kRiverCells, 6), &stage, &cond, &bottom);
  mfbasicrec& basic = *mfPackages().basic;
  basic.iunit[mfIunitSlots().wel1] = basic.iunit[mfIunitSlots().riv1] = 1;
}

// FNV-1a over the files' bytes in name order, cut to 52 bits so that the counter shows it exactly:
// a change to the writers must leave it as it was (the basic file's title carries the date).
double folderChecksum(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::uint64_t hash = 14695981039346656037ull;
  std::vector<char> block(1 << 20);
  for (const auto& path : files) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    for (std::size_t n; f && (n = std::fread(block.data(), 1, block.size(), f)) > 0;)
      for (std::size_t i = 0; i < n; ++i) hash = (hash ^ static_cast<unsigned char>(block[i])) * 1099511628211ull;
    if (f) std::fclose(f);
  }
  return static_cast<double>(hash & ((std::uint64_t{1} << 52) - 1));
}

std::uintmax_t folderBytes(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) bytes += entry.file_size();
  return bytes;
}

void BM_PackageSetAgainstOneFwrite(benchmark::State& state) {
  buildModel();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_mf2k_package_set";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string base = (folder / "model").string();
  const std::filesystem::path plain = std::filesystem::temp_directory_path() / "bench_mf2k_package_set.bytes";
  mfExportRequest request;
  request.mode = 4;
  request.name = &base;
  bool written = mfExportSimulation(*mfSimulation(), request);
  const std::vector<char> bytes(folderBytes(folder), '7');
  timeAgainstReference(
      state, [] {}, [&] { written = mfExportSimulation(*mfSimulation(), request) && written; }, [] {},
      [&] {
        std::FILE* f = std::fopen(plain.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
      });
  if (!written) state.SkipWithError("the set was not written");
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1.0e6;
  state.counters["checksum"] = folderChecksum(folder);
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  std::filesystem::remove_all(folder);
  std::filesystem::remove(plain);
}
BENCHMARK(BM_PackageSetAgainstOneFwrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
