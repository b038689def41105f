// The frame times of a film loop: from the driving data set's time steps or a constant interval, or
// spread over the time the animated particle sets span.
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "geom/animation/AnimationOpts.h"
#include "geom/animation/ParticleSets.h"
#include "platform/MessageBoxes.h"
#include "plots/animation/AnimationState.h"
#include "plots/animation/FlowTrace.h"

namespace {

// More frames than a film can sensibly be recorded with; a list this long is refused.
constexpr double kMaxFrames = 10'000'000;

bool refuse(const char* text) {
  utMessage(MSG_ERROR, text);
  return false;
}

// Step times of the driving data set, with k frames spread evenly between two steps.
std::vector<double> stepTimes(EDataSet& d, int between) {
  const int n = d.GetNumTimesteps();
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(n) + static_cast<std::size_t>(std::max(n - 1, 0)) * between);
  times.push_back(d.GetTime(0));
  for (int i = 1; i < n; ++i) {
    const double a = d.GetTime(i - 1), b = d.GetTime(i);
    for (int j = 1; j <= between; ++j) times.push_back(a + static_cast<double>(j) / (between + 1) * (b - a));
    times.push_back(b);
  }
  return times;
}

// Cuts the list to [begin, end]: entries outside are dropped, and the nearest kept ones become the
// range ends. The range is first clamped into the list's own, so there is always something to keep.
void trim(std::vector<double>& times, double begin, double end) {
  begin = std::clamp(begin, times.front(), times.back());
  end = std::clamp(end, begin, times.back());
  std::size_t first = 0;
  while (first + 1 < times.size() && begin >= times[first + 1]) ++first;
  times.erase(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(first));
  times.front() = std::max(times.front(), begin);
  std::size_t last = times.size() - 1;
  while (last > 0 && end <= times[last - 1]) --last;
  times.resize(last + 1);
  times.back() = std::min(times.back(), end);
}

}  // namespace

bool EAnimationOpts::BuildFrameTimes() {
  const bool transient = transientOrSteady == 0 && (animateDataSet || animateParticles);
  if (!transient) {
    flFrameCount = numberOfFrames;
    if (animateFlowTrace) flSetNumFrames(numberOfFrames);
    return true;
  }
  try {
    if (animateDataSet) {
      frameTimes.clear();
      if (endTime < beginTime) return refuse("End time is greater than begin time--unable to animate.");
      if (frameSpacing == 1) {
        if (!(timeInterval > 0.0)) return refuse("The time interval must be greater than 0--unable to animate.");
        const double count = std::trunc((endTime - beginTime) / timeInterval + 1.9999);
        if (!(count <= kMaxFrames)) return refuse("Too many frames--unable to animate.");
        const int n = static_cast<int>(count);
        std::vector<double> times(static_cast<std::size_t>(n));
        for (int i = 0; i + 1 < n; ++i) times[static_cast<std::size_t>(i)] = beginTime + i * timeInterval;
        times.back() = endTime;
        frameTimes = std::move(times);
      } else {
        EDataSet* driver = drivingDataSet == 1 ? vectorDataSet : scalarDataSet;
        const int n = driver ? driver->GetNumTimesteps() : 0;
        if (n < 2) {
          ouBeep();
          utMessage(MSG_WARNING, "Nothing to animate -- Only one timestep");
          return false;
        }
        const int between = std::max(framesBetweenTimeSteps, 0);
        if (!(n + (n - 1.0) * between <= kMaxFrames)) return refuse("Too many frames--unable to animate.");
        frameTimes = stepTimes(*driver, between);
        trim(frameTimes, beginTime, endTime);
      }
      numberOfFrames = flFrameCount = static_cast<int>(frameTimes.size());
      return true;
    }
    // Particles alone: the span of the animated sets, counted from zero.
    const int module = flGetParticleSets(MODULE_3DGRID) ? MODULE_3DGRID : MODULE_3DMESH;
    if (EParticles* particles = flGetParticleSets(module)) {
      const std::vector<int> sets = particles->GetAnimatedSets();
      if (!sets.empty()) {
        beginTime = std::numeric_limits<double>::max();
        endTime = -beginTime;
        for (int set : sets) {
          beginTime = std::min(beginTime, particles->GetStartTime(set));
          endTime = std::max(endTime, particles->GetStartTime(set) + particles->GetDuration(set));
        }
      }
    }
    const int n = std::max(numberOfFrames, 1);
    if (n > kMaxFrames) return refuse("Too many frames--unable to animate.");
    const double dt = n > 1 ? (endTime - beginTime) / (n - 1) : 0.0;
    frameTimes.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) frameTimes[static_cast<std::size_t>(i)] = i * dt;
    flFrameCount = n;
    return true;
  } catch (const std::bad_alloc&) {
    frameTimes.clear();
    return refuse("Too many frames--unable to animate.");
  }
}
