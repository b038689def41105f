/*
 * Exchanges the table's version and the current module. On a read the version must come first,
 * because it decides how the stored module number is understood.
 */
#include "core/prefs/IniVersion.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

double iniVersion = CURRENT_INI_VERSION;

}  // namespace

void ExchangeIniVersion(int mode) {
  const bool fromTable = mode == 0 && stHasSettings();
  if (!fromTable) iniVersion = CURRENT_INI_VERSION;
  if (mode == 2 || (mode == 0 && !fromTable)) return;
  stBeginSection("Version");
  // A table without the key is older than the versioning.
  if (fromTable) iniVersion = -1;
  stExchangeDouble("Version", "INI Version", &iniVersion, mode == 1 ? 1 : 0, 0);
}

double GetIniVersion() { return iniVersion; }

int ExchangeCurrentModule(int mode, int currentModule) {
  int module = mode == 1 ? currentModule : 0;
  if (mode == 2) return module;
  stBeginSection("Current Module");
  stExchangeInt("Current Module", "Module", &module, mode == 1 ? 1 : 0, 0);
  // A stored 5 in a version 1024 table means module 2. Tables without a version count as -1 and
  // are shifted too.
  if (mode == 0 && iniVersion < INI_VERSION_MODULE_NUMBERS) module -= 3;
  return module < 0 ? 0 : module;
}
