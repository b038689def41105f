/*
 * Locates the help file, opens it through the desktop, and passes modified flags on to the
 * project.
 */
#include "app/frame/ui/MainFrameKit.h"

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "app/shell/StartupSwitches.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"

std::string frameHelpFilePath() {
  // A template "data/new.x" gives "data/kvx60.chm".
  return (std::filesystem::path(startupSwitches().templatePath).parent_path() / "kvx60.chm").string();
}

void openFrameHelp(const std::string& path) {
  std::error_code ignored;
  // The error_code overload does not throw, so a failing lookup also ends in the warning.
  if (!std::filesystem::is_regular_file(path, ignored)) {
    utMessage(MSG_WARNING, "The help file could not be found. It was looked for as\n" + path);
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void MainFrameKit::setProjectModifiedFlags(unsigned flags) { ::setProjectModifiedFlags(flags, 1); }
