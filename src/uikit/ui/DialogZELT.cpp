#include "uikit/ui/DialogZELT.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "platform/UserInterface.h"
#include "uikit/KitFrame.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/FitWindowToMonitors.h"
#include "uikit/ui/ScreenFit.h"
#include "uikit/ui/ScrollBarDrag.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

constexpr int kFirstSizeGripId = 13214;
constexpr const char* kFirstSizeProperty = "kitFirstSize";

// The program's main window: the visible main window among the top-level windows.
QWidget* mainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return window;
  return nullptr;
}

// A dialog that has no stored place opens centred on its parent's window or the main window.
void centreOnMainWindow(QWidget* dialog) {
  const QWidget* over = dialog->parentWidget() ? dialog->parentWidget()->window() : mainWindow();
  if (!over || !over->isVisible()) return;
  QRect centred(QPoint(), dialog->frameGeometry().size());
  centred.moveCenter(over->frameGeometry().center());
  const KitRect placed = dlgKeepOnDesktop(kitRectOf(centred), dlgMonitorRects());
  dialog->move(placed.left, placed.top);
}

// Reports the mouse moving over a plain push button to the dialog, as the kit's own buttons do, so
// that OK, Cancel and Help show their hints however the dialog made them.
class PlainButtonHover : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove)
      if (auto* control = qobject_cast<QWidget*>(watched)) kitNotifyHover(control);
    return false;
  }
};

}  // namespace

CDialogZELT::CDialogZELT(int templateId, QWidget* parent) : QDialog(parent), m_nDialogKey(templateId) {
  setMouseTracking(true);
}

int CDialogZELT::DoModal() {
  if (QThread::currentThread() != qApp->thread()) return 3;
  userInterface().setStatusBarPrompt({});
  const int result = exec();
  userInterface().setStatusBarPrompt({});
  return result;
}

bool CDialogZELT::UpdateData(bool save) {
  CDataExchange dx{this, save, false};
  DoDataExchange(dx);
  return !dx.failed;
}

void CDialogZELT::DoDataExchange(CDataExchange&) {
  bindButton(IDC_KIT_OK, &CDialogZELT::OnOK);
  bindButton(IDC_KIT_CANCEL, &CDialogZELT::OnCancel);
  bindButton(IDC_KIT_HELP, &CDialogZELT::OnHelp);
}

// Like the first exchange that subclasses a control, binding happens once per button.
void CDialogZELT::bindButton(int id, void (CDialogZELT::*handler)()) {
  if (std::find(m_boundButtons.begin(), m_boundButtons.end(), id) != m_boundButtons.end()) return;
  auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id));
  if (!button) return;
  m_boundButtons.push_back(id);
  if (!dynamic_cast<CButtonZELT*>(button)) {
    button->setMouseTracking(true);
    button->installEventFilter(new PlainButtonHover(button));
  }
  connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

bool CDialogZELT::OnInitDialog() {
  utWaitCursor(1);
  UpdateData(false);
  UpdateUnitsLabels();
  utWaitCursor(0);
  m_cxLast = width();
  m_cyLast = height();
  // A resizable dialog keeps its first size as the smallest, as a new window of the template would:
  // shown again after the user enlarged it, it may still be made as small as it first was.
  if (!property(kFirstSizeProperty).isValid()) setProperty(kFirstSizeProperty, size());
  const QSize smallest = minimumSize() == maximumSize() ? size() : property(kFirstSizeProperty).toSize();
  if (m_cxMinTrack == -1 && m_cyMinTrack == -1) SetMinTrackSize(smallest.width(), smallest.height());
  if (minimumSize() != maximumSize()) m_nFlags |= 0x1;
  if (m_nFlags & 0x1)
    createSizeGrip();
  else if (m_nPosMemory == POS_MEMORY_POSITION_AND_SIZE)
    m_nPosMemory = POS_MEMORY_POSITION;
  restorePlacement();
  return true;
}

void CDialogZELT::createSizeGrip() {
  if (m_sizeGrip) return;
  int id = kFirstSizeGripId;
  while (kitDialogItem(this, id)) ++id;
  m_sizeGrip = new CScrollBarDrag(this);
  setKitControlId(m_sizeGrip, id);
  m_sizeGrip->move(width() - m_sizeGrip->sizeHint().width(), height() - m_sizeGrip->sizeHint().height());
  m_sizeGrip->show();
}

void CDialogZELT::restorePlacement() {
  const KitRect now{x(), y(), x() + width(), y() + height()};
  const std::optional<KitRect> stored = dlgReadPlacement(m_nDialogKey, m_nPosMemory, now);
  if (!stored || m_nPosMemory == POS_MEMORY_NONE || m_nDialogKey <= 0) {
    centreOnMainWindow(this);
    return;
  }
  const KitRect placed = dlgKeepOnDesktop(*stored, dlgMonitorRects());
  move(placed.left, placed.top);
  if (m_nPosMemory == POS_MEMORY_POSITION_AND_SIZE) resize(placed.width(), placed.height());
}

void CDialogZELT::showEvent(QShowEvent* event) {
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
    kitFitDialogToScreen(this);
  }
  QDialog::showEvent(event);
}

void CDialogZELT::hideEvent(QHideEvent* event) {
  if (m_initialised && !event->spontaneous()) {
    kitClearControlHints(this, m_nDialogKey);
    dlgWritePlacement(m_nDialogKey, m_nPosMemory, {x(), y(), x() + width(), y() + height()});
    m_cxMinTrack = m_cyMinTrack = m_cxLast = m_cyLast = -1;
    m_hints.reset();
    m_initialised = false;
  }
  QDialog::hideEvent(event);
}

void CDialogZELT::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Controls that scroll keep their places whatever the dialog's size.
  if (kitDialogScrolls(this)) return;
  const int cx = width(), cy = height();
  if ((m_nFlags & 0x1) && m_cxMinTrack != -1 && m_cyMinTrack != -1 && (cx != m_cxLast || cy != m_cyLast)) {
    const int dx = cx - m_cxLast, dy = cy - m_cyLast;
    if (m_sizeGrip) m_sizeGrip->move(m_sizeGrip->x() + dx, m_sizeGrip->y() + dy);
    OnResize(dx, dy);
  }
  m_cxLast = cx;
  m_cyLast = cy;
}

void CDialogZELT::mouseMoveEvent(QMouseEvent* event) {
  if (!kitMoveOverHoveredControl(this, event)) ShowControlHint(-1);
  QDialog::mouseMoveEvent(event);
}

// Tab from the control before a tabbed child goes straight into its page, and Shift+Tab from the
// control after it into the page's last field: the row of tabs is no stop of its own.
bool CDialogZELT::focusNextPrevChild(bool next) {
  return enterTabDialog(!next) || QDialog::focusNextPrevChild(next);
}

bool CDialogZELT::enterTabDialog(bool backward) {
  QWidget* focus = focusWidget();
  if (m_tabDialogs.empty() || !focus) return false;
  QWidget* neighbour = neighbourTabStop(focus, !backward);
  if (!neighbour) return false;
  for (CTabDialogZELT* tab : m_tabDialogs) {
    const bool focusInside = focus == tab || tab->isAncestorOf(focus);
    const bool neighbourInside = neighbour == tab || tab->isAncestorOf(neighbour);
    if (!focusInside && neighbourInside && tab->EnterPage(backward)) return true;
  }
  return false;
}

// The control of this dialog that Tab (forward) or Shift+Tab would move the focus to.
QWidget* CDialogZELT::neighbourTabStop(QWidget* from, bool forward) const {
  for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
       w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
    if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  return nullptr;
}

void CDialogZELT::OnOK() {
  for (CTabDialogZELT* tab : m_tabDialogs)
    if (!tab->Validate()) return;
  for (CTabDialogZELT* tab : m_tabDialogs) tab->Commit();
  if (UpdateData(true)) EndDialog(1);
}

void CDialogZELT::OnCancel() {
  for (CTabDialogZELT* tab : m_tabDialogs) tab->Cancel();
  EndDialog(2);
}

void CDialogZELT::OnHelp() {
  const std::string path = kitFrame().helpFilePath();
  bool htmlHelp = false;
  const int context = dlgHelpContext(path, m_nDialogKey, htmlHelp);
  kitFrame().openHelp(path, htmlHelp, context);
}

bool CDialogZELT::GetUnitsText(int id, char* text) { return gnGetUnitsLabel(id, text); }

void CDialogZELT::ShowControlHint(int id) {
  if (!m_hints.changeTo(id)) return;
  userInterface().setStatusBarPrompt(dlgControlHint(kitFrame().controlHint(m_nDialogKey, id), id));
}

void CDialogZELT::UpdateUnitsLabels() {
  kitSetUnitsLabels(this, [this](int id, char* text) { return GetUnitsText(id, text); });
}

void CDialogZELT::SetMinTrackSize(int cx, int cy) {
  m_cxMinTrack = cx;
  m_cyMinTrack = cy;
  if (cx != -1 && cy != -1) setMinimumSize(cx, cy);
}

bool CDialogZELT::MoveControl(QWidget* control, int dx, int dy, int dw, int dh) {
  return dlgMoveControl(this, control, dx, dy, dw, dh);
}

void CDialogZELT::RegisterTabDialog(CTabDialogZELT* tab) { m_tabDialogs.push_back(tab); }
