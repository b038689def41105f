/*
 * Wraps opening and saving with the step that must follow or precede them.
 */
#include "io/project/ProjectCommands.h"

#include "core/project/ProjectFileEntries.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tree/TextEditor.h"
#include "io/project/OpenFile.h"
#include "io/project/UnreadFiles.h"

bool OpenAnyFile(const std::optional<std::string>& fileName) {
  const bool read = daOpenFile(fileName, false);
  // Runs after a failed or cancelled open too, without changing the result.
  daReportUnreadFiles();
  return read;
}

bool SaveProjectCommand(bool saveAs) {
  fnUpdateElevationFunctions();
  return daSaveProject(saveAs);
}

bool ptEditTextFile(const std::string& fileName) { return utViewFileInEditor(fileName); }
