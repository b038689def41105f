/*
 * Carries out the start module and file list left by the switch parser.
 */
#include "app/shell/StartupOperation.h"

#include "app/shell/StartupSwitches.h"
#include "core/project/ProjectFileEntries.h"
#include "core/shell/CurrentModule.h"
#include "wingui/redraw/RedrawRequests.h"

void SetStartModule() {
  const int module = startupSwitches().startModule;
  // Index 0, which "-dm tin" stores, takes the first-module branch as well.
  if (module > 0)
    tnSetCurrentModule(module);
  else
    tnSelectFirstModule();
}

bool OpenStartupFiles() {
  std::vector<std::string>& files = startupSwitches().startupFiles;
  if (files.empty()) return true;
  const bool allOpened = daOpenFiles(files);
  drRequestRedraw(0);
  return allOpened;
}
