#include "models/mt3d/TransportPreferences.h"

#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

constexpr int kRead = 0, kWrite = 1;

// One section of the store exchanged key by key; reading keeps a value whose key is missing.
class Section {
 public:
  Section(const char* name, int mode) : name_(name), write_(mode == kWrite ? 1 : 0) {
    if (write_) stBeginSection(name_);
  }
  Section& key(const char* k, int& v) { return stExchangeInt(name_, k, &v, write_, 0), *this; }
  Section& key(const char* k, double& v) { return stExchangeDouble(name_, k, &v, write_, 0), *this; }
  Section& key(const char* k, bool& v) { return stExchangeBool(name_, k, &v, write_, 0), *this; }

 private:
  std::string name_;
  unsigned char write_;
};

bool exchanges(int mode) { return mode == kRead || mode == kWrite; }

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
  if (!exchanges(mode)) return;
  Section("MT3D basic package", mode)
      .key("Inactive Concentration", p.inactiveConcentration)
      .key("Advection package", p.advection)
      .key("Dispersion package", p.dispersion)
      .key("Source/Sink Mixing package", p.sourceSinkMixing)
      .key("Chemical Reaction package", p.chemicalReaction);
}

void mtExchangeSsmPreferences(int mode) {
  mtssmprefs& p = mtSsmPreferences();
  if (mode != kWrite) p = {};
  if (!exchanges(mode)) return;
  Section("MT3D ssm package", mode).key("Maximum Point Source Sink", p.maxPointSourceSinks);
}

void mtExchangeOutputPreferences(int mode) {
  mtoutputprefs& p = mtOutputPreferences();
  if (mode != kWrite) p = {};
  if (!exchanges(mode)) return;
  Section("MT3D output control", mode)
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
