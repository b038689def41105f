#include "app/shell/ui/CMainFrame.h"

#include <QCloseEvent>
#include <QStatusBar>

#include "app/project/ProjectState.h"
#include "app/shell/FrameGate.h"
#include "base/io/ProgramFolders.h"
#include "platform/Profile.h"
#include "wingui/output/MenuPrompts.h"

namespace {

int profileInt(const char* name) {
  return std::stoi(ouGetProfileString("MainFrame", name, "-1"));
}

}  // namespace

CMainFrame::CMainFrame() {
  setObjectName("MainFrame");
  statusBar();
  restorePlacement();
  updateTitle();
}

bool CMainFrame::runCommand(const std::function<void()>& handler) {
  // A command that arrives while the application thread works is dropped, never queued.
  if (!FrameAcceptsCommands()) return false;
  handler();
  return true;
}

void CMainFrame::updateTitle() { setWindowTitle(QString::fromStdString(daWindowTitle())); }

int CMainFrame::SetMessageString(int id, const std::string* text) {
  std::string prompt;
  if (text)
    prompt = *text;
  else
    // Only commands added to menus at run time carry a prompt; the others show an empty line.
    wnGetMenuItemPrompt(id, &prompt);
  statusBar()->showMessage(QString::fromStdString(prompt));
  const int previous = m_nIDLastMessage;
  m_nIDLastMessage = id;
  return previous;
}

void CMainFrame::hideMainWindow() {
  QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
}

void CMainFrame::applicationThreadEnded() {
  QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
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
