/*
 * Builds a tabbed sheet out of legacy dialogs and turns its buttons, tab changes and closing into
 * calls that name a page by its number. The factory deletes a sheet that lacks a page's dialog and
 * shows any other. All pages are built up front, but one counts as opened only from its first
 * visit, and applying or cancelling reaches just the opened ones. The buttons, Escape and the
 * close box do nothing while ouIsBusy() reports work.
 */
#include "wingui/legacy/ui/LegacyPropertySheetWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/BusyState.h"
#include "wingui/legacy/ui/DialogHelp.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"
#include "wingui/windows/WindowRecords.h"

namespace {

// Runs a button's action unless the application thread is busy, when the sheet ignores input.
template <typename Action>
void onClick(QPushButton* button, Action action) {
  // The busy state is read at each click, not when the connection is made.
  QObject::connect(button, &QPushButton::clicked, button, [action] {
    if (!ouIsBusy()) action();
  });
}

class QtPropertySheetFactory final : public PropertySheetFactory {
 public:
  explicit QtPropertySheetFactory(QWidget* frame) : m_frame(frame) {}
  PropertySheetWindow* createPropertySheet(const std::string& title, const std::vector<int>& pageNumbers,
                                           int startPage, int flags) override {
    auto* sheet = new LegacyPropertySheetWindow(QString::fromStdString(title), pageNumbers, startPage, flags, m_frame);
    if (!sheet->hasEveryPage()) {
      delete sheet;
      return nullptr;
    }
    sheet->show();
    return sheet;
  }
  void setFrame(QWidget* frame) { m_frame = frame; }

 private:
  // Turns null by itself if the frame is destroyed; sheets made after that have no parent.
  QPointer<QWidget> m_frame;
};

}  // namespace

LegacyPropertySheetWindow::LegacyPropertySheetWindow(const QString& title, const std::vector<int>& pageNumbers,
                                                     int startPage, int flags, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_ok(new QPushButton("OK", this)),
      m_cancel(new QPushButton("Cancel", this)) {
  setModal(false);
  setWindowTitle(title);
  auto* buttons = new QHBoxLayout;
  if (flags & SHEET_HELP_BUTTON) {
    m_help = new QPushButton("&Help", this);
    m_help->setFont(m_ok->font());
    m_help->setMinimumSize(m_ok->sizeHint());
    buttons->addWidget(m_help);
    onClick(m_help, [this] { wnOpenDialogHelp(currentPageNumber()); });
  }
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  if (flags & SHEET_APPLY_BUTTON) {
    m_apply = new QPushButton("&Apply", this);
    buttons->addWidget(m_apply);
    onClick(m_apply, [this] { applyPages(); });
  }
  m_ok->setDefault(true);
  // OK and Apply run the same code, and neither closes the sheet.
  onClick(m_ok, [this] { applyPages(); });
  onClick(m_cancel, [this] { cancelPages(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(buttons);

  for (int number : pageNumbers) addPage(number);
  // Connected only now because adding the first tab already raises currentChanged, before m_pages
  // holds that page.
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { pageShown(index); });
  // A sheet that lacks a page is refused before any page has told the application thread.
  if (hasEveryPage() && !m_pages.empty()) {
    // With three pages, a start of 7 becomes 2 and -1 becomes 0. The first tab is already current
    // and setting the same index raises no signal, so that page is opened by a direct call; any
    // other start arrives through currentChanged.
    const int start = std::clamp(startPage, 0, int(m_pages.size()) - 1);
    if (start == m_tabs->currentIndex())
      pageShown(start);
    else
      m_tabs->setCurrentIndex(start);
  }
}

LegacyPropertySheetWindow::~LegacyPropertySheetWindow() { wnForgetPropertySheet(this); }

void LegacyPropertySheetWindow::addPage(int number) {
  WindowFactory* factory = wnWindowFactory();
  auto* dialog = factory ? dynamic_cast<LegacyDialogWindow*>(factory->createDialog(number)) : nullptr;
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  if (dialog) {
    // The dialog's content becomes the page: a child widget, no longer a window of its own.
    dialog->setParent(holder, Qt::Widget);
    layout->addWidget(dialog);
  }
  // A page without a dialog still gets a tab and an entry, so a tab's index stays valid as an
  // index into m_pages.
  m_tabs->addTab(holder, dialog ? dialog->windowTitle() : QString());
  m_pages.push_back({number, dialog});
}

void LegacyPropertySheetWindow::pageShown(int index) {
  if (index < 0 || index >= int(m_pages.size())) return;
  Page& page = m_pages[index];
  if (!page.opened && page.dialog) {
    // Set before the opening calls, so that a visit arriving during them does not open the page
    // twice.
    page.opened = true;
    // The qualified name runs QDialog's own show() instead of an override.
    page.dialog->QDialog::show();
    wnOpenPropertyPage(page.number, page.dialog);
  }
  wnActivatePropertyPage(page.number);
}

bool LegacyPropertySheetWindow::hasEveryPage() const {
  // True for an empty list as well, which is why the constructor tests for pages separately.
  return std::all_of(m_pages.begin(), m_pages.end(), [](const Page& page) { return !page.dialog.isNull(); });
}

int LegacyPropertySheetWindow::currentPageNumber() const {
  const int index = m_tabs->currentIndex();
  return index < 0 ? -1 : m_pages[index].number;
}

void LegacyPropertySheetWindow::applyPages() {
  // With three tabs of which only the first and third were visited, two calls go out.
  for (const Page& page : m_pages)
    if (page.opened) wnApplyPropertyPage(page.number);
}

void LegacyPropertySheetWindow::cancelPages() {
  for (const Page& page : m_pages)
    if (page.opened) wnResetPropertyPage(page.number);
}

void LegacyPropertySheetWindow::destroy() {
  hide();
  // Deletion waits for the event loop, so destroy() can be reached from one of the sheet's own
  // click handlers.
  deleteLater();
}

void LegacyPropertySheetWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!ouIsBusy()) cancelPages();
}

void LegacyPropertySheetWindow::reject() {
  if (!ouIsBusy()) cancelPages();
}

void wnInstallPropertySheets(QWidget* frame) {
  // Static because its address is handed on and must outlive this call. A second call only changes
  // the parent of sheets made later.
  static QtPropertySheetFactory factory(nullptr);
  factory.setFrame(frame);
  wnSetPropertySheetFactory(&factory);
}
