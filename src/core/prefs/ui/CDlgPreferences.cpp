/*
 * Runs the Preferences dialog around a single live page. Choosing a row stores the shown page into
 * prefsrec, then builds and loads the next one, so the record carries the edits from page to page.
 * EditPreferences frames this with copies of the preferences and the executables: OK writes the
 * record and calls the applied hook, Cancel puts the copies back.
 */
#include "core/prefs/ui/CDlgPreferences.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <string>

#include "base/Messages.h"
#include "core/prefs/ModelExecutables.h"
#include "core/prefs/ui/CDlgPrefs2DMesh.h"
#include "core/prefs/ui/CDlgPrefsBHs.h"
#include "core/prefs/ui/CDlgPrefsGeneral.h"
#include "core/prefs/ui/CDlgPrefsImagesCad.h"
#include "core/prefs/ui/CDlgPrefsModels.h"
#include "core/prefs/ui/CDlgPrefsScat.h"
#include "core/prefs/ui/CDlgPrefsTins.h"
#include "uikit/ControlHints.h"
#include "uikit/KitFrame.h"

namespace {

constexpr int kPreferencesHelpKey = 4539;

// The help file at the dialog's own topic, as the kit's dialogs open it.
void openPreferencesHelp() {
  const std::string path = kitFrame().helpFilePath();
  bool htmlHelp = false;
  const int context = dlgHelpContext(path, kPreferencesHelpKey, htmlHelp);
  kitFrame().openHelp(path, htmlHelp, context);
}

// The cases follow PreferencesPage, and the list's captions must keep that order too, because a
// row number is used as the page index. Other indexes give the General page.
std::unique_ptr<CPrefsPage> makePage(int index, PreferencesRecord& record) {
  switch (index) {
    case PREFS_MODELS: return std::make_unique<CDlgPrefsModels>(record);
    case PREFS_IMAGES_CAD: return std::make_unique<CDlgPrefsImagesCad>(record);
    case PREFS_TINS: return std::make_unique<CDlgPrefsTins>(record);
    case PREFS_BOREHOLES: return std::make_unique<CDlgPrefsBHs>(record);
    case PREFS_SCATTER: return std::make_unique<CDlgPrefsScat>(record);
    case PREFS_2D_MESH: return std::make_unique<CDlgPrefs2DMesh>(record);
    default: return std::make_unique<CDlgPrefsGeneral>(record);
  }
}

// Pages are made when shown; each is made once here to measure it.
QSize largestPageSize() {
  // These pages are only measured, never loaded or stored, so the record stays unchanged.
  QSize largest;
  for (int index = 0; index < PREFS_PAGE_COUNT; ++index) largest = largest.expandedTo(makePage(index, prefsrec())->sizeHint());
  return largest;
}

std::function<void()>& preferencesApplied() {
  static std::function<void()> applied;
  return applied;
}

}  // namespace

CDlgPreferences::CDlgPreferences(int page, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Preferences");
  pages_ = new QListWidget(this);
  pages_->addItems({"General", "Models", "Images / CAD", "TINs", "Boreholes", "Scatter sets", "2D Mesh"});
  frame_ = new QVBoxLayout;
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* help = buttons->addButton("Help...", QDialogButtonBox::HelpRole);
  auto* factory = buttons->addButton("Restore Factory Preferences", QDialogButtonBox::ResetRole);
  connect(help, &QPushButton::clicked, this, openPreferencesHelp);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgPreferences::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgPreferences::reject);
  connect(factory, &QPushButton::clicked, this, &CDlgPreferences::RestoreFactoryPreferences);

  // Names in full, and one size for every page: the largest page's.
  pages_->setFixedWidth(pages_->sizeHintForColumn(0) + 2 * pages_->frameWidth() + pages_->spacing() + 16);
  auto* pageArea = new QWidget(this);
  pageArea->setLayout(frame_);
  frame_->setContentsMargins(0, 0, 0, 0);
  pageArea->setMinimumSize(largestPageSize());

  auto* body = new QHBoxLayout;
  body->addWidget(pages_);
  body->addWidget(pageArea, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addWidget(buttons);

  // An index out of range, such as -1 or 7, opens the General page.
  const int first = page >= 0 && page < PREFS_PAGE_COUNT ? page : PREFS_GENERAL;
  pages_->setCurrentRow(first);
  // The first page is shown by a direct call because the list's signal is connected only
  // afterwards; connecting earlier would make the row change show it as well.
  ShowPage(first);
  connect(pages_, &QListWidget::currentRowChanged, this, &CDlgPreferences::ShowPage);
}

// Leaves the shown page only if its Store succeeds. On refusal the list has already moved, so its
// row is set back with signals blocked to keep this slot from being called again.
void CDlgPreferences::ShowPage(int index) {
  if (index == shownIndex_ || index < 0) return;
  if (page_ && !page_->Store()) {
    // The page refused its values: it stays.
    const QSignalBlocker block(pages_);
    pages_->setCurrentRow(shownIndex_);
    return;
  }
  // Replacing the pointer deletes the old page, which also leaves the layout. The layout gives the
  // new page a Qt parent, but page_ is destroyed before the dialog's children are, so it is
  // deleted once.
  page_ = makePage(index, prefsrec());
  frame_->addWidget(page_.get());
  page_->Load();
  shownIndex_ = index;
}

// Only the shown page needs storing, as the others were stored when they were left. A refusal
// keeps the dialog open.
void CDlgPreferences::accept() {
  if (page_ && !page_->Store()) return;
  QDialog::accept();
}

void CDlgPreferences::RestoreFactoryPreferences() {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "This will change all your preferences back to their original factory settings.", &ok);
  if (!ok) return;
  ExchangePreferences(prefsrec(), 2);
  // Without this reload the page would still show the old values, and its next Store would put
  // them back over the factory ones. Cancel still undoes the reset, since nothing has been written
  // yet.
  if (page_) page_->Load();
}

void SetPreferencesAppliedHook(std::function<void()> applied) { preferencesApplied() = std::move(applied); }

bool EditPreferences(int page, QWidget* parent) {
  const PreferencesRecord savedPreferences = prefsrec();
  // The executables lie outside PreferencesRecord and need a copy of their own to be restored on
  // Cancel.
  const ModelExecutables savedExecutables = modelExecutables();
  CDlgPreferences dialog(page, parent);
  if (dialog.exec() == QDialog::Accepted) {
    ExchangePreferences(prefsrec(), 1);
    // Called after the write and only on OK, so the hook finds the new values in the record.
    if (preferencesApplied()) preferencesApplied()();
    return true;
  }
  prefsrec() = savedPreferences;
  modelExecutables() = savedExecutables;
  return false;
}
