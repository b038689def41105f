/*
 * Holds four groups of transport preferences in function-local statics and moves them between
 * memory and the settings store. Each section function resets its group unless the mode is write,
 * then hands its fields to a settings exchange under fixed key texts.
 * mtExchangeTransportPreferences runs the four with one mode, so a whole read or write is a single
 * call.
 */
#include "models/mt3d/TransportPreferences.h"

#include "core/settings/SettingsSectionExchange.h"

namespace {

constexpr int kRead = 0, kWrite = 1;

// Keeps 0, 1 and 2; a value such as -1 or 3 gives the fallback.
int within(int value, int fallback) { return value < 0 || value > 2 ? fallback : value; }

}  // namespace

mtbasicprefs& mtBasicPreferences() {
  static mtbasicprefs prefs;
  return prefs;
}

mtssmprefs& mtSsmPreferences() {
  static mtssmprefs prefs;
  return prefs;
}

mtoutputprefs& mtOutputPreferences() {
  static mtoutputprefs prefs;
  return prefs;
}

mtchemicalprefs& mtChemicalPreferences() {
  static mtchemicalprefs prefs;
  return prefs;
}

void mtBasicDefaults(int mode) {
  mtbasicprefs& p = mtBasicPreferences();
  // A write must keep the current values, since they are what gets stored; any other mode starts
  // from the struct's initial values.
  if (mode != kWrite) p = {};
  // Mode 2 ends here, with the defaults in memory and the store untouched.
  if (mode != kRead && mode != kWrite) return;
  // The key texts identify the stored entries: changing one would cut users off from the values
  // saved under the old text.
  SettingsSectionExchange("MT3D basic package", mode)
      .key("Inactive Concentration", p.inactiveConcentration)
      .key("Advection package", p.advection)
      .key("Dispersion package", p.dispersion)
      .key("Source/Sink Mixing package", p.sourceSinkMixing)
      .key("Chemical Reaction package", p.chemicalReaction);
}

void mtSourceSinkDefaults(int mode) {
  mtssmprefs& p = mtSsmPreferences();
  if (mode != kWrite) p = {};
  if (mode != kRead && mode != kWrite) return;
  SettingsSectionExchange("MT3D ssm package", mode)
      .key("Active Well Point", p.activeWell)
      .key("Active Drain Point", p.activeDrain)
      .key("Active River Point", p.activeRiver)
      .key("Active General Head Point", p.activeGeneralHead)
      .key("Active Recharge Areal", p.activeRecharge)
      .key("Active ET Areal", p.activeEt)
      .key("Maximum Point Source Sink", p.maxPointSourceSinks);
}

void mtChemicalDefaults(int mode) {
  mtchemicalprefs& p = mtChemicalPreferences();
  if (mode != kWrite) p = {};
  // With no early return above, mode 2 goes on as a write of the values just reset.
  SettingsSectionExchange("MT3D chemical package", mode == kRead ? 0 : 1)
      .key("Sorption", p.sorption)
      .key("Sorption Option", p.sorptionOption)
      .key("Radioactive Biologic", p.radioactiveBiologic);
}

void mtOutputControlDefaults(int mode) {
  mtoutputprefs& p = mtOutputPreferences();
  if (mode != kWrite) p = {};
  if (mode != kRead && mode != kWrite) return;
  SettingsSectionExchange("MT3D output control", mode)
      .key("Concentration", p.concentrationFormat)
      .key("Particles", p.particlesFormat)
      .key("Retardation", p.retardationFormat)
      .key("Dispersion", p.dispersionFormat)
      .key("Print Option", p.printOption)
      .key("Print Interval", p.printInterval)
      .key("Save Concentration", p.saveConcentration)
      .key("Save Mass Balance", p.saveMassBalance)
      .key("Print Heads and Flow", p.printHeadsAndFlow)
      .key("Integer IPRN", p.integerPrintCode)
      .key("Float IPRN", p.floatPrintCode)
      .key("Stream Source/Sink", p.streamSourceSink);
  // The corrections below are for values just read; a write stores the values in memory as they
  // are.
  if (mode != kRead) return;
  for (int* format : {&p.concentrationFormat, &p.particlesFormat, &p.retardationFormat, &p.dispersionFormat})
    *format = within(*format, 0);
  // The fallbacks equal the struct's initial values: 0 for the formats above, 2 for the print
  // option.
  p.printOption = within(p.printOption, 2);
  // An interval of 0 is kept; only negative ones are replaced.
  if (p.printInterval < 0) p.printInterval = 1;
}

void mtExchangeTransportPreferences(int mode) {
  mtBasicDefaults(mode);
  mtSourceSinkDefaults(mode);
  mtChemicalDefaults(mode);
  mtOutputControlDefaults(mode);
}
