#include "map/targets/TargetSettings.h"

#include "core/prefs/SettingsLoader.h"
#include "core/settings/SettingsSectionExchange.h"
#include "map/targets/TargetSymbol.h"

void ExchangeObservationTools(int mode) {
  obTargetOptions& options = obTargetSettings();
  // A read starts from the defaults, so a table without the section does not keep the last project's.
  if (mode != 1) options = obTargetOptions{};
  if (mode == 2) return;
  SettingsSectionExchange("Observation Tools", mode)
      .key("ObTarget Display", options.show)
      .key("ObTarget Stat", options.statistic)
      .key("ObTarget Scale", options.scale);
}

void obInstallTargetSettings() { SetSettingsGroupExchange(SettingsGroup::ObservationTools, ExchangeObservationTools); }
