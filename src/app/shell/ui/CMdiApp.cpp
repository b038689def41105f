#include "app/shell/ui/CMdiApp.h"

#include <QCoreApplication>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/project/ProjectFileEntries.h"
#include "app/project/ProjectState.h"
#include "app/shell/ApplicationMain.h"
#include "app/shell/StartupOperation.h"
#include "app/shell/StartupSwitches.h"
#include "app/shell/ui/CMainFrame.h"
#include "base/Messages.h"
#include "base/io/ProgramFolders.h"
#include "base/io/TempFolder.h"
#include "platform/Profile.h"
#include "platform/ui/QtUserInterface.h"
#include "wingui/events/EventQueue.h"
#include "wingui/os/TempFolder.h"
#include "wingui/startup/LayerStartup.h"
#include "wingui/ui/QtGuiThreadCaller.h"
#include "wingui/windows/WindowRecords.h"

namespace {

void changeToStartFolder() {
  const std::string folder = ouGetProfileString("MainFrame", "startdir", "");
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);
}

}  // namespace

CMdiApp::CMdiApp() = default;

CMdiApp::~CMdiApp() {
  if (!wnIsStopped()) {
    // The session ends with the application thread still running: calls to this thread would find
    // it gone, so they are cut off before the thread is told to end and is joined.
    ouSetGuiThreadCaller(nullptr);
    setUserInterface(nullptr);
    wnSetClosing(true);
    wnShutdown();
  }
  tnSetModuleSwitchHost(nullptr);
  ioSetTempFolderSource({});
  utSetProgressWindow(nullptr);
  if (ui_ && &userInterface() == ui_.get()) setUserInterface(nullptr);
}

bool CMdiApp::InitInstance(const std::vector<std::string>& arguments) {
  std::srand(static_cast<unsigned>(std::time(nullptr) >> 1));
  ouSetArguments(arguments);
  caller_ = std::make_unique<QtGuiThreadCaller>();

  frame_ = std::make_unique<CMainFrame>();
  ui_ = std::make_unique<QtUserInterface>(frame_.get());
  ui_->titleUpdater = [frame = frame_.get()] { frame->updateTitle(); };
  setUserInterface(ui_.get());
  utSetProgressWindow(ui_.get());
  // Read with the frame's creation, so a wrong switch is told in a box, and before the application
  // thread exists.
  ReadStartupSwitches(arguments);
  ioSetTempFolderSource(ouGetTempDirectory);
  frame_->onClosed = [] { QCoreApplication::quit(); };
  tnSetModuleSwitchHost(frame_.get());
  wnResetTables();

  changeToStartFolder();
  frame_->show();
  if (!wnStartup(frame_.get(), ApplicationMain)) return false;
  return StartUp();
}

bool CMdiApp::StartUp() {
  const std::string& templatePath = startupSwitches().templatePath;
  std::error_code ignored;
  if (std::filesystem::exists(templatePath, ignored)) daOpenFileByType(templatePath);
  SetStartModule();
  OpenStartupFiles();
  daUpdateWindowTitle();
  return true;
}
