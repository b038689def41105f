/*
 * Carries the chosen unit of each quantity to and from the store as a unit name, not a table
 * index, so a stored choice still fits when a table's order changes.
 */
#include "core/settings/UnitsSettings.h"

#include "base/units/Units.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

const char* const kKeys[UNITS_QUANTITY_COUNT] = {"Length Units", "Time Units", "Mass Units", "Force Units",
                                                 "Concentration Units"};

}  // namespace

void gnExchangeUnitsSettings(int mode) {
  if (mode == 0 || mode == 2) gnResetUnits();
  if (mode == 2) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection("Units");
  for (int q = 0; q < UNITS_QUANTITY_COUNT; ++q) {
    const auto quantity = static_cast<UnitsQuantity>(q);
    std::string name = gnUnitsName(quantity, gnCurrentUnitsIndex(quantity));
    stExchangeString("Units", kKeys[q], &name, write, 0);
    if (write) continue;
    // A name that matches no entry selects nothing, so in mode 0 the default from the reset stays.
    for (int i = 0; i < gnUnitsTableSize(quantity); ++i)
      if (name == gnUnitsName(quantity, i)) gnSelectUnits(quantity, i);
  }
}
