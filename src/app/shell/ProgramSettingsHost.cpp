#include "app/shell/ProgramSettingsHost.h"

#include "app/project/ProjectState.h"
#include "app/shell/CurrentModule.h"
#include "app/shell/DisplaySettings.h"
#include "app/view/ViewFit.h"

// Projects are not yet read from or written to project files, so the settings always come from
// the settings file and an empty project stands behind every reset.
bool ProgramSettingsHost::ProjectFileOpen() { return false; }

void ProgramSettingsHost::ReadProjectSettings() {}

bool ProgramSettingsHost::OpenSettingsGroupForWriting(int) { return false; }

void ProgramSettingsHost::CloseSettingsGroup() {}

void ProgramSettingsHost::InitialiseOnce() { maResetView(); }

void ProgramSettingsHost::ResetToEmptyProject() {
  daSetProjectName(daGetProjectFolder(), "untitled");
  daSetProjectLoaded(false);
}

int ProgramSettingsHost::CurrentModule() { return tnGetCurrentModule(); }

void ProgramSettingsHost::ShowModule(int module) { tnSetCurrentModule(module); }

void ProgramSettingsHost::AfterLoad() { setProjectModifiedFlags(PM_ALL, 0); }

void shInstallSettingsHost() {
  static ProgramSettingsHost host;
  SetSettingsLoaderHost(&host);
  shInstallDisplaySettingsExchanges();
  SetSettingsGroupExchange(SettingsGroup::DisplaySettings, ExchangeDisplaySettings);
}
