/*
 * Relaxes the free vertices layer by layer, in place, until the largest move in a pass is within
 * the tolerance. Relative positions are set for all interior vertices first, since each pass reads
 * them from the neighbours, and are refreshed whenever a vertex moves. A relaxation factor starts
 * at 1 and is cut when the moves swing, which guards against endless oscillation.
 */
#include "geom/solid/convert/LayeredMeshSmoothing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"

namespace {

constexpr double kEpsilon = 1.1920928955078125e-07;
constexpr int kMaxIterations = 1000;

// Iterations one sweep of the progress display spans: fewer for large meshes, whose iterations are slow.
int progressSpan(std::size_t nodes) {
  if (nodes > 9000) return 1;
  if (nodes > 6000) return 10;
  if (nodes > 3000) return 20;
  return 40;
}

// The position is 1 at the upper vertex and 0 at the lower: z 4 between 10 and 0 gives 0.4.
// Coinciding vertices would divide by zero, so they give none.
void setPosition(layervertexrec& v, const layervertexrec& above, const layervertexrec& below) {
  v.hasPosition = above.z != below.z;
  if (v.hasPosition) v.relativePosition = static_cast<float>((v.z - below.z) / (above.z - below.z));
}

// Lowers the relaxation factor once the largest change starts to swing.
double damped(double f) {
  // Steps are 0.05 down to 0.2, then 0.005 down to 0.02, then 0.0005. The epsilon absorbs rounding
  // at the limits, and the exact 0.0 at the end stops the caller's loop.
  if (f - 0.2 > std::fabs((f + 0.2) * kEpsilon)) return f - 0.05;
  if (f - 0.02 > std::fabs((f + 0.02) * kEpsilon)) return f - 0.005;
  const double lowered = f - 0.0005;
  return lowered <= std::fabs((f + 0.0005) * kEpsilon) ? 0.0 : lowered;
}

}  // namespace

void goiSmoothMeshVerts(layervertextable& layers, const std::vector<std::vector<int>>& neighbours, double tolerance) {
  const int w = static_cast<int>(layers.size());
  // Top and bottom layers stay put, so two layers or fewer leave nothing to smooth.
  if (w <= 2) return;
  const std::size_t nodes = neighbours.size();
  for (int L = 1; L <= w - 2; ++L)
    for (std::size_t j = 0; j < nodes && j < layers[L].size(); ++j)
      setPosition(layers[L][j], layers[L - 1][j], layers[L + 1][j]);
  const int span = progressSpan(nodes);
  EProgress progress;
  double f = 1.0;
  double changes[3] = {0.0, 0.0, 0.0};  // the last three largest changes, newest first
  double largest = 0.0;
  int iteration = 0;
  do {
    if (iteration % span == 0) {
      const std::string text = "Smoothing Iteration " + std::to_string(iteration + 1);
      progress.Begin(text.c_str(), 0.01);
    }
    largest = 0.0;
    for (int L = 1; L <= w - 2; ++L) {
      std::vector<layervertexrec>& layer = layers[static_cast<std::size_t>(L)];
      for (std::size_t j = 0; j < nodes && j < layer.size(); ++j) {
        layervertexrec& v = layer[j];
        layervertexrec& a = layers[static_cast<std::size_t>(L - 1)][j];
        layervertexrec& b = layers[static_cast<std::size_t>(L + 1)][j];
        if ((v.flags & LAYER_VERTEX_ON_BOUNDARY) || a.z == b.z) continue;
        double sum = 0.0, weights = 0.0;
        for (int n : neighbours[j]) {
          const layervertexrec& u = layer[static_cast<std::size_t>(n)];
          const double d2 = (v.x - u.x) * (v.x - u.x) + (v.y - u.y) * (v.y - u.y);
          if (!u.hasPosition || d2 == 0.0) continue;
          // Neighbours at distances 1 and 2 with positions 0.6 and 0.2 weigh 1 and 0.25, which
          // gives a mean of 0.52.
          sum += u.relativePosition / d2;
          weights += 1.0 / d2;
        }
        if (weights == 0.0) continue;
        const double r = f * (sum / weights - v.relativePosition) + v.relativePosition;
        const double z = b.z + (a.z - b.z) * r;
        largest = std::max(largest, std::fabs(v.z - z));
        v.z = z;
        v.flags |= LAYER_VERTEX_SMOOTHED;
        v.relativePosition = static_cast<float>(r);
        // The moved vertex bounds those directly above and below, so their positions change
        // although their elevations do not.
        if (L > 1) {
          const layervertexrec& above = layers[static_cast<std::size_t>(L - 2)][j];
          if (above.z != v.z) a.relativePosition = static_cast<float>((a.z - v.z) / (above.z - v.z));
        }
        if (L < w - 2) {
          const layervertexrec& below = layers[static_cast<std::size_t>(L + 2)][j];
          if (v.z != below.z) b.relativePosition = static_cast<float>((b.z - below.z) / (v.z - below.z));
        }
      }
    }
    ++iteration;
    progress.Update(static_cast<double>(iteration % span) / span);
    changes[2] = changes[1], changes[1] = changes[0], changes[0] = largest;
    // True when the largest change turned from falling to rising or back: 5, 3, 4 gives (4 - 3) *
    // (3 - 5), which is negative.
    const bool swung = (changes[0] - changes[1]) * (changes[1] - changes[2]) < 0.0;
    if (iteration > 30 && swung) f = damped(f);
  } while (largest > tolerance && f > 0.0 && iteration < kMaxIterations);
  progress.End();
}
