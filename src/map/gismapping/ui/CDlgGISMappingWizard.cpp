/*
 * Walks the user through the mapping pages by asking the wizard object for texts, button states
 * and grid data and copying the answers into the widgets. A step keeps one order: read the mapping
 * row of the page being left, let the wizard change page, then refresh buttons, texts and grid.
 * The mapping pages share a single grid widget, so its mapping row must be saved before the next
 * page fills it. The conversion runs from OnOK, which acts on the finished page only.
 */
#include "map/gismapping/ui/CDlgGISMappingWizard.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/progress/Progress.h"
#include "map/gismapping/GisMappingWizard.h"
#include "platform/UserInterface.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kLabelColumnWidth = 55;
// Shown in a mapping cell that has no committed name. SaveMappingColumn hands this text back like
// any other choice, so it can end up in the committed mapping.
constexpr const char* kNotMapped = "Not mapped";

QPushButton* gISMappingWizardButton(const char* text, int id, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  setKitControlId(b, id);
  return b;
}

}  // namespace

// The members are initialized in the order the header declares them, and m_frame must stay ahead
// of m_grid because the grid is created as its child.
CDlgGISMappingWizard::CDlgGISMappingWizard(std::unique_ptr<EGISMappingWizard> wizard, QWidget* parent)
    : CDialogZELT(IDD_GIS_MAPPING_WIZARD, parent),
      m_wizard(std::move(wizard)),
      m_title(kitLabel("Title", IDC_GIS_MAPPING_TITLE, this)),
      m_subtitle(kitLabel("Subtitle", IDC_GIS_MAPPING_SUBTITLE, this)),
      m_frame(new QGroupBox("Mapping Preview", this)),
      m_grid(new CSpreadSheetZELT(m_frame)),
      m_back(gISMappingWizardButton("< Back", IDC_GIS_MAPPING_BACK, this)),
      m_next(gISMappingWizardButton("Next >", IDC_GIS_MAPPING_NEXT, this)),
      m_finish(gISMappingWizardButton("Finish", 1, this)) {
  setWindowTitle("GIS to Feature Objects Wizard");
  auto* banner = new QFrame(this);
  setKitControlId(banner, IDC_GIS_MAPPING_BANNER);
  banner->setFrameShape(QFrame::StyledPanel);
  auto* bannerLayout = new QVBoxLayout(banner);
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  bannerLayout->addWidget(m_title);
  bannerLayout->addWidget(m_subtitle);
  setKitControlId(m_frame, IDC_GIS_MAPPING_FRAME);
  setKitControlId(m_grid, IDC_GIS_MAPPING_GRID);
  auto* frameLayout = new QVBoxLayout(m_frame);
  frameLayout->addWidget(m_grid);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(gISMappingWizardButton("Help", 56565, this));
  buttons->addStretch(1);
  buttons->addWidget(gISMappingWizardButton("Cancel", 2, this));
  buttons->addWidget(m_back);
  buttons->addWidget(m_next);
  buttons->addSpacing(12);
  buttons->addWidget(m_finish);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(banner);
  layout->addWidget(m_frame, 1);
  layout->addLayout(buttons);
  // Back and Next are the buttons connected here; the work of Finish sits in the OnOK override.
  QObject::connect(m_back, &QPushButton::clicked, this, [this] { OnBack(); });
  QObject::connect(m_next, &QPushButton::clicked, this, [this] { OnNext(); });
  resize(624, 440);
}

// Defined here, where EGISMappingWizard is a complete type: the header only forward-declares it,
// and the unique_ptr needs the full class to delete it.
CDlgGISMappingWizard::~CDlgGISMappingWizard() = default;

int CDlgGISMappingWizard::DoModal() {
  if (!m_wizard->Start()) return 0;
  return CDialogZELT::DoModal();
}

// The grid is not filled here, because the wizard opens on the welcome page, where UpdateButtons
// hides the frame around it.
bool CDlgGISMappingWizard::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  UpdateButtons();
  UpdatePageText();
  return result;
}

void CDlgGISMappingWizard::OnNext() {
  // The page is read before the move, since the grid still holds that page's choices. Saving after
  // UpdateSpreadsheet would store the new page's row under the old page.
  const int page = m_wizard->GetPage();
  if (page >= kGisPagePoints && page <= kGisPagePolygons) m_wizard->SaveMappingColumn(page, SaveMappingColumn());
  m_wizard->Next();
  UpdateButtons();
  UpdatePageText();
  UpdateSpreadsheet(m_wizard->GetPage());
}

void CDlgGISMappingWizard::OnBack() {
  const int page = m_wizard->GetPage();
  // Going back saves as well, so choices made on a page survive leaving it in either direction.
  if (page >= kGisPagePoints && page <= kGisPagePolygons) m_wizard->SaveMappingColumn(page, SaveMappingColumn());
  m_wizard->Back();
  UpdateButtons();
  UpdatePageText();
  UpdateSpreadsheet(m_wizard->GetPage());
}

void CDlgGISMappingWizard::OnOK() {
  // An OK that arrives on an earlier page is ignored: it neither converts anything nor closes the
  // dialog.
  if (!m_wizard->FinishEnabled()) return;
  m_wizard->Finish();
  CDialogZELT::OnOK();
}

void CDlgGISMappingWizard::UpdateButtons() {
  m_back->setEnabled(m_wizard->BackEnabled());
  m_next->setEnabled(m_wizard->NextEnabled());
  m_frame->setVisible(m_wizard->GridShown());
  m_finish->setEnabled(m_wizard->FinishEnabled());
  // The default button is Next up to the last mapping page and Finish on the finished page, so
  // exactly one of the two has it.
  m_finish->setDefault(m_wizard->FinishEnabled());
  m_next->setDefault(!m_wizard->FinishEnabled());
}

void CDlgGISMappingWizard::UpdatePageText() {
  setWindowTitle(QString::fromStdString(m_wizard->WindowTitle()));
  m_title->setText(QString::fromStdString(m_wizard->PageTitle()));
  m_subtitle->setText(QString::fromStdString(m_wizard->PageSubtitle()));
}

void CDlgGISMappingWizard::UpdateSpreadsheet(int page) {
  // The welcome and finished pages have no grid; the widget keeps its old contents while its frame
  // is hidden.
  if (page < kGisPagePoints || page > kGisPagePolygons) return;
  EWaitCursor busy;
  busy.Begin();
  userInterface().setStatusBarMessage("Updating spreadsheet...", 0);
  const giMappingGrid grid = m_wizard->BuildGrid(page);
  // Column 0 holds the labels, row 0 the field names and row 1 the mapping choices, so records
  // start at row 2. Three fields and five records give 4 columns and 7 rows, with the first record
  // in row 2 under the label 1.
  const int columns = static_cast<int>(grid.fieldNames.size()) + 1;
  m_grid->SetRowCount(static_cast<int>(grid.rows.size()) + 2);
  m_grid->SetColumnCount(columns);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  m_grid->SetColumnWidth(0, kLabelColumnWidth);
  m_grid->SetItemText(0, 0, "");
  m_grid->SetItemText(1, 0, "Mapping:");
  for (int c = 1; c < columns; ++c) m_grid->SetItemText(0, c, grid.fieldNames[std::size_t(c - 1)]);
  for (std::size_t k = 0; k < grid.rows.size(); ++k) {
    const int row = static_cast<int>(k) + 2;
    m_grid->SetItemText(row, 0, std::to_string(k + 1));
    for (int c = 1; c < columns; ++c) {
      // Each row is indexed by field column without a length check, so BuildGrid must deliver as
      // many texts per row as there are field names.
      m_grid->SetItemText(row, c, grid.rows[k][std::size_t(c - 1)]);
      // The read-only flag is added to the cell's existing state. Row 1 is left out, as it is the
      // row the user edits.
      m_grid->SetItemState(row, c, m_grid->GetItemState(row, c) | CELL_READONLY);
    }
  }
  for (int c = 1; c < columns; ++c) {
    SpreadSheetCellKind list;
    list.column = c;
    list.kind = SHEET_COMBO;
    list.options = grid.choices;
    m_grid->SetCellKind(1, c, list);
    const std::size_t committed = std::size_t(c - 1);
    // A committed list shorter than the columns is allowed: with one committed name and three
    // fields, column 1 shows that name and columns 2 and 3 show "Not mapped".
    m_grid->SetItemText(1, c, committed < grid.committedMapping.size() ? grid.committedMapping[committed] : kNotMapped);
  }
  m_grid->Refresh();
  userInterface().clearStatusBarMessage();
}

// Despite its name this reads a row: entry i of the result is the choice for field i, taken from
// grid column i + 1.
std::vector<std::string> CDlgGISMappingWizard::SaveMappingColumn() const {
  std::vector<std::string> names;
  for (int c = 1; c < m_grid->GetColumnCount(); ++c) names.push_back(m_grid->GetItemText(1, c));
  return names;
}
