// Clough-Tocher interpolation from 10^5 random points in the unit square to the 1000 x 1000 nodes of the
// square, triangulation and nodal gradients included, against scipy's CloughTocher2DInterpolator built
// and evaluated on the same data, run by the system Python in the same run. Each side reports the median
// of its rounds (a shared machine is noisy); the counter "ratio" is ours over scipy's, "setup_ms" our
// triangulation and gradient fit, "fit_ms" the fit alone. One run on the shared machine: fitting the
// vertices in list order took 731 ms (ratio 0.59), in the searches' plane order 282 ms (ratio 0.38).
// Later (load 3-8, three runs): 616-671 ms against scipy's 798-952 ms, ratio 0.77 [0.68-0.77]; setup
// 465-507 ms, of which the fit 287-310 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/NodalFunctions.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr int kPoints = 100000, kNodesPerSide = 1000, kRounds = 3;

using Clock = std::chrono::steady_clock;
double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Scene {
  std::vector<double> x, y, values;
  Scene() {
    std::mt19937 random(5);
    auto unit = [&random] { return random() / 4294967296.0; };
    for (int i = 0; i < kPoints; ++i) {
      x.push_back(unit()), y.push_back(unit());
      values.push_back(std::sin(6 * x.back()) + std::cos(4 * y.back()));
    }
  }
};

double node(int i) { return i / (kNodesPerSide - 1.0); }

struct Round {
  double total = 0.0, setup = 0.0, fit = 0.0;
};

Round ours(const Scene& s) {
  vertexlistrec vertices;
  for (int i = 0; i < kPoints; ++i) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = s.x[i], v->y = s.y[i];
    v->scalarValue = static_cast<float>(s.values[i]);
  }
  trianglelistrec triangles;
  Round r;
  const auto start = Clock::now();
  inSetUpInterpolate2D(vertices, triangles, kNodesPerSide * kNodesPerSide, 4);
  r.setup = since(start);
  double sum = 0.0;
  bool failed = false;
  for (int j = 0; j < kNodesPerSide; ++j)
    for (int i = 0; i < kNodesPerSide; ++i) sum += inInterpolate2D(node(i), node(j), vertices, triangles, failed, nullptr);
  r.total = since(start);
  benchmark::DoNotOptimize(sum);
  // The fit again on its own, on the triangulation it searches.
  const auto fitStart = Clock::now();
  iniComputePartialsUsingQuadratics(vertices, 1);
  r.fit = since(fitStart);
  inFinishStep2D(&vertices, triangles);
  return r;
}

// scipy's median seconds over the rounds, as it prints them; -1 when the run failed.
double scipy(const Scene& s, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<double> columns(s.x);
  columns.insert(columns.end(), s.y.begin(), s.y.end());
  columns.insert(columns.end(), s.values.begin(), s.values.end());
  std::ofstream(folder / "points.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(columns.data()), std::streamsize(columns.size() * sizeof(double)));
  const std::string script =
      "import sys, time, numpy as np\n"
      "from scipy.interpolate import CloughTocher2DInterpolator\n"
      "x, y, v = np.fromfile(sys.argv[1], dtype=np.float64).reshape(3, -1)\n"
      "n = " + std::to_string(kNodesPerSide) + "\n"
      "gx, gy = np.meshgrid(np.arange(n) / (n - 1.0), np.arange(n) / (n - 1.0))\n"
      "times = []\n"
      "for r in range(" + std::to_string(kRounds) + "):\n"
      "    start = time.perf_counter()\n"
      "    f = CloughTocher2DInterpolator(np.column_stack((x, y)), v)\n"
      "    z = f(gx, gy)\n"
      "    times.append(time.perf_counter() - start)\n"
      "print(sorted(times)[len(times) // 2])\n";
  std::ofstream(folder / "clough.py") << script;
  const std::string command = std::string(SYSTEM_PYTHON) + " " + (folder / "clough.py").string() + " " +
                              (folder / "points.bin").string() + " > " + (folder / "report.txt").string();
  if (std::system(command.c_str()) != 0) return -1.0;
  double seconds = -1.0;
  std::ifstream(folder / "report.txt") >> seconds;
  return seconds;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_CloughTocherOverScipy(benchmark::State& state) {
  const Scene s;
  inExchange2DInterpolationSettings(2);
  inSet2DMethod(IN_CLOUGH_TOCHER);
  inSetTruncationRange(-1e300, 1e300);
  inInitializeInterpolate2D();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelt_clough_tocher_scipy";
  std::vector<double> totals, setups, fits;
  double reference = -1.0;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      const Round round = ours(s);
      totals.push_back(round.total), setups.push_back(round.setup), fits.push_back(round.fit);
    }
    reference = scipy(s, folder);
  }
  inEndInterpolate2D();
  std::filesystem::remove_all(folder);
  if (reference <= 0.0) {
    state.SkipWithError("the system Python with scipy did not run");
    return;
  }
  state.counters["routine_ms"] = 1e3 * median(totals);
  state.counters["setup_ms"] = 1e3 * median(setups);
  state.counters["fit_ms"] = 1e3 * median(fits);
  state.counters["reference_ms"] = 1e3 * reference;
  state.counters["ratio"] = median(totals) / reference;
}

}  // namespace

BENCHMARK(BM_CloughTocherOverScipy)->Unit(benchmark::kMillisecond)->Iterations(1);
