#include "app/shell/ui/CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/project/ProjectState.h"
#include "app/shell/ApplicationMain.h"
#include "app/shell/FrameGate.h"
#include "base/io/ProgramFolders.h"
#include "platform/Profile.h"
#include "wingui/events/EventQueue.h"

namespace {

int profileInt(const char* name) {
  return std::stoi(ouGetProfileString("MainFrame", name, "-1"));
}

}  // namespace

CMainFrame::CMainFrame() {
  setObjectName("MainFrame");
  statusBar();
  createFileMenu();
  createModuleBar();
  restorePlacement();
  updateTitle();
}

bool CMainFrame::runCommand(const std::function<void()>& handler) {
  // A command that arrives while the application thread works is dropped, never queued.
  if (!FrameAcceptsCommands()) return false;
  handler();
  return true;
}

QAction* CMainFrame::moduleAction(int module) const {
  const auto actions = modules_->actions();
  return module >= 0 && module < actions.size() ? actions[module] : nullptr;
}

void CMainFrame::updateTitle() { setWindowTitle(QString::fromStdString(daWindowTitle())); }

void CMainFrame::hideMainWindow() {
  QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
}

void CMainFrame::applicationThreadEnded() {
  QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void CMainFrame::moduleChanged(int module) {
  if (QAction* action = moduleAction(module)) action->setChecked(true);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (wnIsStopped()) savePlacement();
  if (!SaveAllModified()) {
    event->ignore();
    return;
  }
  event->accept();
  if (onClosed) onClosed();
}

void CMainFrame::createModuleBar() {
  auto* bar = addToolBar("Modules");
  bar->setObjectName("TB_MODULES");
  addToolBar(Qt::LeftToolBarArea, bar);
  modules_ = new QActionGroup(this);
  modules_->setExclusive(true);
  // The 1D mesh has no module button.
  for (int module = MODULE_TIN; module <= MODULE_GIS; ++module) {
    QAction* action = bar->addAction(tnModuleName(module));
    action->setCheckable(true);
    modules_->addAction(action);
    connect(action, &QAction::triggered, this, [this, module] {
      if (!runCommand([module] { tnSetCurrentModule(module); })) moduleChanged(tnGetCurrentModule());
    });
  }
}

void CMainFrame::createFileMenu() {
  QMenu* file = menuBar()->addMenu("&File");
  exitAction_ = file->addAction("E&xit");
  // File > Exit is the legacy menu's quit item; the application thread asks the quit question.
  connect(exitAction_, &QAction::triggered, this, [this] { runCommand([] { wnPostMenuSelection(0, kExitMenuItem); }); });
}

void CMainFrame::restorePlacement() {
  const int left = profileInt("left"), top = profileInt("top");
  const int right = profileInt("right"), bottom = profileInt("bottom");
  if (right > 10 && bottom > 10)
    setGeometry(left, top, right - left, bottom - top);
  else
    resize(1024, 768);
}

void CMainFrame::savePlacement() {
  if (!isMaximized()) {
    const QRect r = geometry();
    ouWriteProfileString("MainFrame", "left", std::to_string(r.left()));
    ouWriteProfileString("MainFrame", "top", std::to_string(r.top()));
    ouWriteProfileString("MainFrame", "right", std::to_string(r.right() + 1));
    ouWriteProfileString("MainFrame", "bottom", std::to_string(r.bottom() + 1));
  }
  std::string folder;
  ouGetCurrentDirectoryCString(folder);
  ouWriteProfileString("MainFrame", "startdir", folder);
}
