// Reading MODAEM's heads of a background mesh of 1001 x 1001 points into the mesh, against reading
// the same doubles with fread into a vector, in the same run. The target: the mesh read within 3x of
// the bare read (counter "ratio").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemResultFiles.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemSolution.h"
#include "paired_timing.h"

namespace {

constexpr int kSide = 1001;

class HeadsFile {
 public:
  HeadsFile() : folder_(std::filesystem::temp_directory_path() / "zelt_modaem_heads_bench") {
    std::filesystem::create_directories(folder_);
    std::vector<double> heads(static_cast<std::size_t>(kSide) * kSide);
    for (std::size_t k = 0; k < heads.size(); ++k) heads[k] = 100.0 - 1e-5 * static_cast<double>(k);
    std::FILE* file = std::fopen(path().c_str(), "wb");
    aemWriteDoubles(file, heads);
    std::fclose(file);
  }
  ~HeadsFile() { std::filesystem::remove_all(folder_); }
  std::string folder() const { return folder_.string() + "/"; }
  std::string path() const { return folder() + "mypoints.out"; }

 private:
  std::filesystem::path folder_;
};

void BM_MeshHeadsAgainstFread(benchmark::State& state) {
  const HeadsFile file;
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  mesh.SetNumRows(kSide);
  mesh.SetNumCols(kSide);
  const AemElementMaps maps;
  std::vector<double> values;
  // Without an active coverage the read ends once the mesh holds the heads.
  timeAgainstReference(
      state, [&] { mesh.SetHeads({}); }, [&] { aemReadSolution(file.folder(), maps); }, [&] { values.clear(); },
      [&] {
        std::FILE* f = std::fopen(file.path().c_str(), "rb");
        values.resize(static_cast<std::size_t>(kSide) * kSide);
        benchmark::DoNotOptimize(std::fread(values.data(), sizeof(double), values.size(), f));
        std::fclose(f);
      });
  mesh.Clear();
}
BENCHMARK(BM_MeshHeadsAgainstFread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
