// EParticles::Draw of 100 sets of 1000 particles with nothing dirty against the first, building draw
// of the same sets, in the same run. The target: counter "ratio" (clean over building) below 1/20.
#include <benchmark/benchmark.h>

#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/modpath/particles/Particles.h"
#include "paired_timing.h"

namespace {

double checksum = 0.0;

// Points are summed, lists accepted, nothing drawn.
dpDrawingCallbacks countingCallbacks() {
  dpDrawingCallbacks table = dpWindowLayerCallbacks();
  table.setColor = [](const drColor*) {};
  table.setLineAttributes = [](int, int) {};
  table.moveTo = [](double x, double y, double z) { checksum += x + y + z; };
  table.drawTo = [](double x, double y, double z) { checksum += x + y + z; };
  table.symbol = [](double x, double y, double z, int, int) { checksum += x + y + z; };
  table.beginDisplayList = [](const char*, unsigned char) { return 1; };
  table.endDisplayList = [] {};
  return table;
}

// 100 sets of 1000 particles, each with a pathline of 20 points over 2000 time units.
void fill(EParticles& c) {
    for (int s = 0; s < 100; ++s) {
      c.NewSet(false, false);
      EParticleSet& set = c.sets.back();
      set.particles.reserve(1000);
      for (int p = 0; p < 1000; ++p) {
        EParticle& particle = set.particles.emplace_back(p, s, 0.0, -1, -1, -1, 0);
        particle.ReservePath(20);
        for (int i = 0; i < 20; ++i) particle.AddPathPoint(p + i, s, 0.0, 100.0 * i);
      }
    }
}

void BM_DrawNothingDirtyAgainstBuilding(benchmark::State& state) {
  gdParticleDisp.Exchange(2);
  for (EDispAtt* att : std::initializer_list<EDispAtt*>{&gdParticleDisp.pathlines, &gdParticleDisp.directionArrows,
                                                        &gdParticleDisp.startingLocations,
                                                        &gdParticleDisp.endingLocations})
    att->SetOn(1);
  const dpDrawingCallbacks table = countingCallbacks();
  dpSetDrawingCallbacks(&table);
  EParticles& sets = mpFemwaterParticles();
  fill(sets);
  timeAgainstReference(
      state, [&] { sets.Draw(false); }, [&] { sets.Draw(false); }, [&] { sets.SetDisplayDirty(true); },
      [&] { sets.Draw(false); });
  benchmark::DoNotOptimize(checksum);
  // The sets empty their lists as they go, still into the counting table.
  sets.Clear();
  dpSetDrawingCallbacks(nullptr);
}
BENCHMARK(BM_DrawNothingDirtyAgainstBuilding)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
