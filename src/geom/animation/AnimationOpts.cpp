/*
 * Holds the global film loop record and moves its lasting choices to and from the settings.
 * Exchange resets, reads or writes depending on its mode, using small helpers that convert flags
 * and refuse unusable counts. The remaining methods trim key views to the frame count and hand the
 * flow-trace parameters on.
 */
#include "geom/animation/AnimationOpts.h"

#include <algorithm>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "plots/animation/FlowTrace.h"

EAnimationOpts flFilmLoopOptions;

namespace {

constexpr const char* kSection = "Film Loop Options";

// The settings call works on an unsigned char, so the bool passes through one, and any nonzero
// value read counts as true.
void exchangeFlag(const char* key, bool& value, unsigned char write) {
  unsigned char flag = value ? 1 : 0;
  stExchangeChar(kSection, key, &flag, write, 0);
  value = flag != 0;
}

// A count read from a settings file below 1 would leave nothing to record: the default stays.
void exchangeCount(const char* key, int& value, unsigned char write) {
  // Reading into a copy protects the option: with the default of 12 frames, a stored 0 is dropped
  // and 12 remains.
  int read = value;
  stExchangeInt(kSection, key, &read, write, 0);
  if (read >= 1) value = read;
}

}  // namespace

void EAnimationOpts::Exchange(int mode) {
  if (mode == 0 || mode == 2) {
    // The frame times are rebuilt before they are used; the key views belong to the project and go.
    std::vector<double> times = std::move(frameTimes);
    *this = EAnimationOpts();
    // Frame times were moved out first because the assignment above resets every member. Members
    // that the section does not store, such as data set pointers and ranges, stay at their
    // defaults after a read.
    frameTimes = std::move(times);
  }
  // Mode 2 ends here with the defaults; any other unknown mode changes nothing.
  if (mode != 0 && mode != 1) return;
  // The mode doubles as the write flag of the exchange calls: 0 reads, 1 writes.
  const auto write = static_cast<unsigned char>(mode);
  if (mode == 1) stBeginSection(kSection);
  stExchangeInt(kSection, "Transient Or Steady State", &transientOrSteady, write, 0);
  exchangeCount("Number Of Frames", numberOfFrames, write);
  exchangeFlag("Animate Cutting Plane", animateCuttingPlane, write);
  exchangeFlag("Animate X Plane", animateXPlane, write);
  exchangeFlag("Animate Y Plane", animateYPlane, write);
  exchangeFlag("Animate Z Plane", animateZPlane, write);
  exchangeFlag("Animate Iso-surface", animateIsoSurface, write);
  exchangeFlag("Cap Below", capBelow, write);
  exchangeFlag("Cap Above", capAbove, write);
  exchangeFlag("Display Values", displayValues, write);
  exchangeFlag("Display Clock", displayClock, write);
  stExchangeInt(kSection, "Match TS or Use Constant Interval", &frameSpacing, write, 0);
  stExchangeInt(kSection, "Number Of Frames Between Time Steps", &framesBetweenTimeSteps, write, 0);
  stExchangeDouble(kSection, "Time Interval", &timeInterval, write, 0);
  exchangeCount("Frames Per Second", framesPerSecond, write);
}

void EAnimationOpts::DropOutOfRangeViews() {
  // Frames count from 0, so with 12 frames a view at frame 11 stays and one at 12 goes. Call it
  // after numberOfFrames shrinks.
  std::erase_if(keyViews, [this](const ECameraView& v) { return v.frame >= numberOfFrames; });
}

void EAnimationOpts::PushFlowTraceParameters() const {
  flSetParticleDensity(particlesPerTriangle);
  flSetDecayRate(decayRatio);
  flSetMaxDMagnitude(velocityMagnitudeLimit);
  flSetVelocityScale(velocityScale);
  flSetNumFrames(numberOfFrames);
}

void flExchangeFilmLoopOptions(int mode) { flFilmLoopOptions.Exchange(mode); }
