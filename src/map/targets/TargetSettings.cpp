#include "map/targets/TargetSettings.h"

#include "core/prefs/SettingsLoader.h"
#include "core/settings/SettingsSectionExchange.h"
#include "map/targets/TargetSymbol.h"

void ExchangeObservationTools(int mode) {
  obTargetOptions& options = obTargetSettings();
  if (mode == 2) {
    options = obTargetOptions{};
    return;
  }
  SettingsSectionExchange("Observation Tools", mode)
      .key("ObTarget Display", options.show)
      .key("ObTarget Stat", options.statistic)
      .key("ObTarget Scale", options.scale);
}

void obInstallTargetSettings() { SetSettingsGroupExchange(SettingsGroup::ObservationTools, ExchangeObservationTools); }
