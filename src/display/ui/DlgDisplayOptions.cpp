/*
 * Runs the display options dialog, with a list of object kinds on the left and a stack of tab
 * controls on the right, one for each entry. The constructor builds all pages, ExchangeRecords
 * fills them, and OnInitDialog then attaches the tabs, fills the list and selects the first entry.
 * From then on a change of the list's row brings up the matching tab. dpDisplayOptions holds the
 * whole sequence, from reading the view to applying the records after OK.
 */
#include "display/ui/DlgDisplayOptions.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <algorithm>

#include "core/drawing/ui/DispAttExchange.h"
#include "core/project/ProjectState.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDC_DISPLAY_TRIAD = 10, IDC_TRIAD_SIZE = 16, IDC_Z_MAGNIFICATION = 1000, IDC_TRIAD_COLOR = 2069,
  IDC_BACKGROUND_COLOR = 2324, IDC_GENERAL_GROUP = 2680, IDC_KIND_LIST = 3013,
};
constexpr int kDisplayOptionsMainGraphicsWindow = 0;
constexpr int kCrossSectionsKind = 12;  // the callers' kind for cross sections
// The drawing divides z by the magnification: it is held positive, as the cross-section window's prompt holds it.
constexpr double kLeastZMagnification = 0.0001, kGreatestZMagnification = 2147483647.0;

// The resource's 464 x 324 dialog units at 1.5 pixels each.
constexpr int kWidth = 696, kHeight = 486, kMargin = 9;
constexpr int kTabsLeft = 210, kTabsWidth = 474, kTabsHeight = 430;
constexpr int kButtonWidth = 90, kButtonHeight = 27;

// Cross sections have one number for callers and another in the list, so 12 is translated. Kinds
// from kDispOptsTin to kDispOpts1DMesh pass unchanged, and any other value, such as -1, opens the
// drawing grid.
int listKindOf(int callerKind) {
  if (callerKind >= kDispOptsTin && callerKind <= kDispOpts1DMesh) return callerKind;
  if (callerKind == kCrossSectionsKind) return kDispOptsCrossSections;
  return kDispOptsDrawingGrid;
}

}  // namespace

CDlgDisplayOptions::CDlgDisplayOptions(int kind, int pageCode, QWidget* parent)
    : CDialogZELT(-1, parent),
      m_initialKind(listKindOf(kind)),
      m_list(new CListCtrlZELT(IDC_KIND_LIST, this)),
      m_tabs(new QStackedWidget(this)) {
  setWindowTitle("Display Options");
  m_nFlags = 0x1;
  resize(kWidth, kHeight);
  // The list is 210 - 18 = 192 pixels wide, which leaves a margin on both sides. The buttons start
  // at 486 - 9 - 27 = 450, below the tab area, which ends at 439.
  const int listWidth = kTabsLeft - 2 * kMargin;
  const int buttonTop = kHeight - kMargin - kButtonHeight;
  m_list->setGeometry(kMargin, kMargin, listWidth, 250);
  m_tabs->setGeometry(kTabsLeft, kMargin, kTabsWidth, kTabsHeight);

  auto* group = new QGroupBox(this);
  setKitControlId(group, IDC_GENERAL_GROUP);
  group->setGeometry(kMargin, 265, listWidth, 170);
  // Labels are made without a parent; setParent gives them to the group, which then owns them and
  // to which the positions are relative.
  auto place = [group](QWidget* w, int x, int y, int width) {
    w->setParent(group);
    w->setGeometry(x, y, width, 24);
  };
  place(new QLabel("Z magnification:"), 8, 10, 110);
  auto* zMagnification = new CEditZELTFloat(IDC_Z_MAGNIFICATION, group);
  zMagnification->SetDoubleRange(kLeastZMagnification, kGreatestZMagnification);
  place(zMagnification, 120, 10, 60);
  place(new QLabel("Background color:"), 8, 45, 110);
  place(new CColorButton(IDC_BACKGROUND_COLOR, group), 120, 45, 60);
  place(new CToggleBoxZELT("Display triad", IDC_DISPLAY_TRIAD, group), 8, 80, 110);
  place(new CColorButton(IDC_TRIAD_COLOR, group), 120, 80, 60);
  place(new QLabel("Triad size:"), 8, 115, 110);
  place(new CEditZELTInt(IDC_TRIAD_SIZE, group), 120, 115, 60);

  auto* help = new CButtonZELT("Help...", IDC_KIT_HELP, this);
  help->setGeometry(kMargin, buttonTop, kButtonWidth, kButtonHeight);
  auto* cancel = new CButtonZELT("Cancel", IDC_KIT_CANCEL, this);
  cancel->setGeometry(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  // OK is placed from Cancel's position: Cancel starts at 597, so OK starts at 597 - 9 - 90 = 498.
  ok->setGeometry(cancel->x() - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
  ok->setDefault(true);

  // Every present entry's pages are built now, so the records can be copied in before showing.
  for (const DisplayOptionsKind* k : dpPresentDisplayOptionsKinds()) {
    std::unique_ptr<DisplayOptionsPages> pages = k->make();
    // The page code is offered to every entry, so each tab has its first page chosen before one is
    // shown.
    auto* tab = new CTabDialogZELT(pages->FirstPage(pageCode), m_tabs);
    for (CPropertyPageZELT* page : pages->Pages()) tab->AddItem(page);
    m_tabs->addWidget(tab);
    // The entry takes over the pages object, so this has to follow the loop that reads its pages.
    m_entries.push_back({k->kind, dpDisplayOptionsKindText(k->kind), std::move(pages), tab});
  }
  connect(m_list, &QListWidget::currentRowChanged, this, [this] { ShowSelectedTab(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_DISPLAY_TRIAD)), &QAbstractButton::clicked, this,
          [this] { enableTriadControls(); });
}

CDlgDisplayOptions::~CDlgDisplayOptions() = default;

void CDlgDisplayOptions::ExchangeRecords(DisplayOptionsDirection direction) {
  // The pages go before the dialog's own fields, so that on the way back the dialog's values are
  // the last to be written.
  for (Entry& entry : m_entries) entry.pages->Exchange(direction);
  generaldisplayrec& record = dpGetGeneralDisplay();
  if (direction == kToDialog) {
    m_general = record;
    return;
  }
  // The comparison needs the old magnification, so it comes before the assignments below.
  if (m_general.zMagnification != record.zMagnification) dpSetRebuildAll(1);
  // Only the fields edited in this dialog are copied. Writing back all of m_general would restore
  // the opening values of fields that a page may have changed in the same record.
  record.background = m_general.background;
  record.triad = m_general.triad;
  record.zMagnification = m_general.zMagnification;
  record.triadSize = m_general.triadSize;
}

bool CDlgDisplayOptions::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  enableTriadControls();
  // The pages hold their records by now: attaching shows each tab's first page.
  for (Entry& entry : m_entries) entry.tab->Attach();
  // The least size depends on the pages, so the tabs are attached before it is measured.
  growToThePages();
  // The asked kind may have no entry in this project; the drawing grid is then taken. If that is
  // absent too, selected stays -1 and no tab is brought up.
  int selected = -1;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    m_list->InsertItem(static_cast<int>(i), QString::fromStdString(m_entries[i].text));
    if (m_entries[i].kind == m_initialKind) selected = static_cast<int>(i);
  }
  if (selected < 0) {
    for (size_t i = 0; i < m_entries.size(); ++i)
      if (m_entries[i].kind == kDispOptsDrawingGrid) selected = static_cast<int>(i);
  }
  if (selected >= 0) m_list->SelectItem(selected, true);
  m_list->setCurrentRow(selected);
  // Qt signals a row change only when the row really changes, so the tab is brought up explicitly.
  // OnShown may therefore run more than once while the dialog opens.
  ShowSelectedTab();
  return true;
}

// The tab area takes the largest page's least size, so that no page squeezes its controls together.
void CDlgDisplayOptions::growToThePages() {
  // Only a shortfall counts: pages needing 500 by 400 in an area of 474 by 430 give dx = 26 and dy
  // = 0, so the dialog becomes wider but not lower.
  const QSize least = m_tabs->minimumSizeHint();
  const int dx = std::max(0, least.width() - m_tabs->width()), dy = std::max(0, least.height() - m_tabs->height());
  if (dx == 0 && dy == 0) return;
  SetMinTrackSize(width() + dx, height() + dy);
  resize(width() + dx, height() + dy);
}

void CDlgDisplayOptions::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  DDX_DispAtt(dx, IDC_TRIAD_COLOR, IDC_DISPLAY_TRIAD, m_general.triad);
  // The -1 stands in the check box's place, as the background has none.
  DDX_DispAtt(dx, IDC_BACKGROUND_COLOR, -1, m_general.background);
  dlgDDXDouble(dx, IDC_Z_MAGNIFICATION, m_general.zMagnification, -1);
  dlgDDXInt(dx, IDC_TRIAD_SIZE, m_general.triadSize);
}

void CDlgDisplayOptions::enableTriadControls() {
  auto* triad = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_DISPLAY_TRIAD));
  dlgEnableItem(this, IDC_TRIAD_COLOR, triad->isChecked());
  dlgEnableItem(this, IDC_TRIAD_SIZE, triad->isChecked());
}

std::vector<std::string> CDlgDisplayOptions::ListTexts() const {
  std::vector<std::string> texts;
  for (int i = 0; i < m_list->count(); ++i) texts.push_back(m_list->item(i)->text().toStdString());
  return texts;
}

// Gives an empty string when no entry's tab is current.
std::string CDlgDisplayOptions::ShownText() const {
  for (const Entry& entry : m_entries)
    if (entry.tab == m_tabs->currentWidget()) return entry.text;
  return {};
}

// Gives null for a text that no entry has.
CTabDialogZELT* CDlgDisplayOptions::TabOf(const std::string& text) const {
  for (const Entry& entry : m_entries)
    if (entry.text == text) return entry.tab;
  return nullptr;
}

void CDlgDisplayOptions::ShowSelectedTab() {
  const int row = m_list->currentRow();
  // The row is -1 when nothing is selected, and item() would then give null.
  if (row < 0) return;
  // Entries are found by their text and not by row number, so the texts must differ from one
  // another.
  const std::string text = m_list->item(row)->text().toStdString();
  for (Entry& entry : m_entries) {
    if (entry.text != text) continue;
    m_tabs->setCurrentWidget(entry.tab);
    entry.pages->OnShown();
  }
}

void CDlgDisplayOptions::OnResize(int dx, int dy) {
  // The tab area takes up the change in size, OK and Cancel keep to the lower right corner, and
  // Help follows only the lower edge. The list and the group below it stay as they are.
  MoveControl(m_tabs, 0, 0, dx, dy);
  for (int id : {IDC_KIT_OK, IDC_KIT_CANCEL}) MoveControl(kitDialogItem(this, id), dx, dy, 0, 0);
  MoveControl(kitDialogItem(this, IDC_KIT_HELP), 0, dy, 0, 0);
  update();
}

int dpDisplayOptions(int kind, int pageCode) {
  return ouCallInGuiThread([kind, pageCode] {
    CDlgDisplayOptions dialog(kind, pageCode, QApplication::activeWindow());
    // The record is brought up to date from the view before it is copied, and the copies are made
    // before DoModal, because OnInitDialog already works with them.
    dpFillGeneralDisplayFromView(dpGetGeneralDisplay());
    dialog.ExchangeRecords(kToDialog);
    const int result = dialog.DoModal();
    drSetCurrentGraphicsWindow(kDisplayOptionsMainGraphicsWindow, -1);
    if (result != 1) return 0;
    // This updates the general record that the next call applies, so the two cannot change places.
    dialog.ExchangeRecords(kFromDialog);
    dpApplyGeneralDisplay(dpGetGeneralDisplay());
    setProjectModifiedFlags(PM_DATA, 1);
    drRequestRedraw(kDisplayOptionsMainGraphicsWindow);
    return 1;
  });
}
