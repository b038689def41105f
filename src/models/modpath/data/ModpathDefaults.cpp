/*
 * Holds one set of default values in memory and moves it between the built-in initializers, the
 * settings store and the current MODPATH records. mpExchangeDefaults steers this by its mode: a
 * read resets the values, fetches the stored ones and then checks their ranges, while a save first
 * takes over the current records and then writes. The record initializers of ModpathData copy from
 * the same values through mpDefaults(), so a changed default shows in the next record made and not
 * in one that exists already.
 */
#include "models/modpath/data/ModpathDefaults.h"

#include <initializer_list>
#include <utility>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modpath/data/ModpathData.h"

namespace {

mpDefaultValues defaults;

// Stands for a stored flag other than 0 or 1 until the check after reading replaces it.
constexpr unsigned char kFlagOutOfRange = 0xFF;

constexpr const char* kFileNumbers = "Modpath File Numbers";
constexpr const char* kGeneral = "Modpath General Options";
constexpr const char* kOutput = "Modpath Output Options";
constexpr const char* kParticle = "Modpath Particle Options";
constexpr const char* kItop = "Modpath ITOP Default";

// A one-byte flag, written as its number. It is read through an int: the store's byte reader folds
// any non-zero number into 1, which would switch on a flag whose stored value is out of range.
void exchangeFlag(const char* section, const char* key, unsigned char* flag, unsigned char write) {
  // Starting from the current flag lets one call serve both directions: on writing, value is the
  // number stored; on reading, it receives the stored number. A stored 2 becomes kFlagOutOfRange,
  // which checkRead then turns into the built-in default.
  int value = *flag;
  if (stExchangeInt(section, key, &value, write, 0) && !write)
    *flag = value == 0 || value == 1 ? static_cast<unsigned char>(value) : kFlagOutOfRange;
}

// One routine for both directions keeps the sections and keys of reading and writing identical.
// The key texts are the stored names: changing one, even only its spelling, cuts off the values
// saved under the old text.
void exchange(unsigned char write) {
  mpDefaultValues& d = defaults;
  stBeginSection(kFileNumbers);
  stExchangeInt(kFileNumbers, "Main File Number", &d.mainUnit, write, 0);
  stExchangeInt(kFileNumbers, "Starting Location File Number", &d.locationsUnit, write, 0);
  stExchangeInt(kFileNumbers, "Time Data File Number", &d.timeUnit, write, 0);
  stExchangeInt(kFileNumbers, "CBF File Number", &d.cbfUnit, write, 0);
  stExchangeInt(kFileNumbers, "Endpoint File Number", &d.endpointUnit, write, 0);
  stExchangeInt(kFileNumbers, "Pathline File Number", &d.pathlineUnit, write, 0);
  stExchangeInt(kFileNumbers, "Time Series File Number", &d.timeSeriesUnit, write, 0);
  stExchangeInt(kFileNumbers, "Summary File Number", &d.listUnit, write, 0);
  stBeginSection(kGeneral);
  stExchangeInt(kGeneral, "MAXSIZ", &d.maxSize, write, 0);
  stExchangeInt(kGeneral, "Tracking Algorithm", &d.backward, write, 0);
  exchangeFlag(kGeneral, "Terminate", &d.stopAtTime, write);
  exchangeFlag(kGeneral, "Perform Check", &d.computeBudgets, write);
  stExchangeDouble(kGeneral, "Balance Tolerance", &d.budgetTolerance, write, 0);
  stBeginSection(kOutput);
  stExchangeInt(kOutput, "Output Code", &d.mode, write, 0);
  exchangeFlag(kOutput, "Record Spec Times", &d.atTimes, write);
  stExchangeInt(kOutput, "Timepoint Option", &d.timeOption, write, 0);
  stExchangeDouble(kOutput, "Constant Stepsize", &d.timeInterval, write, 0);
  stExchangeInt(kOutput, "Max Time Points Allowed", &d.maxTimePoints, write, 0);
  stBeginSection(kParticle);
  stExchangeInt(kParticle, "Weak Sink Option", &d.weakSink, write, 0);
  stExchangeDouble(kParticle, "Fraction", &d.weakSinkFraction, write, 0);
  exchangeFlag(kParticle, "Terminate Particles", &d.stopInZone, write);
  stExchangeInt(kParticle, "Zone Code", &d.zone, write, 0);
  stExchangeInt(kParticle, "Record Enpoint Data Option", &d.endpointsInZoneOnly, write, 0);
  stBeginSection(kItop);
  stExchangeInt(kItop, "Recharge ITOP Default", &d.rechargeItop, write, 0);
  stExchangeInt(kItop, "ET ITOP Default", &d.etItop, write, 0);
}

template <typename T, typename U>
void keepIf(T& value, bool valid, U fallback) {
  if (!valid) value = static_cast<T>(fallback);
}

// Takes an int so that one-byte flags and int options can share it; kFlagOutOfRange arrives as 255
// and fails.
bool flag(int v) { return v == 0 || v == 1; }

// Values read outside their range take the built-in default; MAXSIZ and the zone code are free.
void checkRead() {
  mpDefaultValues& d = defaults;
  // A fresh object carries the built-in values, whatever defaults holds by now.
  const mpDefaultValues b;
  using Unit = std::pair<int*, int>;
  // Each pointer travels with its own fallback, so one test serves all the unit numbers: a main
  // unit stored as 0 or -3 goes back to 10, a list unit to 97.
  for (auto [value, fallback] : std::initializer_list<Unit>{{&d.mainUnit, b.mainUnit}, {&d.locationsUnit, b.locationsUnit},
                                  {&d.timeUnit, b.timeUnit}, {&d.cbfUnit, b.cbfUnit},
                                  {&d.endpointUnit, b.endpointUnit}, {&d.pathlineUnit, b.pathlineUnit},
                                  {&d.timeSeriesUnit, b.timeSeriesUnit}, {&d.listUnit, b.listUnit}})
    keepIf(*value, *value >= 1, fallback);
  keepIf(d.backward, flag(d.backward), b.backward);
  keepIf(d.stopAtTime, flag(d.stopAtTime), b.stopAtTime);
  keepIf(d.computeBudgets, flag(d.computeBudgets), b.computeBudgets);
  // The comparisons on doubles name the valid range, not the invalid one, so a NaN fails them as
  // well and is replaced. A tolerance of 0 stays, while -0.5 becomes 0.001.
  keepIf(d.budgetTolerance, d.budgetTolerance >= 0.0, b.budgetTolerance);
  keepIf(d.mode, d.mode >= 0 && d.mode <= 2, b.mode);
  keepIf(d.atTimes, flag(d.atTimes), b.atTimes);
  keepIf(d.timeOption, flag(d.timeOption), b.timeOption);
  keepIf(d.timeInterval, d.timeInterval >= 0.0, b.timeInterval);
  keepIf(d.maxTimePoints, d.maxTimePoints >= 0, b.maxTimePoints);
  keepIf(d.weakSink, d.weakSink >= 0 && d.weakSink <= 2, b.weakSink);
  keepIf(d.weakSinkFraction, d.weakSinkFraction >= 0.0, b.weakSinkFraction);
  keepIf(d.stopInZone, flag(d.stopInZone), b.stopInZone);
  keepIf(d.endpointsInZoneOnly, flag(d.endpointsInZoneOnly), b.endpointsInZoneOnly);
  keepIf(d.rechargeItop, flag(d.rechargeItop), b.rechargeItop);
  keepIf(d.etItop, flag(d.etItop), b.etItop);
}

}  // namespace

mpDefaultValues& mpDefaults() { return defaults; }

void mpiStoreCurrentAsDefaults() {
  mpDefaultValues& d = defaults;
  // A record that does not exist leaves its defaults unchanged, so a save without a MODPATH
  // simulation writes back the option values already held.
  if (const mpGeneralOptions* g = mpGetGeneralOptions()) {
    d.maxSize = g->maxSize, d.backward = g->backward, d.stopAtTime = g->stopAtTime;
    d.computeBudgets = g->computeBudgets, d.budgetTolerance = g->budgetTolerance;
  }
  if (const mpOutputOptions* o = mpGetOutputOptions()) {
    d.mode = o->mode, d.atTimes = o->atTimes, d.timeOption = o->timeOption, d.timeInterval = o->timeInterval;
    d.maxTimePoints = o->maxTimePoints;
  }
  // The zone stop keeps the value read at start-up.
  if (const mpParticleOptions* p = mpGetParticleOptions()) {
    d.weakSink = p->weakSink, d.weakSinkFraction = p->weakSinkFraction, d.zone = p->zone;
    // oldLocationsFile does not pass through the store: the value taken here lasts in memory until
    // the next reset.
    d.endpointsInZoneOnly = p->endpointsInZoneOnly, d.oldLocationsFile = p->oldLocationsFile;
  }
  const mfpackages& packages = mfPackages();
  // A package that is not present leaves the earlier ITOP default standing.
  if (packages.recharge) d.rechargeItop = packages.recharge->itop;
  if (packages.evapotranspiration) d.etItop = packages.evapotranspiration->itop;
}

void mpExchangeDefaults(int mode) {
  // A save must not reset, as that would lose the values no current record supplies. A read must,
  // so that values held from before cannot mix with the stored ones.
  if (mode == 1)
    mpiStoreCurrentAsDefaults();
  else
    defaults = mpDefaultValues{};
  if (mode == 2) return;
  exchange(static_cast<unsigned char>(mode == 1));
  // Has to follow the read, because until then a flag may still hold kFlagOutOfRange and would be
  // copied into new records.
  if (mode == 0) checkRead();
}

int mpGetRechargeItopDefault() { return defaults.rechargeItop; }
int mpGetEtItopDefault() { return defaults.etItop; }
