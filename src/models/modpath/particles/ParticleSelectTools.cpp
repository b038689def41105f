#include "models/modpath/particles/ParticleSelectTools.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "core/shell/ToolIds.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/SelectTool.h"
#include "edit/tools/ToolDispatch.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kMenuParticles = 576;

EParticles& containerOf(int tool) {
  return tool == kToolSelect3DMeshParticles ? mpFemwaterParticles() : mpModflowParticles();
}

// The set that holds the particle and its index there.
bool locate(EParticles& particles, const EParticle* particle, EParticleSet*& set, int& index) {
  for (EParticleSet& s : particles.sets) {
    if (s.particles.empty() || particle < s.particles.data() || particle >= s.particles.data() + s.particles.size())
      continue;
    set = &s;
    index = static_cast<int>(particle - s.particles.data());
    return true;
  }
  return false;
}

void toggle(EParticles& particles, void* object, bool mayUnselect) {
  auto* p = static_cast<EParticle*>(object);
  EParticleSet* set = nullptr;
  int index = -1;
  if (!locate(particles, p, set, index)) return;
  if (!p->IsSelected()) {
    set->SelectParticle(index);
  } else if (mayUnselect) {
    // The exclusive-or highlight drawn once more takes it off.
    const int direction = particles.GetDirection(-1);
    dpDrawHighlightOnWindow([p, direction] { p->DrawHighlight(true, direction); });
    p->flags &= static_cast<unsigned char>(~kParticleSelected);
    seSetSelectionChanged(1);
  }
}

std::string formatted(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The smallest, largest and mean of a list that is not empty.
struct Range {
  double min, max, mean;
};
Range rangeOf(const std::vector<double>& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return {*low, *high, std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size())};
}

SelectKind particleKind(int tool) {
  EParticles& particles = containerOf(tool);
  SelectKind kind;
  kind.available = particles.GetNumParticles() > 0;
  kind.pick = [&particles](int x, int y) -> void* {
    const auto [set, index] = particles.FindNearest(x, y);
    return set < 0 ? nullptr : &particles.GetSet(set).particles[index];
  };
  kind.isSelected = [](void* p) { return static_cast<EParticle*>(p)->IsSelected(); };
  kind.toggle = [&particles](void* p, bool mayUnselect) { toggle(particles, p, mayUnselect); };
  kind.clear = [&particles] { particles.UnselectAll(true); };
  // The box selects by itself; a click box only beeps.
  kind.dragSelect = [&particles](int x, int y) {
    particles.SelectInRectangle(x, y);
    return false;
  };
  kind.count = [&particles] { return particles.GetNumSelected(); };
  kind.menu = kind.menuSeveral = kMenuParticles;
  // The 3D mesh's starting locations have no pop-up of their own.
  kind.objectMenu = tool != kToolSelect3DMeshParticles;
  return kind;
}

}  // namespace

void mpInstallParticleSelectTools() {
  static const bool installed = [] {
    edAddModuleToolHandler({kToolSelect3DGridParticles, kToolSelect3DMeshParticles},
                           [](int tool, MouseToolEvent event, int x, int y) {
                             const SelectKind kind = particleKind(tool);
                             // Without Shift or Control a press starts the selection afresh, also
                             // on a starting location that is selected already.
                             const bool press = event.button == 1 || event.button == 3;
                             if (kind.available && press && !event.shift && !event.control) kind.clear();
                             edRunSelectTool(kind, event, x, y);
                           });
    // Select All and Select With Poly reach the 3D grid's starting locations only; under the 3D mesh's
    // tool both commands say they do not apply.
    seSetPolySelection(kToolSelect3DGridParticles, [](const IntPoint2d* points, int count) {
      mpModflowParticles().SelectInPolygon(points, count);
    });
    seSetToolSelectAll(kToolSelect3DGridParticles, [] { mpModflowParticles().SelectAll(true); });
    for (int tool : {kToolSelect3DGridParticles, kToolSelect3DMeshParticles}) {
      seSetToolSelectionDeletion(
          tool, [tool] { return containerOf(tool).GetNumSelected() > 0; },
          [tool] { containerOf(tool).DeleteSelected(false); });
    }
    // The 3D mesh's particles are asked before the 3D grid's, as the mesh tools come before the grid's.
    for (int tool : {kToolSelect3DMeshParticles, kToolSelect3DGridParticles})
      ewAddSelectionInfoBuilder([tool](XYZFInfo& info) {
        info.kind = tool;
        info.text = mpParticleSelectionText(containerOf(tool));
        return !info.text.empty();
      });
    seAddSelectionClearer([] {
      mpModflowParticles().UnselectAll(false);
      mpFemwaterParticles().UnselectAll(false);
    });
    seAddSelectionPresence(
        [] { return mpModflowParticles().GetNumSelected() > 0 || mpFemwaterParticles().GetNumSelected() > 0; });
    return true;
  }();
  (void)installed;
}

std::string mpParticleSelectionText(const EParticles& particles) {
  std::vector<Point3d> points;
  std::vector<double> lengths, times;
  particles.GetSelectedPathInfo(points, lengths, times);
  if (points.empty()) return {};
  if (points.size() == 1)
    return formatted("Location x: %g y: %g z: %g; Length: %g, Total Time: %g", points[0].x, points[0].y, points[0].z,
                     lengths[0], times[0]);
  const Range length = rangeOf(lengths), time = rangeOf(times);
  return formatted("Number selected: %d; Lengths - Min: %g; Max: %g; Avg.: %g; Times - Min: %g; Max: %g; Avg.: %g",
                   static_cast<int>(points.size()), length.min, length.max, length.mean, time.min, time.max, time.mean);
}
