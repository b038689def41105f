// The regularisation prior information of a PEST run with pilot points (".rpf").
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Distances.h"
#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/mf2kfiles/PilotPointSets.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct pilotpoint {
  Point3d at;
  bool active = true;
};

// Inactive points stay in the list: a point's index plus 1 is its number in the parameter name,
// and dropping one would shift the names of those after it.
std::vector<pilotpoint> pointsOf(const scatterrec& set) {
  std::vector<pilotpoint> points;
  for (const vertexrec* v = set.points.head; v; v = v->next)
    points.push_back({Point3d{v->x, v->y, v->z}, (v->flags & VERTEX_ACTIVE) != 0});
  return points;
}

// The pair weights of the points, ((D - d) / (D d))^2 with D the largest distance, summing to 1.
std::vector<std::vector<double>> pairWeights(const std::vector<pilotpoint>& points) {
  // For points at 0, 1 and 2 on a line D is 2: neighbours get ((2 - 1) / (2 * 1))^2 = 0.25 and the
  // outer pair 0. Both orders of a pair are summed, so the four neighbour entries already total 1.
  const size_t n = points.size();
  std::vector<std::vector<double>> d(n, std::vector<double>(n, 0.0)), w = d;
  double largest = 0.0, sum = 0.0;
  for (size_t a = 0; a < n; ++a)
    for (size_t b = 0; b < n; ++b) {
      d[a][b] = gmDistance3D(points[a].at, points[b].at);
      largest = std::max(largest, d[a][b]);
    }
  for (size_t a = 0; a < n; ++a)
    for (size_t b = 0; b < n; ++b) {
      const double product = largest * d[a][b];
      // A zero product means a point paired with itself or with one at the same place; it gets
      // weight 0 in place of a division by zero.
      const double weight = product == 0.0 ? 0.0 : (largest - d[a][b]) / product;
      w[a][b] = weight * weight;
      sum += w[a][b];
    }
  // The sum is 0 when every pair is either coincident or at the largest distance, as with just two
  // points; the weights then stay 0.
  if (sum > 0.0)
    for (auto& row : w)
      for (double& weight : row) weight /= sum;
  return w;
}

}  // namespace

bool EMfSimulation::WritePriorInfoFile(const std::string& path) const {
  std::vector<const EMf2kParam*> solved;
  for (const EMf2kParam& p : parameters)
    if (p.usesPilotPoints && p.solve) solved.push_back(&p);
  // Nothing to regularise counts as success, and no file is opened.
  if (solved.empty()) return true;
  std::vector<std::vector<pilotpoint>> sets;
  int equations = 0;
  for (const EMf2kParam* p : solved) {
    const scatterrec* set = mfFindPilotPointSet(*p);
    if (!set) return false;
    sets.push_back(pointsOf(*set));
    int active = 0;
    for (const pilotpoint& point : sets.back()) active += point.active ? 1 : 0;
    // Each unordered pair of active points gives one equation, so 4 active points give 6. The
    // total heads the file, which is why the sets are gathered before any line is written.
    equations += active * (active - 1) / 2;
  }
  FilePtr file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  std::fprintf(f, "%d\n", equations);
  int equation = 0;
  for (size_t s = 0; s < solved.size(); ++s) {
    const EMf2kParam& p = *solved[s];
    const std::vector<pilotpoint>& points = sets[s];
    const std::vector<std::vector<double>> weights = pairWeights(points);
    for (size_t a = 0; a < points.size(); ++a)
      for (size_t b = a + 1; b < points.size(); ++b) {
        // The same active test as in the count above, so the header matches the lines written.
        if (!points[a].active || !points[b].active) continue;
        const std::string weight = mfFormatReal(std::pow(weights[a][b], estimation.priorpow));
        const int i = p.scatterIndex, first = static_cast<int>(a) + 1, second = static_cast<int>(b) + 1;
        // Each equation prefers equal values at its two points, stated on logarithms for a
        // log-transformed parameter. The pi numbers start at 0 and run on across the sets, so none
        // repeats.
        if (p.logTransform)
          std::fprintf(f, "pi%d 1.0 * log(sc%dv%d) - 1.0 * log(sc%dv%d) = 0.0 %s regul\n", equation++, i, first, i,
                       second, weight.c_str());
        else
          std::fprintf(f, "pi%d 1.0 * sc%dv%d - 1.0 * sc%dv%d = 0.0 %s regul\n", equation++, i, first, i, second,
                       weight.c_str());
      }
  }
  // The last of the files that read the pilot points' interpolation weights.
  inFreePointWeights();
  return ioCloseWrittenFile(file.release());
}
