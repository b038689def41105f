/*
 * Moves four flow trace numbers and two display flags between the objects that hold them and a
 * settings section. One list of keys serves reading and writing: each helper fetches the current
 * value, passes it through the store's exchange call and sets it back. The installer registers
 * this exchanger and the film loop's, then runs both in mode 2 so that defaults are in place.
 */
#include "geom/animation/AnimationSettings.h"

#include "core/prefs/SettingsLoader.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/animation/AnimationOpts.h"
#include "geom/xsect/XSectDisplayOptions.h"
#include "plots/animation/FlowTrace.h"

namespace {

constexpr const char* kAnimationSettingsSection = "Flow Trace Options";

// The value is the flow trace's: read into it, or written from it unchanged.
void exchangeOption(const char* key, double (*get)(), void (*set)(double), unsigned char write) {
  double value = get();
  stExchangeDouble(kAnimationSettingsSection, key, &value, write, 0);
  set(value);
}

void exchangeStatus(const char* key, EDispAtt& attribute, unsigned char write) {
  unsigned char on = attribute.IsOn();
  stExchangeChar(kAnimationSettingsSection, key, &on, write, 0);
  // Any nonzero byte counts as on and is set as 1.
  attribute.SetOn(on ? 1 : 0);
}

}  // namespace

void flExchangeFlowTraceOptions(int mode) {
  xsDisplayOptionsRec& display = xsDisplayOptions();
  // The reset must come before the exchange, which would otherwise have its freshly read values
  // overwritten.
  if (mode == 0 || mode == 2) {
    flResetFlowTraceOptions();
    display.gridFlowTrace.SetOn(0);
    display.meshFlowTrace.SetOn(0);
  }
  // Mode 2 ends here with the defaults set; an unknown mode ends here with nothing changed.
  if (mode != 0 && mode != 1) return;
  // Only 0 and 1 get this far, so the mode doubles as the write flag.
  const auto write = static_cast<unsigned char>(mode);
  if (mode == 1) stBeginSection(kAnimationSettingsSection);
  exchangeOption("Maximum D Magnitude", flGetMaxDMagnitude, flSetMaxDMagnitude, write);
  exchangeOption("Velocity Scale", flGetVelocityScale, flSetVelocityScale, write);
  exchangeOption("Particle Density", flGetParticleDensity, flSetParticleDensity, write);
  exchangeOption("Decay Rate", flGetDecayRate, flSetDecayRate, write);
  exchangeStatus("Grid Flow Trace Status", display.gridFlowTrace, write);
  exchangeStatus("Mesh Flow Trace Status", display.meshFlowTrace, write);
}

void flInstallAnimationSettings() {
  SetSettingsGroupExchange(SettingsGroup::Animation, flExchangeFilmLoopOptions);
  SetSettingsGroupExchange(SettingsGroup::FlowTrace, flExchangeFlowTraceOptions);
  flExchangeFilmLoopOptions(2);
  flExchangeFlowTraceOptions(2);
}
