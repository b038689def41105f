#include "models/mt3d/TransportPreferences.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

constexpr int kRead = 0, kWrite = 1;
const char* const kBasicSection = "MT3D basic package";
const char* const kSsmSection = "MT3D ssm package";
const char* const kOutputSection = "MT3D output control";

// Mode 0 resets then reads, 1 writes and 2 only resets; the section is begun for writing.
bool exchangeStarts(const char* section, int mode, unsigned char& write) {
  write = mode == kWrite ? 1 : 0;
  if (write) stBeginSection(section);
  return mode == kRead || mode == kWrite;
}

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

void mtExchangeBasicPreferences(int mode) {
  mtbasicprefs& p = mtBasicPreferences();
  if (mode != kWrite) p = {};
  unsigned char w = 0;
  if (!exchangeStarts(kBasicSection, mode, w)) return;
  stExchangeDouble(kBasicSection, "Inactive Concentration", &p.inactiveConcentration, w, 0);
  stExchangeBool(kBasicSection, "Advection package", &p.advection, w, 0);
  stExchangeBool(kBasicSection, "Dispersion package", &p.dispersion, w, 0);
  stExchangeBool(kBasicSection, "Source/Sink Mixing package", &p.sourceSinkMixing, w, 0);
  stExchangeBool(kBasicSection, "Chemical Reaction package", &p.chemicalReaction, w, 0);
}

void mtExchangeSsmPreferences(int mode) {
  mtssmprefs& p = mtSsmPreferences();
  if (mode != kWrite) p = {};
  unsigned char w = 0;
  if (!exchangeStarts(kSsmSection, mode, w)) return;
  stExchangeInt(kSsmSection, "Maximum Point Source Sink", &p.maxPointSourceSinks, w, 0);
}

void mtExchangeOutputPreferences(int mode) {
  mtoutputprefs& p = mtOutputPreferences();
  if (mode != kWrite) p = {};
  unsigned char w = 0;
  if (!exchangeStarts(kOutputSection, mode, w)) return;
  stExchangeInt(kOutputSection, "Concentration", &p.concentrationFormat, w, 0);
  stExchangeInt(kOutputSection, "Particles", &p.particlesFormat, w, 0);
  stExchangeInt(kOutputSection, "Retardation", &p.retardationFormat, w, 0);
  stExchangeInt(kOutputSection, "Dispersion", &p.dispersionFormat, w, 0);
  stExchangeInt(kOutputSection, "Print Option", &p.printOption, w, 0);
  stExchangeInt(kOutputSection, "Print Interval", &p.printInterval, w, 0);
  stExchangeBool(kOutputSection, "Save Concentration", &p.saveConcentration, w, 0);
  stExchangeBool(kOutputSection, "Save Mass Balance", &p.saveMassBalance, w, 0);
  stExchangeBool(kOutputSection, "Print Heads and Flow", &p.printHeadsAndFlow, w, 0);
  stExchangeInt(kOutputSection, "Integer IPRN", &p.integerPrintCode, w, 0);
  stExchangeInt(kOutputSection, "Float IPRN", &p.floatPrintCode, w, 0);
  stExchangeInt(kOutputSection, "Stream Source/Sink", &p.streamSourceSink, w, 0);
  if (mode != kRead) return;
  for (int* format : {&p.concentrationFormat, &p.particlesFormat, &p.retardationFormat, &p.dispersionFormat})
    *format = within(*format, 0);
  p.printOption = within(p.printOption, 2);
  if (p.printInterval < 0) p.printInterval = 1;
}

void mtExchangeTransportPreferences(int mode) {
  mtExchangeBasicPreferences(mode);
  mtExchangeSsmPreferences(mode);
  mtExchangeOutputPreferences(mode);
}
