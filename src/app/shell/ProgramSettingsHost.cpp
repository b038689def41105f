#include "app/shell/ProgramSettingsHost.h"

#include "app/shell/DisplaySettings.h"
#include "base/geom/Tolerance.h"
#include "core/project/ProjectState.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "data/DataSetRange.h"
#include "core/view/ViewFit.h"
#include "gis/coords/CoordSettings.h"
#include "gis/coords/CoordState.h"

// The settings of a project live in the "Ini" group of its file while it is read or written;
// otherwise they come from the settings file and an empty project stands behind every reset.
bool ProgramSettingsHost::ProjectFileOpen() { return GetProjectSettingsFile() >= 0; }

void ProgramSettingsHost::ReadProjectSettings() { stReadIniGroup(GetProjectSettingsFile()); }

bool ProgramSettingsHost::OpenSettingsGroupForWriting(int) {
  return GetProjectSettingsFile() >= 0 && stOpenIniGroup(GetProjectSettingsFile());
}

void ProgramSettingsHost::CloseSettingsGroup() { stCloseSettings(); }

void ProgramSettingsHost::InitialiseOnce() { maResetView(); }

void ProgramSettingsHost::ResetToEmptyProject() {
  daSetProjectName(daGetProjectFolder(), "untitled");
  daSetProjectLoaded(false);
  // The last project's size must not decide what counts as equal in the next one.
  gmResetTolerance();
  maResetDataExtents();
  fnResetDataTolerance();
}

int ProgramSettingsHost::CurrentModule() { return tnGetCurrentModule(); }

void ProgramSettingsHost::ShowModule(int module) { tnSetCurrentModule(module); }

void ProgramSettingsHost::AfterLoad() { setProjectModifiedFlags(PM_ALL, 0); }

void shInstallSettingsHost() {
  static ProgramSettingsHost host;
  SetSettingsLoaderHost(&host);
  shInstallDisplaySettingsExchanges();
  SetSettingsGroupExchange(SettingsGroup::DisplaySettings, ExchangeDisplaySettings);
  SetSettingsGroupExchange(SettingsGroup::CoordinateSystems, [](int mode) {
    if (mode == 2) {
      csResetCoordState();
    } else {
      csExchangeCoordSettings(mode == 1);
    }
  });
}
