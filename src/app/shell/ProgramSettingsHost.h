#pragma once
// The settings loader's view of this program: which project is open, how an empty project looks
// and which module is shown. Installed once at start-up, before the first load of the defaults.
#include "core/prefs/SettingsLoader.h"

class ProgramSettingsHost final : public SettingsLoaderHost {
 public:
  bool ProjectFileOpen() override;
  void ReadProjectSettings() override;
  bool OpenSettingsGroupForWriting(int group) override;
  void CloseSettingsGroup() override;
  void InitialiseOnce() override;
  void ResetToEmptyProject() override;
  int CurrentModule() override;
  void ShowModule(int module) override;
  void AfterLoad() override;
};

// Makes the program's host the loader's host for the rest of the run.
void shInstallSettingsHost();
