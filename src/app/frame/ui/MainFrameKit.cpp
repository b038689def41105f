#include "app/frame/ui/MainFrameKit.h"

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>

#include "app/project/ProjectState.h"
#include "app/shell/StartupSwitches.h"

std::string frameHelpFilePath() {
  return (std::filesystem::path(startupSwitches().templatePath).parent_path() / "kvx60.chm").string();
}

void openFrameHelp(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void MainFrameKit::setProjectModifiedFlags(unsigned flags) { ::setProjectModifiedFlags(flags, 1); }
