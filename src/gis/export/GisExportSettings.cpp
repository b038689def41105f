/*
 * Keeps one process-wide set of export number settings and moves it to or from the settings store.
 */
#include "gis/export/GisExportSettings.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

gisexportsettings& giExportSettings() {
  static gisexportsettings settings;
  return settings;
}

void giExchangeSettings(int mode) {
  gisexportsettings& settings = giExportSettings();
  // Mode 1 skips the reset, which would wipe the values it is about to store.
  if (mode != 1) settings = gisexportsettings{};
  if (mode == 2) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  if (write) stBeginSection("GIS");
  stExchangeInt("GIS", "Number Width", &settings.numberWidth, write, 0);
  stExchangeInt("GIS", "Number Decimal Places", &settings.numberDecimals, write, 0);
}
