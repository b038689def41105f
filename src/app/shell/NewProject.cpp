#include "app/shell/NewProject.h"

#include <fstream>

#include "app/shell/StartupSwitches.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectFileFlags.h"
#include "core/project/ProjectFileLocks.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "wingui/redraw/RedrawRequests.h"

bool OpenStartupTemplate() {
  const std::string& path = startupSwitches().templatePath;
  if (path.empty() || !std::ifstream(path)) return false;
  return daOpenFileByType(path);
}

void NewProject(bool ask, bool useTemplate) {
  EWaitCursor busy;
  if (ask && testProjectModifiedFlags(PM_ALL) != 0) {
    const int answer = utMessageYesNoCancel(
        MSG_WARNING, "This will delete all data. Do you want to save the changes you made to the project?");
    if (answer < 0) return;
    // A named project is written to its own file; a save cancelled, failed or made to another kind of
    // file keeps the project.
    if (answer == 1 && !daSaveChangesBeforeDiscard(false, PM_ALL)) return;
    setProjectModifiedFlags(PM_ALL, 0);
  }
  busy.Begin();
  daSetProjectLoaded(false);
  daSetProjectHasFile(false);
  daUnlockProjectFiles();
  daDeleteAllData(0);
  setProjectModifiedFlags(PM_ALL, 0);
  if (!useTemplate || !OpenStartupTemplate()) LoadDefaults(2, "", -1);
  daSetProjectName(daGetProjectFolder(), "untitled");
  // A template that is a project file of its own gave the project that file; the new one has none.
  daSetProjectHasFile(false);
  FrameAllData(0, 0);
  drRequestRedraw(0);
  busy.End();
  setProjectModifiedFlags(PM_ALL, 0);
  // A template read that stopped midway may leave its progress display up; the new project starts with none.
  while (utShowProgress(1.0, "", 2)) {
  }
}
