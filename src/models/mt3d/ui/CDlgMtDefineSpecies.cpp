#include "models/mt3d/ui/CDlgMtDefineSpecies.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "base/Messages.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_DEFINE_SPECIES = 3372, IDC_GRID = 1783, IDC_NEW = 124, IDC_DELETE = 17, IDC_IMPORT = 7 };
enum { COL_MOBILE = 0, COL_NAME = 1 };

bool rowSelected(const CSpreadSheetZELT* grid, int row) {
  for (int c = 0; c < grid->GetColumnCount(); ++c)
    if (grid->GetItemState(row, c) & CELL_SELECTED) return true;
  return false;
}

}  // namespace

CDlgMtDefineSpecies::CDlgMtDefineSpecies(const std::vector<EMtSpecies>& list, int flavour, int reactionModel,
                                         QWidget* parent)
    : CDialogZELT(IDD_DEFINE_SPECIES, parent),
      species(list),
      m_flavour(flavour),
      m_reactionModel(reactionModel),
      m_grid(new CSpreadSheetZELT(this)),
      m_new(new QPushButton("New", this)),
      m_delete(new QPushButton("Delete", this)),
      m_import(new QPushButton("Import...", this)) {
  setWindowTitle("Define Species");
  setKitControlId(m_grid, IDC_GRID);
  auto* body = new QHBoxLayout;
  body->addWidget(m_grid, 1);
  auto* buttons = new QVBoxLayout;
  for (auto [button, id] : {std::pair{m_new, IDC_NEW}, {m_delete, IDC_DELETE}, {m_import, IDC_IMPORT}}) {
    setKitControlId(button, id);
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Reading species from a super file comes with the super-file reader.
  m_import->setEnabled(false);
  connect(m_new, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  resize(360, 300);
}

bool CDlgMtDefineSpecies::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  buildGrid();
  refresh();
  return result;
}

void CDlgMtDefineSpecies::buildGrid() {
  m_grid->SetRowCount(1);
  m_grid->SetColumnCount(2);
  m_grid->SetFixedRowCount(1);
  auto mobile = std::make_unique<SpreadSheetCellKind>();
  mobile->column = COL_MOBILE;
  mobile->kind = SHEET_CHECKBOX;
  m_grid->SetColumnKind(std::move(mobile));
  m_grid->SetItemText(0, COL_MOBILE, "Mobile");
  m_grid->SetItemText(0, COL_NAME, "Name");
  m_grid->SetColumnWidth(COL_NAME, 200);
}

void CDlgMtDefineSpecies::refresh() {
  const bool any = !species.empty();
  m_grid->setEnabled(any);
  m_delete->setEnabled(any);
  // Every species of MT3DMS and of RT3D's tracer transport moves with the water.
  const bool mobileFixed = m_flavour != kRt3d || m_reactionModel == 0;
  mtSortSpeciesMobileFirst(species);
  m_grid->SetRowCount(static_cast<int>(species.size()) + 1);
  for (int r = 1; r <= static_cast<int>(species.size()); ++r) {
    const EMtSpecies& s = species[static_cast<std::size_t>(r - 1)];
    m_grid->SetItemText(r, COL_NAME, s.name);
    if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(r, COL_MOBILE))) box->SetData(s.mobile ? 1 : 0);
    const unsigned state = m_grid->GetItemState(r, COL_MOBILE);
    m_grid->SetItemState(r, COL_MOBILE,
                         mobileFixed ? state | CELL_READONLY : state & ~static_cast<unsigned>(CELL_READONLY));
  }
  m_grid->Refresh();
}

void CDlgMtDefineSpecies::OnNew() {
  EMtSpecies added;
  for (int k = 1;; ++k) {
    added.name = "species_" + std::to_string(k);
    bool taken = false;
    for (const EMtSpecies& s : species) taken = taken || s.name == added.name;
    if (!taken) break;
  }
  species.push_back(added);
  refresh();
}

void CDlgMtDefineSpecies::OnDelete() {
  // The species of exactly the selected rows go; without a selection the last one.
  std::vector<int> rows;
  for (int r = 1; r <= static_cast<int>(species.size()); ++r)
    if (rowSelected(m_grid, r)) rows.push_back(r);
  if (rows.empty() && !species.empty()) rows.push_back(static_cast<int>(species.size()));
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) species.erase(species.begin() + (*r - 1));
  for (int r = 1; r < m_grid->GetRowCount(); ++r)
    for (int c = 0; c < m_grid->GetColumnCount(); ++c)
      m_grid->SetItemState(r, c, m_grid->GetItemState(r, c) & ~static_cast<unsigned>(CELL_SELECTED));
  refresh();
}

int CDlgMtDefineSpecies::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || row > static_cast<int>(species.size())) return 0;
  if (code == GRID_BEGIN_EDIT) {
    m_editedText = m_grid->GetItemText(row, column);
  } else if (code == GRID_CELL_CHANGED && column == COL_MOBILE) {
    const auto* box = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, COL_MOBILE));
    species[static_cast<std::size_t>(row - 1)].mobile = box && box->GetData() ? 1 : 0;
    refresh();
  } else if (code == GRID_END_EDIT && column == COL_NAME) {
    endNameEdit(row);
  }
  return 0;
}

void CDlgMtDefineSpecies::endNameEdit(int row) {
  std::string name = m_grid->GetItemText(row, COL_NAME);
  std::string cleaned = name;
  const int removed = ptRemoveInvalidNameChars(cleaned);
  if (cleaned.find_first_not_of(' ') == std::string::npos) {
    ptWarnNameAllInvalid();
    cleaned.clear();
    m_grid->setFocus();
  } else if (removed > 0) {
    ptWarnInvalidCharacters();
  }
  for (std::size_t s = 0; s < species.size(); ++s) {
    if (static_cast<int>(s) == row - 1 || species[s].name != cleaned || cleaned.empty()) continue;
    utMessage(MSG_WARNING, " Duplicate name.");
    m_grid->SetItemText(row, COL_NAME, m_editedText);
    return;
  }
  species[static_cast<std::size_t>(row - 1)].name = cleaned;
  m_grid->SetItemText(row, COL_NAME, cleaned);
}

void CDlgMtDefineSpecies::OnOK() {
  for (int r = 1; r <= static_cast<int>(species.size()); ++r)
    if (m_grid->GetItemText(r, COL_NAME).empty()) {
      utMessage(MSG_WARNING, "Every specie needs a name");
      m_grid->setFocus();
      return;
    }
  CDialogZELT::OnOK();
}
