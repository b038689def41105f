/*
 * Edits a copy of the metabolic combinations in one grid, a row per combination with its species
 * chosen from lists. Add and Delete change the vector and then have rebuild write the rows again,
 * while a finished cell edit updates its combination and only the name cell. m_current is the
 * 0-based combination the buttons act on. chDefineCombinationsCommand stores the copy back when
 * the dialog ends with OK.
 */
#include "models/utchem/ui/CDlgUtMetaCombo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemSimulation.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDD_META_COMBO = 4518;
// The order is the grid's column order and must match kHeaders. COLS, being last, is the column
// count.
enum { COL_NUMBER, COL_NAME, COL_SUBSTRATE, COL_ACCEPTOR, COL_BIOLOGICAL, COLS };
const char* const kHeaders[COLS] = {"", "name", "substrate", "elec. acceptor", "biological spec."};

// Makes a whole column a combo box offering the given texts; the grid takes ownership of the kind
// object.
void setChoiceColumn(CSpreadSheetZELT* grid, int column, const std::vector<std::string>& choices) {
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = column;
  kind->kind = SHEET_COMBO;
  kind->options = choices;
  grid->SetColumnKind(std::move(kind));
}

}  // namespace

// m_current is worked out from m_combinations, which is declared before it in the class and so is
// already filled. It starts at the first combination, or at -1 when there is none.
CDlgUtMetaCombo::CDlgUtMetaCombo(chsimrec& sim, QWidget* parent)
    : CDialogZELT(IDD_META_COMBO, parent),
      m_sim(sim),
      m_combinations(sim.biology.combinations),
      m_current(m_combinations.empty() ? -1 : 0),
      m_grid(new CSpreadSheetZELT(this)),
      m_delete(new CButtonZELT("Delete", IDC_DELETE, this)) {
  setWindowTitle("Define Metabolic Combinations");
  m_nFlags |= 0x1;
  setKitControlId(m_grid, IDC_GRID);
  m_grid->SetColumnCount(COLS);
  m_grid->SetRowCount(1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  // The biological column has its own list of names; substrate and acceptor share the full one.
  const std::vector<std::string> all = chSpeciesDisplayNames(sim), biological = chSpeciesDisplayNames(sim, 2);
  setChoiceColumn(m_grid, COL_SUBSTRATE, all);
  setChoiceColumn(m_grid, COL_ACCEPTOR, all);
  setChoiceColumn(m_grid, COL_BIOLOGICAL, biological);
  for (int c = 0; c < COLS; ++c) m_grid->SetItemText(0, c, kHeaders[c]);
  auto* add = new CButtonZELT("Add", IDC_ADD, this);
  connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(m_delete);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  layout->addLayout(buttons);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUtMetaCombo::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The constructor only makes the header row; the combinations appear with this first call.
  rebuild();
  return result;
}

// Rewrites every row because adding or erasing shifts the numbers of those that follow. Three
// combinations need four rows, with element 0 in row 1. Without any combination, the grid and
// Delete are disabled.
void CDlgUtMetaCombo::rebuild() {
  const bool any = !m_combinations.empty();
  m_grid->setEnabled(any);
  m_delete->setEnabled(any);
  if (m_current < 0) return;
  const int n = static_cast<int>(m_combinations.size());
  m_grid->SetRowCount(n + 1);
  for (int i = 0; i < n; ++i) {
    const chmetcomborec& c = m_combinations[i];
    m_grid->SetItemText(i + 1, COL_NUMBER, std::to_string(i + 1));
    m_grid->SetItemText(i + 1, COL_NAME, chCombinationName(m_sim, c));
    m_grid->SetItemText(i + 1, COL_SUBSTRATE, chSpeciesDisplayName(m_sim, c.substrate));
    m_grid->SetItemText(i + 1, COL_ACCEPTOR, chSpeciesDisplayName(m_sim, c.acceptor));
    m_grid->SetItemText(i + 1, COL_BIOLOGICAL, chSpeciesDisplayName(m_sim, c.biomass));
  }
  for (int c = COL_NAME; c <= COL_ACCEPTOR; ++c) m_grid->resizeColumnToContents(c);
  m_grid->Refresh();
}

// The cell keeps the chosen text; only the row's name is rewritten, which also undoes an edit of it.
int CDlgUtMetaCombo::OnGridNotify(QWidget*, int code, int row, int column) {
  // Only finished edits of a data row count. The header row 0 and rows past the last combination
  // are ignored, which keeps the index row - 1 valid below.
  if (code != GRID_END_EDIT || row < 1 || row > static_cast<int>(m_combinations.size())) return 0;
  // The edited row becomes the one that Add and Delete work from.
  m_current = row - 1;
  // The row is passed 1-based, as the grid counts it, unlike the 0-based index used for the name
  // below.
  chSetCombinationSpecies(m_sim, m_combinations, row, column, m_grid->GetItemText(row, column));
  m_grid->SetItemText(row, COL_NAME, chCombinationName(m_sim, m_combinations[row - 1]));
  m_grid->Refresh();
  return 0;
}

void CDlgUtMetaCombo::OnAdd() {
  chAddCombination(m_combinations, m_current);
  rebuild();
}

void CDlgUtMetaCombo::OnDelete() {
  // When nothing was erased the grid still matches the vector, so it is left alone.
  if (chEraseAt(m_combinations, m_current)) rebuild();
}

bool chDefineCombinationsCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUtMetaCombo dialog(*sim);
  // The simulation is written only for result 1, and the whole vector is replaced at once.
  if (dialog.DoModal() != 1) return false;
  sim->biology.combinations = dialog.Combinations();
  return true;
}
