/*
 * Runs the plot type page of the wizard. OnInitDialog builds the entries and fills the list in the
 * same order, so a list row is also an index into m_entries. Each change of row goes through
 * ShowEntry, which updates the texts, the buttons, gPlotWizardType and the preview together. Next
 * and Finish then act on the selected entry.
 */
#include "plots/factory/ui/CDlgPlotWiz1.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "plots/factory/PlotFactory.h"
#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/StaticZELT.h"

std::string gPlotWizardType;

namespace {

enum { IDD_PLOT_WIZ1 = 3357, IDC_TYPES = 5, IDC_DESCRIPTION = 7, IDC_REASON = 17621, IDC_PREVIEW = 1038 };

}  // namespace

CDlgPlotWiz1::CDlgPlotWiz1(QWidget* parent)
    : CPropertyPageZELT(IDD_PLOT_WIZ1, parent), m_list(new CListBoxZELT(IDC_TYPES, this)) {
  SetPageTitle("Plot Wizard - Step 1 of 2");
  QWidget* preview = plNewPlotCanvas(this, IDC_PREVIEW);
  preview->setMinimumSize(260, 180);
  auto* description = new CStaticZELT(IDC_DESCRIPTION, this);
  auto* reason = new CStaticZELT(IDC_REASON, this);
  for (QLabel* text : {static_cast<QLabel*>(description), static_cast<QLabel*>(reason)}) text->setWordWrap(true);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Plot Type", this));
  left->addWidget(m_list, 1);
  left->addWidget(reason);
  auto* right = new QVBoxLayout;
  right->addWidget(preview, 1);
  right->addWidget(description);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  connect(m_list, &QListWidget::currentRowChanged, this, [this] {
    // Row changes that arrive before the entries are built have nothing to show.
    if (!m_entries.empty()) OnSelChangeType();
  });
}

CDlgPlotWiz1::~CDlgPlotWiz1() = default;

void CDlgPlotWiz1::BuildPlotTypeList() { plBuildPlotTypeEntries(m_entries); }
void CDlgPlotWiz1::AddUnavailableReasons() { plMarkUnavailablePlotTypes(m_entries); }

bool CDlgPlotWiz1::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  PostButtons(WIZARD_NEXT);
  BuildPlotTypeList();
  {
    // m_entries is already filled here, so the check in the row handler would let the signals of
    // clearing and refilling through, each drawing a preview. They are blocked, and ShowEntry runs
    // once afterwards.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const EPlotTypeEntry& entry : m_entries) m_list->addItem(QString::fromStdString(entry.title));
    m_list->setCurrentRow(0);
  }
  ShowEntry();
  return true;
}

bool CDlgPlotWiz1::OnSetActive() {
  if (!m_entries.empty()) ShowEntry();
  return CPropertyPageZELT::OnSetActive();
}

void CDlgPlotWiz1::OnSelChangeType() { ShowEntry(); }

const EPlotTypeEntry* CDlgPlotWiz1::Selected() const {
  // With no selection currentRow is -1, which gives null here; callers test for that.
  const int row = m_list->currentRow();
  return row >= 0 && row < static_cast<int>(m_entries.size()) ? &m_entries[std::size_t(row)] : nullptr;
}

void CDlgPlotWiz1::ShowEntry() {
  const EPlotTypeEntry* entry = Selected();
  if (!entry) return;
  dlgSetItemText(this, IDC_DESCRIPTION, QString::fromStdString(entry->description));
  dlgSetItemText(this, IDC_REASON, QString::fromStdString(entry->reason));
  // A reason turns off both Next and Finish. Otherwise the second page decides: "Data Set Time
  // Series" has -1 and gets Finish, "Flow Budget" has 4492 and gets Next.
  PostButtons(!entry->reason.empty() ? 0u : entry->nextPage == -1 ? unsigned(WIZARD_FINISH) : unsigned(WIZARD_NEXT));
  gPlotWizardType = entry->typeName;
  ShowPreview();
}

void CDlgPlotWiz1::PostButtons(unsigned buttons) {
  // A zero timer runs the call once control is back in the event loop. The page may be gone by
  // then, hence the QPointer and the test before the sheet is looked up.
  QTimer::singleShot(0, this, [page = QPointer<CDlgPlotWiz1>(this), buttons] {
    if (CPropertySheetZELT* sheet = page ? kitSheetOf(page) : nullptr) sheet->SetWizardButtons(buttons);
  });
}

void CDlgPlotWiz1::ShowPreview() {
  const EPlotTypeEntry* entry = Selected();
  // The old plot is freed before the new one is made because both use the control IDC_PREVIEW;
  // assigning alone would build the new one while the old still held it.
  m_preview.reset();
  if (!entry) return;
  m_preview = NewPlotByType(entry->typeName, entry->title, IDC_PREVIEW, IDD_PLOT_WIZ1, static_cast<QWidget*>(this));
  if (!m_preview) return;
  m_preview->SetFonts();
  m_preview->SetDefaultTitles();
  m_preview->AfterMenuCommand();
  m_preview->ApplyLegendEntries();
  m_preview->Redraw();
}

int CDlgPlotWiz1::OnWizardNext() {
  const EPlotTypeEntry* entry = Selected();
  auto* sheet = dynamic_cast<CPshPlotWiz*>(kitSheetOf(this));
  const int index = entry && sheet ? sheet->PageIndex(entry->nextPage) : -1;
  if (index >= 0) sheet->SetActivePage(index);
  // The page has been switched by SetActivePage already; -1 keeps the sheet from taking its own
  // step to the page next in order, which may belong to another type.
  return -1;
}

bool CDlgPlotWiz1::OnWizardFinish() {
  const EPlotTypeEntry* entry = Selected();
  // Repeats the conditions under which ShowEntry offers Finish, so a blocked type or one with a
  // second page makes nothing. The returned plot is dropped because its window owns it.
  if (entry && entry->reason.empty() && entry->nextPage == -1) NewPlotFromTypeEntry(*entry);
  return true;
}
