#include "models/modaem/AemInterface.h"

#include "core/prefs/SettingsLoader.h"
#include "map/conmod/ModaemAquifer.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemSettings.h"

void aemInstallModaemInterface() {
  SetSettingsGroupExchange(SettingsGroup::Modaem, aemExchangeSettings);
  aemSetBackgroundSource(
      [](const std::string& name) { return aemBackgroundPropertyOf(aemGetGlobal(), name.c_str()); });
}
