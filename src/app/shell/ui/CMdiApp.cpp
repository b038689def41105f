#include "app/shell/ui/CMdiApp.h"

#include <QCoreApplication>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/frame/ui/CMainKVXFrame.h"
#include "app/prefs/SettingsLoader.h"
#include "app/project/ProjectFileEntries.h"
#include "app/project/ProjectState.h"
#include "app/shell/ApplicationMain.h"
#include "app/shell/CurrentModule.h"
#include "app/shell/StartupOperation.h"
#include "app/shell/StartupSwitches.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "base/Messages.h"
#include "base/io/ProgramFolders.h"
#include "base/io/TempFolder.h"
#include "platform/Profile.h"
#include "platform/ui/QtUserInterface.h"
#include "wingui/events/EventQueue.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/os/TempFolder.h"
#include "wingui/startup/LayerStartup.h"
#include "wingui/ui/QtGuiThreadCaller.h"
#include "wingui/windows/WindowRecords.h"

namespace {

// The project-modified bits that loading the defaults and the template may have set.
constexpr unsigned kStartupClearedFlags = 1855;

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

  frame_ = std::make_unique<CMainKVXFrame>();
  ui_ = std::make_unique<QtUserInterface>(frame_.get());
  ui_->titleUpdater = [frame = frame_.get()] { frame->updateTitle(); };
  ui_->drawingFlusher = [frame = frame_.get()] { frame->graphicsWindow()->graphics().update(); };
  setUserInterface(ui_.get());
  utSetProgressWindow(ui_.get());
  // Read with the frame's creation, so a wrong switch is told in a box, and before the application
  // thread exists.
  ReadStartupSwitches(arguments);
  ioSetTempFolderSource(ouGetTempDirectory);
  frame_->onClosed = [] { QCoreApplication::quit(); };
  tnSetModuleSwitchHost(frame_.get());
  wnResetTables();
  frame_->attachGraphicsWindow();

  changeToStartFolder();
  frame_->show();
  if (!wnStartup(frame_.get(), ApplicationMain)) return false;
  return StartUp();
}

bool CMdiApp::StartUp() {
  LoadDefaults(2, "", -1);
  const std::string& templatePath = startupSwitches().templatePath;
  std::error_code ignored;
  if (std::filesystem::exists(templatePath, ignored)) daOpenFileByType(templatePath);
  SetStartModule();
  // The switch tells the frame only of a change; the first menu and palette are loaded either way.
  frame_->moduleChanged(tnGetCurrentModule());
  drSetDrawingReady();
  setProjectModifiedFlags(kStartupClearedFlags, 0);
  OpenStartupFiles();
  daUpdateWindowTitle();
  return true;
}
