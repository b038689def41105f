// Ordinary kriging of 2,000 random points in the unit square to the 200 x 200 nodes of the square with
// the 32 nearest points and a spherical model, against gstat's krige() on the same data, run by
// Rscript in the same run. Each side reports the median of its rounds (a shared machine is noisy);
// the counter "ratio" is the estimator's median over gstat's, "largest_difference" the largest
// difference between the two sets of estimates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingEstimator.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr int kPoints = 2000, kNodesPerSide = 200, kNeighbours = 32, kRounds = 5;
constexpr double kRange = 0.3, kSill = 1.0;

struct Scene {
  vertexlistrec vertices;
  std::vector<double> nodes;  // x, y pairs
  EKrigingData model;
  Scene() {
    std::mt19937 random(11);
    auto unit = [&random] { return random() / 4294967296.0; };
    for (int i = 0; i < kPoints; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(vertices, v, true);
      v->x = unit(), v->y = unit();
      v->scalarValue = static_cast<float>(std::sin(6 * v->x) + std::cos(4 * v->y) + 0.1 * unit());
    }
    for (int j = 0; j < kNodesPerSide; ++j)
      for (int i = 0; i < kNodesPerSide; ++i)
        nodes.insert(nodes.end(), {i / (kNodesPerSide - 1.0), j / (kNodesPerSide - 1.0)});
    model.searchRadius = std::sqrt(2.0);
    auto s = std::make_unique<EVariogramStructure>();
    s->modelType = KR_SPHERICAL, s->contribution = kSill, s->range = kRange;
    model.structures.push_back(std::move(s));
  }
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::vector<double> krigeNodes(Scene& s) {
  std::vector<double> estimates;
  estimates.reserve(s.nodes.size() / 2);
  krSetupKriging(true, s.vertices, &s.model);
  double variance = 0.0;
  for (std::size_t n = 0; n < s.nodes.size(); n += 2)
    estimates.push_back(krEstimatePoint(0, variance, s.nodes[n], s.nodes[n + 1], 0.0));
  krFreeKriging();
  return estimates;
}

// gstat's median seconds and its estimates, or an empty list when Rscript fails.
std::vector<double> runGstat(const Scene& s, const std::filesystem::path& folder, double& seconds) {
  std::filesystem::create_directories(folder);
  std::ofstream data(folder / "data.csv"), grid(folder / "grid.csv");
  data.precision(17), grid.precision(17);
  data << "x,y,z\n";
  for (const vertexrec* v = s.vertices.head; v; v = v->next) data << v->x << ',' << v->y << ',' << v->scalarValue << '\n';
  grid << "x,y\n";
  for (std::size_t n = 0; n < s.nodes.size(); n += 2) grid << s.nodes[n] << ',' << s.nodes[n + 1] << '\n';
  data.close(), grid.close();
  const std::string command = std::string(RSCRIPT) + " " + GSTAT_SCRIPT + " " + folder.string() + " " +
                              std::to_string(kRounds) + " " + std::to_string(kSill) + " " + std::to_string(kRange) +
                              " " + std::to_string(kNeighbours);
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream result(folder / "gstat.txt");
  std::vector<double> estimates;
  result >> seconds;
  for (double e; result >> e;) estimates.push_back(e);
  return estimates;
}

void BM_KrigingOverGstat(benchmark::State& state) {
  Scene s;
  krigingrec& options = krGetKrigingOptions();
  options.maxPoints = kNeighbours;
  options.maxPerOctant = 0;
  krWorkingKrigingData() = s.model;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelt_kriging_gstat";
  double gstatSeconds = 0.0;
  const std::vector<double> reference = runGstat(s, folder, gstatSeconds);
  std::filesystem::remove_all(folder);
  if (reference.size() != s.nodes.size() / 2) {
    state.SkipWithError("Rscript with gstat did not run");
    return;
  }
  std::vector<double> rounds, estimates;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      const auto start = std::chrono::steady_clock::now();
      estimates = krigeNodes(s);
      rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  double largest = 0.0;
  for (std::size_t i = 0; i < estimates.size(); ++i) largest = std::max(largest, std::fabs(estimates[i] - reference[i]));
  state.counters["routine_ms"] = 1e3 * median(rounds);
  state.counters["reference_ms"] = 1e3 * gstatSeconds;
  state.counters["ratio"] = median(rounds) / gstatSeconds;
  state.counters["largest_difference"] = largest;
}

}  // namespace

BENCHMARK(BM_KrigingOverGstat)->Unit(benchmark::kMillisecond)->Iterations(1);
