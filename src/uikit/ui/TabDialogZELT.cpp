#include "uikit/ui/TabDialogZELT.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/PropertyPageZELT.h"

namespace {

std::vector<QWidget*> tabStops(QWidget* page) {
  std::vector<QWidget*> stops;
  for (QWidget* w : page->findChildren<QWidget*>())
    if (w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus)) stops.push_back(w);
  return stops;
}

}  // namespace

CTabDialogZELT::CTabDialogZELT(int startPage, QWidget* parent) : QTabWidget(parent), m_nStartPage(startPage) {
  tabBar()->installEventFilter(this);
}

// The pages this control parents die after it: they no longer report to it.
CTabDialogZELT::~CTabDialogZELT() {
  for (CPropertyPageZELT* page : m_pages) disconnect(page, nullptr, this, nullptr);
}

void CTabDialogZELT::AddItem(CPropertyPageZELT* page) {
  m_pages.push_back(page);
  // A page of no window joins this control's window at once, hidden until attached: joining later, as
  // the dialog first shows, a page with an OpenGL canvas would make the window be made anew, and the
  // new one would no longer block the other windows.
  if (!page->parentWidget()) {
    page->hide();
    page->setParent(this);
  }
  // A page destroyed before the tabs (a sheet's member page) leaves the list before its tab goes, so
  // the selection change that its removal causes finds only live pages.
  connect(page, &QObject::destroyed, this, [this, page] {
    std::erase(m_pages, page);
    m_nPrevPage = -1;
    m_shown = -1;
  });
}

void CTabDialogZELT::Attach() {
  for (CPropertyPageZELT* page : m_pages) addTab(page, page->windowTitle());
  if (m_pages.empty()) return;
  m_nStartPage = std::clamp(m_nStartPage, 0, static_cast<int>(m_pages.size()) - 1);
  setCurrentIndex(m_nStartPage);
  m_nPrevPage = -1;
  OnSelChange(m_nStartPage);
  connect(this, &QTabWidget::currentChanged, this, &CTabDialogZELT::OnSelChange);
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* dialog = dynamic_cast<CDialogZELT*>(w)) {
      dialog->RegisterTabDialog(this);
      break;
    }
}

bool CTabDialogZELT::OnSelChanging() {
  const int current = currentIndex();
  if (current < 0 || current >= static_cast<int>(m_pages.size())) {
    m_nPrevPage = -1;
    return true;
  }
  if (!m_pages[current]->OnKillActive()) return false;
  m_nPrevPage = current;
  return true;
}

void CTabDialogZELT::OnSelChange(int index) {
  if (m_reverting || index < 0 || index >= static_cast<int>(m_pages.size())) return;
  // A mouse press asks the page before the tab changes; the keyboard, the wheel and the program change
  // the tab first, so the page left is asked now and a refusal brings its tab back.
  if (m_askedFor != index && m_shown >= 0 && m_shown < static_cast<int>(m_pages.size()) && m_shown != index) {
    if (!m_pages[m_shown]->OnKillActive()) {
      m_reverting = true;
      setCurrentIndex(m_shown);
      m_reverting = false;
      return;
    }
    m_nPrevPage = m_shown;
  }
  m_askedFor = -1;
  m_shown = index;
  // The tab widget has already carried a focus from the page left to the field last focused in the
  // new page; the new page is entered at its first field instead.
  QWidget* focus = QApplication::focusWidget();
  const bool focusWasInside = (m_nPrevPage >= 0 && m_pages[m_nPrevPage]->isAncestorOf(focus)) ||
                              m_pages[index]->isAncestorOf(focus);
  if (focusWasInside) EnterPage(false);
  m_pages[index]->OnSetActive();
}

bool CTabDialogZELT::eventFilter(QObject* watched, QEvent* event) {
  // A click on another tab first asks the page being left; a refusal keeps it.
  if (watched == tabBar() && event->type() == QEvent::MouseButtonPress) {
    const int target = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (target >= 0 && target != currentIndex()) {
      if (!OnSelChanging()) return true;
      m_askedFor = target;
    }
  }
  // The tab bar changes on the press; a press that changed nothing leaves no answer for later.
  if (watched == tabBar() && event->type() == QEvent::MouseButtonRelease) m_askedFor = -1;
  return QTabWidget::eventFilter(watched, event);
}

bool CTabDialogZELT::EnterPage(bool backward) {
  auto* page = currentWidget();
  if (!page) return false;
  const std::vector<QWidget*> stops = tabStops(page);
  if (stops.empty()) return false;
  (backward ? stops.back() : stops.front())->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return true;
}

bool CTabDialogZELT::Validate() { return OnSelChanging(); }

void CTabDialogZELT::Commit() {
  // A page never shown keeps its data as it was: its blank controls would clear it.
  for (CPropertyPageZELT* page : m_pages)
    if (page->WasActivated()) page->OnOK();
}

void CTabDialogZELT::Cancel() {
  for (CPropertyPageZELT* page : m_pages) page->OnCancel();
}
