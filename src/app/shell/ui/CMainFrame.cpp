#include "app/shell/ui/CMainFrame.h"

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTimerEvent>

#include "base/io/ProgramFolders.h"
#include "base/text/ScanNumber.h"
#include "core/commands/FrameGate.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "platform/Profile.h"
#include "uikit/ui/FitWindowToMonitors.h"
#include "wingui/output/MenuPrompts.h"

namespace {

constexpr const char* kToolbarState = "ToolbarState";
constexpr int kTimerIntervalMs = 1;

// A value that is not a number counts as missing, so a damaged settings file keeps the default
// placement instead of stopping the program.
int profileInt(const char* name) {
  long long value = 0;
  if (scanInteger(ouGetProfileString("MainFrame", name, ""), value) != ScanResult::Converted) return -1;
  return clampInteger<int>(value);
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
    // Only commands added to menus at run time carry a prompt; a greyed command may tell why it is.
    wnGetMenuItemPrompt(id, &prompt);
  if (!text && prompt.empty()) prompt = cmGreyedReason(id);
  if (!m_bStatusMessage) showStatusText(QString::fromStdString(prompt), Qt::black);
  const int previous = m_nIDLastMessage;
  m_nIDLastMessage = id;
  return previous;
}

int CMainFrame::SetStatusBarMessage(int mode, const std::string& text) {
  m_bStatusMessage = mode == 1 || mode == 2;
  showStatusText(m_bStatusMessage ? QString::fromStdString(text) : QString(), mode == 1 ? Qt::red : Qt::black);
  return 1;
}

void CMainFrame::ShowProgramStatus(const std::string& text, int kind) {
  if (kind == 0 && !text.empty()) {
    if (!m_bStatusMessage) showStatusText(QString::fromStdString(text), Qt::black);
    return;
  }
  SetStatusBarMessage(kind, text);
}

void CMainFrame::showStatusText(const QString& text, const QColor& colour) {
  QPalette palette = statusBar()->palette();
  palette.setColor(QPalette::WindowText, colour);
  statusBar()->setPalette(palette);
  statusBar()->showMessage(text);
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
  // The menus' prompts come through SetMessageString as the items are hovered; the tips an open
  // menu sends beside them are empty and would wipe both the prompt and a program message. Once
  // no menu is open any more, the pane goes back to idle unless a program message is up.
  QTimer::singleShot(0, this, [this] {
    if (!QApplication::activePopupWidget() && !m_bStatusMessage) showStatusText(QString(), Qt::black);
  });
  return true;
}

void CMainFrame::SetTimerRoutine(std::function<void()> routine) {
  m_timerRoutine = std::move(routine);
  if (m_timerRoutine && !m_nTimer) m_nTimer = startTimer(kTimerIntervalMs);
  if (!m_timerRoutine && m_nTimer) {
    killTimer(m_nTimer);
    m_nTimer = 0;
  }
}

void CMainFrame::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_nTimer) return QMainWindow::timerEvent(event);
  // A copy: the routine may stop the timer.
  if (const std::function<void()> routine = m_timerRoutine) routine();
}

void CMainFrame::restoreBarState() {
  const std::string state = ouGetProfileString(kToolbarState, "State", "");
  if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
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
  FitWindowToMonitors(this);
}

void CMainFrame::savePlacement() {
  ouWriteProfileString(kToolbarState, "State", saveState().toBase64().toStdString());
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
