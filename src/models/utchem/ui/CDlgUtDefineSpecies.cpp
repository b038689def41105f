/*
 * Chooses which species a simulation has and what they are called, working on a list of entries
 * until OK. Check boxes switch the first eight entries on or off, and the four counts set how many
 * entries exist of each further kind. After either change the name table is rebuilt from the used
 * entries, and an edited name goes back into its entry at once. OnOK checks the names in the table
 * before the entries are applied to the simulation.
 */
#include "models/utchem/ui/CDlgUtDefineSpecies.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "models/utchem/UtchemSpeciesDefinition.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

constexpr int IDD_DEFINE_SPECIES = 318, IDC_NAMES = 2257;
// Check box i controls entry i, so the ids and captions must keep the order of the first eight
// entries.
constexpr int kCheckIds[8] = {2246, 2250, 2251, 2252, 2253, 2254, 2255, 2256};
constexpr const char* kCheckCaptions[8] = {"Water",    "Oil",     "Surfactant", "Polymer",
                                           "Chloride", "Calcium", "Alcohol 1",  "Alcohol 2/Gas"};

// The four further kinds with their count edit, spin and label.
struct CountControls {
  int kind, edit, spin, label;
  const char* caption;
};
constexpr CountControls kCounts[4] = {{CH_NAPL, 2258, 2260, 3064, "NAPLs"},
                                      {CH_WATER_TRACER, 2264, 2261, 2408, "Water/Oil Tracers"},
                                      {CH_OIL_TRACER, 2259, 2263, 2409, "Oil/Gas Tracers"},
                                      {CH_OTHER, 2265, 2262, 3065, "Bio/Others"}};

}  // namespace

CDlgUtDefineSpecies::CDlgUtDefineSpecies(chsimrec& sim, QWidget* parent)
    : CDialogZELT(IDD_DEFINE_SPECIES, parent),
      m_sim(sim),
      m_entries(chSpeciesEntries(sim)),
      m_names(new CSpreadSheetZELT(this)) {
  setWindowTitle("Define Species");
  m_nFlags |= 0x1;
  setKitControlId(m_names, IDC_NAMES);
  auto* checks = new QGridLayout;
  for (int i = 0; i < 8; ++i) {
    m_checks[i] = new CToggleBoxZELT(kCheckCaptions[i], kCheckIds[i], this);
    checks->addWidget(m_checks[i], i % 4, i / 4);
    connect(m_checks[i], &QAbstractButton::clicked, this, [this] {
      // The entries must be updated before the table is rebuilt, because fillNames looks at them
      // and not at the check boxes.
      readChecks();
      fillNames();
    });
  }
  auto* counts = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(kCounts[i].caption, this);
    setKitControlId(label, kCounts[i].label);
    m_counts[i] = new CEditZELTInt(kCounts[i].edit, this);
    m_spins[i] = new CSpinButtonCtrlZELT(kCounts[i].spin, this);
    // Two slots fit on a row, each taking three columns for edit, spin and label: slot 3 goes to
    // row 1, columns 3 to 5.
    counts->addWidget(m_counts[i], i / 2, (i % 2) * 3);
    counts->addWidget(m_spins[i], i / 2, (i % 2) * 3 + 1);
    counts->addWidget(label, i / 2, (i % 2) * 3 + 2);
    connect(m_counts[i], &QLineEdit::textChanged, this, [this, i] { countChanged(i); });
  }
  auto* top = new QHBoxLayout;
  top->addLayout(checks);
  top->addWidget(m_names, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(counts);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUtDefineSpecies::OnInitDialog() {
  // Setting the counts below fires textChanged. While m_ready is false countChanged ignores it, so
  // filling in the controls cannot alter the entries.
  m_ready = false;
  const bool result = CDialogZELT::OnInitDialog();
  for (int i = 0; i < 8; ++i) m_checks[i]->setChecked(m_entries[i].used != 0);
  for (int i = 0; i < 4; ++i) {
    m_counts[i]->SetIntRange(0, 100);
    m_spins[i]->SetRange(0, 100);
    dlgPairControls(this, kCounts[i].edit, kCounts[i].spin);
    const int count = chCountEntries(m_entries, kCounts[i].kind);
    m_counts[i]->SetInt(count);
    m_spins[i]->SetPos(count);
  }
  m_names->SetColumnCount(1);
  fillNames();
  // The polymer box cannot be clicked, but readChecks still reads it, so its entry keeps the state
  // set above.
  m_checks[CH_POLYMER]->setEnabled(false);
  m_ready = true;
  return result;
}

// Row 0 is the header and row n shows the nth used entry, which need not be entry n. With just
// entries 0 and 2 used, the table has three rows and row 2 shows entry 2.
void CDlgUtDefineSpecies::fillNames() {
  int used = 0;
  for (const chspeciesdef& e : m_entries) used += e.used != 0;
  m_names->SetRowCount(used + 1);
  m_names->SetFixedRowCount(1);
  m_names->SetItemText(0, 0, "Names");
  for (int row = 1; row <= used; ++row) m_names->SetItemText(row, 0, m_entries[chUsedEntryIndex(m_entries, row)].name);
  m_names->Refresh();
}

void CDlgUtDefineSpecies::readChecks() {
  for (int i = 0; i < 8; ++i) m_entries[i].used = m_checks[i]->isChecked() ? 1 : 0;
}

void CDlgUtDefineSpecies::countChanged(int slot) {
  if (!m_ready) return;
  // A negative reading counts as 0. The table is rebuilt afterwards because its number of rows
  // follows the entries.
  chSetKindCount(m_entries, kCounts[slot].kind, std::max(0, m_counts[slot]->GetInt()));
  fillNames();
}

int CDlgUtDefineSpecies::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code == GRID_BEGIN_EDIT) {
    m_editedText = m_names->GetItemText(row, column);
  } else if (code == GRID_END_EDIT) {
    // A table row must be translated to an entry index, since unused entries have no row; a row
    // without an entry is ignored.
    const int index = chUsedEntryIndex(m_entries, row);
    if (index < 0) return 0;
    bool hadInvalid = false;
    const std::string name = chRenameEntry(m_entries, index, m_names->GetItemText(row, column), hadInvalid);
    if (hadInvalid) {
      ptWarnInvalidCharacters();
      m_names->setFocus();
    }
    // The cell takes the name that the renaming returned, which may differ from what was typed, so
    // the table and the entry agree.
    m_names->SetItemText(row, column, name);
    m_names->Refresh();
  }
  return 0;
}

void CDlgUtDefineSpecies::OnOK() {
  for (int row = 1; row < m_names->GetRowCount(); ++row) {
    std::string text = m_names->GetItemText(row, 0);
    // Validation gets its own copy, so the text for the next check is still exactly what the cell
    // holds.
    std::string validated = text;
    if (!ptValidateItemName(validated)) {
      ptWarnNameAllInvalid();
      m_names->SetItemText(row, 0, "");
      m_names->setFocus();
      // The first bad name ends the attempt: the dialog stays open and the simulation is
      // untouched.
      return;
    }
    if (ptRemoveInvalidNameChars(text) > 0) {
      ptWarnInvalidCharacters();
      m_names->SetItemText(row, 0, text);
      m_names->setFocus();
      return;
    }
  }
  readChecks();
  // This is the only place where the dialog changes the simulation, so Cancel needs no undo.
  chApplySpeciesEntries(m_sim, m_entries);
  CDialogZELT::OnOK();
}
