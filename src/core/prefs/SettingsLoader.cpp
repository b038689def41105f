/*
 * Runs one pass over the settings of all modules, in a direction given by the mode. LoadDefaults
 * prepares the source or sink, calls the installed exchange routines in the order of
 * SettingsGroup, with the version, units and current module handled in between, and then closes
 * the sink or lets the host finish the load. The host and the routines must be installed
 * beforehand: without a host nothing happens, and a group without a routine is skipped.
 */
#include "core/prefs/SettingsLoader.h"

#include <array>

#include "base/Messages.h"
#include "core/prefs/IniVersion.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/UnitsSettings.h"

namespace {

SettingsLoaderHost* loaderHost = nullptr;
std::array<std::function<void(int)>, static_cast<size_t>(SettingsGroup::Count)> groupExchanges;
bool initialised = false;
std::int64_t projectSettingsFile = -1;

void exchangeGroup(SettingsGroup group, int mode) {
  if (const auto& exchange = groupExchanges[static_cast<size_t>(group)]) exchange(mode);
}

// Both ends are included, so a group added to the enumeration between them joins the pass by its
// position alone.
void exchangeRange(SettingsGroup first, SettingsGroup last, int mode) {
  for (int g = static_cast<int>(first); g <= static_cast<int>(last); ++g)
    exchangeGroup(static_cast<SettingsGroup>(g), mode);
}

// Opens the sink for writing; false (after telling the user) when it cannot be opened.
bool openForWriting(const std::string& file, int group) {
  if (group == -1) {
    if (stOpenTextExport(file)) return true;
    utMessage(MSG_ERROR, "Error: Could not open the file, " + file + ", for writing.  Check permission.");
    return false;
  }
  if (loaderHost->OpenSettingsGroupForWriting(group)) return true;
  utMessage(MSG_WARNING, "Could not save defaults.");
  return false;
}

}  // namespace

void SetSettingsLoaderHost(SettingsLoaderHost* host) { loaderHost = host; }

void SetProjectSettingsFile(std::int64_t file) { projectSettingsFile = file; }

std::int64_t GetProjectSettingsFile() { return projectSettingsFile; }

void SetSettingsGroupExchange(SettingsGroup group, std::function<void(int mode)> exchange) {
  groupExchanges[static_cast<size_t>(group)] = std::move(exchange);
}

void LoadDefaults(int mode, const std::string& fileName, int group) {
  if (!loaderHost) return;
  const std::string file = fileName.empty() ? stGetStartPath() : fileName;
  if (mode == 1) {
    if (!openForWriting(file, group)) return;
    exchangeGroup(SettingsGroup::CreationDefaults, mode);
    exchangeGroup(SettingsGroup::FemwaterDefaults, mode);
  } else {
    // True only with neither a named file nor an open project. Only then does a load touch the
    // creation and FEMWATER defaults; reading a file or project leaves them as they are.
    const bool toEmptyProject = fileName.empty() && !loaderHost->ProjectFileOpen();
    stClearSettings();
    if (!fileName.empty())
      stReadSettingsFile(fileName);
    else if (loaderHost->ProjectFileOpen())
      loaderHost->ReadProjectSettings();
    // Comes before the first exchange, since initialising sets the modules' defaults and would
    // overwrite values already loaded.
    if (!initialised) {
      loaderHost->InitialiseOnce();
      initialised = true;
    }
    if (toEmptyProject) {
      loaderHost->ResetToEmptyProject();
      exchangeGroup(SettingsGroup::CreationDefaults, mode);
      exchangeGroup(SettingsGroup::FemwaterDefaults, mode);
    }
  }

  ExchangeIniVersion(mode);
  exchangeRange(SettingsGroup::Materials, SettingsGroup::FlowTrace, mode);
  gnExchangeUnitsSettings(mode);
  exchangeRange(SettingsGroup::ObservationTools, SettingsGroup::DisplaySettings, mode);
  const int module = ExchangeCurrentModule(mode, loaderHost->CurrentModule());
  if (mode != 1) loaderHost->ShowModule(module);

  // The sink is closed by the counterpart of the call that opened it, chosen by the same test on
  // group as in openForWriting.
  if (mode == 1) {
    if (group == -1)
      stCloseSettings();
    else
      loaderHost->CloseSettingsGroup();
  } else {
    loaderHost->AfterLoad();
  }
}
