// Seeding the particles of a triangle list and tracing each one's trail ring forward and backward.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "plots/animation/FlowTraceSteps.h"

namespace {

// Trails beyond this many bytes are refused as out of memory rather than tried.
constexpr double kMaxTrailBytes = 2.0 * 1024 * 1024 * 1024;

unsigned char fade(int step, int steps) {
  return static_cast<unsigned char>(std::trunc(std::max(0.0, 1.0 - static_cast<double>(step) / steps) * 255.0));
}

// Traces count steps in one direction from slot start, slot by slot around the ring. After a stop at
// an edge without neighbour the position there blends by the part of the step covered, and the later
// slots of that direction stay empty. Returns the slot of the last position reached.
int traceDirection(const trilistrec& list, std::vector<std::vector<flowparticlerec>>& rings, int particle, int start,
                   int count, double direction, int fadeSteps, int fadeOffset) {
  const int n = static_cast<int>(rings.size());
  int last = start;
  bool stopped = false;
  for (int i = 0; i < count; ++i) {
    const int from = ((start + static_cast<int>(direction) * i) % n + n) % n;
    const int to = ((start + static_cast<int>(direction) * (i + 1)) % n + n) % n;
    flowparticlerec& destination = rings[static_cast<std::size_t>(to)][static_cast<std::size_t>(particle)];
    if (stopped) {
      destination.triangle = 0;
      destination.intensity = 255;
      continue;
    }
    const flowparticlerec& source = rings[static_cast<std::size_t>(from)][static_cast<std::size_t>(particle)];
    double time = direction;
    const int result = fliStepParticle(list, source, time, destination);
    const unsigned char intensity = fade(i + fadeOffset, fadeSteps);
    destination.intensity = intensity;
    destination.stepTime = std::fabs(time);
    last = to;
    if (result == 2) {
      const double f = std::fabs(time);
      destination.intensity =
          static_cast<unsigned char>(std::trunc((1.0 - f) * source.intensity + f * intensity));
      stopped = true;
    }
  }
  return last;
}

struct Seed {
  int slot, triangle;
  unsigned char weight0, weight1;
};

// The seeds in the order of their triangles, those of one triangle in their own order (a counting sort).
std::vector<Seed> byTriangle(std::vector<Seed> seeds, int triangles) {
  std::vector<int> start(static_cast<std::size_t>(triangles) + 2, 0);
  for (const Seed& s : seeds) ++start[static_cast<std::size_t>(s.triangle) + 1];
  for (std::size_t t = 1; t < start.size(); ++t) start[t] += start[t - 1];
  std::vector<Seed> sorted(seeds.size());
  for (const Seed& s : seeds) sorted[static_cast<std::size_t>(start[static_cast<std::size_t>(s.triangle)]++)] = s;
  return sorted;
}

}  // namespace

bool fliInitParticles(trilistrec& list) {
  FlowTraceState& s = fliState();
  const int frames = s.numFrames;
  const double wanted = std::trunc(list.numTriangles * s.particleDensity);
  list.trailRings.clear();
  if (!(wanted >= 0.0) || wanted > std::numeric_limits<int>::max() ||
      wanted * frames * sizeof(flowparticlerec) > kMaxTrailBytes) {
    utOutOfMemory("fliInitParticles");
    return false;
  }
  const int count = static_cast<int>(wanted);
  std::vector<std::vector<flowparticlerec>> rings;
  try {
    rings.assign(static_cast<std::size_t>(frames), std::vector<flowparticlerec>(static_cast<std::size_t>(count)));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("fliInitParticles");
    return false;
  }
  // The seeds are drawn in the order of the random sequence, then traced triangle by triangle: the
  // same trails, reached through the list's memory in order.
  std::vector<Seed> seeds(static_cast<std::size_t>(count));
  for (Seed& seed : seeds) {
    seed.slot = (std::rand() & 255) % frames;
    seed.triangle = std::rand() % list.numTriangles + 1;
    const int a = std::rand() % 254 + 1, b = std::rand() % 254 + 1, c = std::rand() % 254 + 1;
    seed.weight0 = static_cast<unsigned char>(255 * a / (a + b + c));
    seed.weight1 = static_cast<unsigned char>(255 * b / (a + b + c));
  }
  seeds = byTriangle(std::move(seeds), list.numTriangles);
  EProgress progress;
  progress.Begin("Generating particles ...", 0.01, 0.0);
  const int half = frames / 2, forward = frames / 2, backward = (frames - 1) / 2;
  for (int k = 0; k < count; ++k) {
    progress.Update(static_cast<double>(k + 1) / count);
    const Seed& from = seeds[static_cast<std::size_t>(k)];
    flowparticlerec& seed = rings[static_cast<std::size_t>(from.slot)][static_cast<std::size_t>(k)];
    seed.triangle = from.triangle;
    seed.weight0 = from.weight0;
    seed.weight1 = from.weight1;
    seed.intensity = frames % 2 ? 255 : fade(1, half);
    seed.velocity = fliGetParticleVelocity(list, seed);
    for (auto& ring : rings) ring[static_cast<std::size_t>(k)].stepTime = 1.0;
    traceDirection(list, rings, k, from.slot, forward, 1.0, half, 1);
    const int oldest = traceDirection(list, rings, k, from.slot, backward, -1.0, half, frames % 2 ? 1 : 2);
    flowparticlerec& first = rings[static_cast<std::size_t>(oldest)][static_cast<std::size_t>(k)];
    first.triangle = -std::abs(first.triangle);
  }
  progress.End();
  list.trailRings = std::move(rings);
  return true;
}
