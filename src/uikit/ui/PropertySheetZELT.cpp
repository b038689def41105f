/*
 * Runs a set of pages as a tabbed dialog or as a wizard with its tab bar hidden. The pages live in
 * m_tabs, which is attached once, by the first show or an earlier SetActivePage. OK and Apply
 * validate the tabs and then commit them, Cancel passes through the tabs' Cancel, and the wizard
 * buttons ask the active page before moving or finishing. Hints for the sheet's own buttons go to
 * the status bar.
 */
#include "uikit/ui/PropertySheetZELT.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTabBar>
#include <QThread>
#include <QVBoxLayout>

#include "platform/UserInterface.h"
#include "uikit/KitFrame.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "uikit/ui/ScreenFit.h"
#include "uikit/ui/TabDialogZELT.h"

CPropertySheetZELT::CPropertySheetZELT(const QString& caption, unsigned options, QWidget* parent, int startPage)
    : QDialog(parent),
      m_bHelpButton((options & SHEET_HELP_BUTTON) ? 1 : 0),
      m_tabs(new CTabDialogZELT(startPage, this)),
      m_wizard(options & SHEET_WIZARD) {
  setWindowTitle(caption);
  // A wizard without a caption of its own is titled by the page it shows ("... - Step 1 of 2").
  if (m_wizard && caption.isEmpty())
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
      // The index is -1 when there is no current tab; the title then stays.
      if (index >= 0) setWindowTitle(m_tabs->tabText(index));
    });
  setMouseTracking(true);
  auto* buttons = new QHBoxLayout;
  if (m_bHelpButton) {
    auto* help = new CButtonZELT("&Help", IDC_KIT_HELP, this);
    connect(help, &QPushButton::clicked, this, &CPropertySheetZELT::OnHelp);
    buttons->addWidget(help);
  }
  // The stretch keeps Help at the left and pushes the other buttons to the right.
  buttons->addStretch();
  if (m_wizard) {
    // The pages stay in the tab widget; with the bar hidden the user moves through them by the
    // buttons.
    m_tabs->tabBar()->hide();
    auto* back = new CButtonZELT("< &Back", IDC_WIZARD_BACK, this);
    auto* next = new CButtonZELT("&Next >", IDC_WIZARD_NEXT, this);
    auto* finish = new CButtonZELT("Finish", IDC_WIZARD_FINISH, this);
    next->setDefault(true);
    connect(back, &QPushButton::clicked, this, &CPropertySheetZELT::PressBack);
    connect(next, &QPushButton::clicked, this, &CPropertySheetZELT::PressNext);
    connect(finish, &QPushButton::clicked, this, &CPropertySheetZELT::PressFinish);
    for (QPushButton* b : {back, next, finish}) buttons->addWidget(b);
    // Kept for SetWizardButtons and the Press methods; a sheet that is not a wizard does not set
    // them here.
    m_back = back;
    m_next = next;
    m_finish = finish;
  } else {
    auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPropertySheetZELT::accept);
    buttons->addWidget(ok);
  }
  auto* cancel = new CButtonZELT("Cancel", IDC_KIT_CANCEL, this);
  connect(cancel, &QPushButton::clicked, this, &CPropertySheetZELT::reject);
  buttons->addWidget(cancel);
  if (options & SHEET_APPLY_BUTTON) {
    auto* apply = new CButtonZELT("&Apply", 0x3021, this);
    // Like OK but without closing: when a page refuses, nothing is committed.
    connect(apply, &QPushButton::clicked, this, [this] {
      if (m_tabs->Validate()) m_tabs->Commit();
    });
    buttons->addWidget(apply);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(buttons);
}

void CPropertySheetZELT::AddPage(CPropertyPageZELT* page) { m_tabs->AddItem(page); }

int CPropertySheetZELT::DoModal() {
  // Qt widgets may be used only on the application's thread. On another one the answer is 3,
  // before the status bar or the dialog is touched.
  if (QThread::currentThread() != qApp->thread()) return 3;
  userInterface().setStatusBarPrompt({});
  const int code = exec();
  // The answer is ID_WIZFINISH after Finish, 1 after OK and 2 for everything else: a rejected
  // dialog ends with code 0, which becomes 2.
  const int result = code == ID_WIZFINISH ? ID_WIZFINISH : code == QDialog::Accepted ? 1 : 2;
  // Removes a button hint that was still showing when the sheet closed.
  userInterface().setStatusBarPrompt({});
  return result;
}

int CPropertySheetZELT::GetActiveIndex() const { return m_tabs->currentIndex(); }

CPropertyPageZELT* CPropertySheetZELT::GetActivePage() const {
  // Null when there is no current tab or its widget is not a kit page; the callers test for it.
  return dynamic_cast<CPropertyPageZELT*>(m_tabs->currentWidget());
}

void CPropertySheetZELT::SetActivePage(int index) {
  if (!m_attached) {
    // Set before Attach, so a page that calls SetActivePage while being attached does not start a
    // second one.
    m_attached = true;
    m_tabs->Attach();
  }
  // Comes after attaching, so the page asked for wins over the one the tabs showed first.
  m_tabs->setCurrentIndex(index);
}

void CPropertySheetZELT::SetWizardButtons(unsigned buttons) {
  // The three buttons exist only in a wizard.
  if (!m_wizard) return;
  m_back->setEnabled(buttons & WIZARD_BACK);
  m_next->setEnabled(buttons & WIZARD_NEXT);
  m_finish->setEnabled(buttons & WIZARD_FINISH);
}

// Moves only when the page answered 0, the page at from is still the active one, and the target
// exists. In a wizard of two pages, from 1 with step 1 gives 2, which is not below the count of 2,
// so the sheet stays.
void CPropertySheetZELT::StepPage(int answer, int from, int step) {
  const int to = from + step;
  if (answer == 0 && GetActiveIndex() == from && to >= 0 && to < m_tabs->count()) SetActivePage(to);
}

void CPropertySheetZELT::PressBack() {
  CPropertyPageZELT* page = GetActivePage();
  // m_wizard is tested before m_back, which is set only in a wizard. A disabled button also blocks
  // calls made from code, and the page is then not asked.
  if (m_wizard && page && m_back->isEnabled()) StepPage(page->OnWizardBack(), GetActiveIndex(), -1);
}

void CPropertySheetZELT::PressNext() {
  CPropertyPageZELT* page = GetActivePage();
  if (m_wizard && page && m_next->isEnabled()) StepPage(page->OnWizardNext(), GetActiveIndex(), 1);
}

void CPropertySheetZELT::PressFinish() {
  CPropertyPageZELT* page = GetActivePage();
  // done() closes the sheet without going through accept(), so the tabs' Validate and Commit are
  // not called here.
  if (m_wizard && page && m_finish->isEnabled() && page->OnWizardFinish()) done(ID_WIZFINISH);
}

void CPropertySheetZELT::showEvent(QShowEvent* event) {
  if (!m_attached) {
    m_attached = true;
    m_tabs->Attach();
    // The pages fill as they are attached: their layouts settle and the sheet takes their size before
    // it is placed, or it was placed by its empty size and grew off the screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Needs the layout requests delivered just above, as it takes the size the settled layouts ask
    // for.
    adjustSize();
  }
  // Runs at every show, not only the first.
  kitFitDialogToScreen(this);
  QDialog::showEvent(event);
}

void CPropertySheetZELT::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Controls a page lays out as it shows appear on the event loop's next pass, after the fit above, and
  // grow the sheet by its layout: it is fitted again once that layout is done, so that no button ends up
  // off the screen. A resize by the user (a spontaneous one) is left as it is.
  const bool grew = event->size().width() > event->oldSize().width() || event->size().height() > event->oldSize().height();
  // Growth in one direction is enough: 400 by 300 to 400 by 340 counts. The queued call is bound
  // to the sheet, so Qt drops it if the sheet is destroyed first.
  if (grew && isVisible() && !event->spontaneous())
    QMetaObject::invokeMethod(this, [this] { kitFitDialogToScreen(this); }, Qt::QueuedConnection);
}

void CPropertySheetZELT::controlHovered(int controlId) {
  userInterface().setStatusBarPrompt(sheetButtonHint(controlId));
}

void CPropertySheetZELT::mouseMoveEvent(QMouseEvent* event) {
  // A move that comes up unhandled from the hovered button must not wipe the hint that button has
  // just set.
  if (!kitMoveOverHoveredControl(this, event)) userInterface().setStatusBarPrompt({});
  QDialog::mouseMoveEvent(event);
}

void CPropertySheetZELT::accept() {
  // A refusal leaves the sheet open with nothing committed.
  if (!m_tabs->Validate()) return;
  m_tabs->Commit();
  QDialog::accept();
}

void CPropertySheetZELT::reject() {
  // The tabs hear of the cancel before the dialog closes. Qt calls reject for the Escape key and
  // the window's close button too, so those ways out are covered.
  m_tabs->Cancel();
  QDialog::reject();
}

void CPropertySheetZELT::OnHelp() {
  CPropertyPageZELT* page = GetActivePage();
  if (!page) return;
  const std::string path = kitFrame().helpFilePath();
  bool htmlHelp = false;
  // Help is chosen by the key of the active page, the same key under which the page's hints are
  // stored.
  const int context = dlgHelpContext(path, page->m_nPageKey, htmlHelp);
  kitFrame().openHelp(path, htmlHelp, context);
}

// The search begins at the parent, so a sheet passed in is not its own answer. A null page gives
// null, as does a page outside any sheet.
CPropertySheetZELT* kitSheetOf(const QWidget* page) {
  for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* sheet = dynamic_cast<CPropertySheetZELT*>(w)) return sheet;
  return nullptr;
}
