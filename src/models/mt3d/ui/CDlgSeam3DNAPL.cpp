/*
 * Edits the component counts and values of the NAPL record in a modal dialog. The constructor
 * splits the record's flat lists into one buffer per group and property, each sized to the group's
 * limit. The count edits and the grid then change only those buffers, and OnOK joins them back
 * into flat lists. One group index runs through kCounts, counts, m_values and the limits, and the
 * flat lists hold the groups in that same order. The command function makes sure species and the
 * record exist before it builds the dialog.
 */
#include "models/mt3d/ui/CDlgSeam3DNAPL.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDD_NAPL = 533, IDC_GRID = 1783, IDC_INERT = 19, IDC_INERT_LABEL = 18 };
struct CountSpec {
  int edit, spin, label;
  const char* text;
};
// Indexed by group number, so the entries must keep the order of naplgroup and of the counts in
// storedCount.
constexpr CountSpec kCounts[naplgroup::count] = {{6, 2861, 4, "Number of tracers in NAPL:"},
                                                 {5, 2934, 3, "Number of hydrocarbons in NAPL:"},
                                                 {9, 2863, 7, "Number of chlorinated solvents in NAPL:"},
                                                 {10, 2935, 8, "Number of recalcitrants in NAPL:"}};
constexpr int kColumnWidths[] = {140, 105, 95, 98};
constexpr const char* kHeaders[] = {"", "Initial Mass Fraction", "Solubility", "Molecular Weight"};
constexpr std::size_t kMaxLabel = 254;

// The position here is the property index p of m_values, and the grid shows property p in column p
// + 1: solubility is p = 1 and column 2.
std::vector<double> naplrec::*const kLists[3] = {&naplrec::initialMassFraction, &naplrec::solubility,
                                                 &naplrec::molecularWeight};

// A negative stored count reads as zero, so the constructor's running offset into the flat lists
// never moves backwards.
int storedCount(const naplrec& r, int group) {
  const int counts[] = {r.numTracersInNapl, r.numHydrocarbonsInNapl, r.numChlorinatedInNapl, r.numRecalcitrantsInNapl};
  return std::max(counts[group], 0);
}

}  // namespace

CDlgSeam3DNAPL::CDlgSeam3DNAPL(const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species,
                               const naplrec& rec, QWidget* parent)
    : CDialogZELT(IDD_NAPL, parent), m_definition(d), m_species(species), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("NAPL Dissolution Package");
  m_nFlags |= 0x1;  // resizable
  const mtsimulationrec& sim = mtSimulation();
  m_reductOn = sim.packages[mtpkg::rdp];
  m_cometOn = sim.packages[mtpkg::cmt];
  m_bioOn = sim.packages[mtpkg::bio];
  m_limits = mtGetNAPLLimits(d, m_reductOn, m_cometOn);
  inertMolecularWeight = rec.inertMolecularWeight;
  // The stored components group by group; each group keeps as many as its limit allows.
  std::size_t first = 0;
  for (int g = 0; g < naplgroup::count; ++g) {
    const int stored = storedCount(rec, g), limit = std::max(m_limits.limit[g], 0);
    counts[g] = std::min(stored, limit);
    for (int p = 0; p < 3; ++p) {
      std::vector<double>& values = m_values[static_cast<std::size_t>(g)][static_cast<std::size_t>(p)];
      // The buffer has room for the whole limit, not just the current count. Raising a count
      // therefore shows zeros or values entered earlier: going from 3 components to 1 and back to
      // 3 brings the second and third back.
      values.assign(static_cast<std::size_t>(limit), 0.0);
      const std::vector<double>& list = rec.*kLists[p];
      // The second test covers lists shorter than the counts claim; the components without a
      // stored value stay at 0.
      for (int k = 0; k < counts[g] && first + static_cast<std::size_t>(k) < list.size(); ++k)
        values[static_cast<std::size_t>(k)] = list[first + static_cast<std::size_t>(k)];
    }
    // The offset moves by the stored count, not the reduced one. With 3 tracers stored and a limit
    // of 2, the hydrocarbons still begin at index 3 of the flat list.
    first += static_cast<std::size_t>(stored);
  }

  setKitControlId(m_grid, IDC_GRID);
  auto* countsGrid = new QGridLayout;
  for (int g = 0; g < naplgroup::count; ++g) {
    auto* label = new QLabel(kCounts[g].text, this);
    setKitControlId(label, kCounts[g].label);
    auto* edit = new CEditZELTInt(kCounts[g].edit, this);
    countsGrid->addWidget(label, g, 0);
    countsGrid->addWidget(edit, g, 1);
    countsGrid->addWidget(new CSpinButtonCtrlZELT(kCounts[g].spin, this), g, 2);
    // Typed digits wait for the end of the edit; a step of the arrows (a text set, not typed) shows at once.
    connect(edit, &QLineEdit::editingFinished, this, [this, g] { OnCountChanged(g); });
    connect(edit, &QLineEdit::textChanged, this, [this, g, edit] {
      if (!edit->isModified()) OnCountChanged(g);
    });
  }
  auto* inert = new QHBoxLayout;
  auto* inertLabel = new QLabel("Inert fraction molecular weight:", this);
  setKitControlId(inertLabel, IDC_INERT_LABEL);
  inert->addWidget(inertLabel);
  inert->addWidget(new CEditZELTFloat(IDC_INERT, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(countsGrid);
  layout->addWidget(m_grid, 1);
  layout->addLayout(inert);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgSeam3DNAPL::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_grid->SetColumnCount(4);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  for (int g = 0; g < naplgroup::count; ++g) {
    const int limit = std::max(m_limits.limit[g], 0);
    if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, kCounts[g].edit))) edit->SetIntRange(0, limit);
    if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, kCounts[g].spin))) {
      spin->SetRange(0, limit);
      spin->SetPos(counts[g]);
    }
    dlgPairControls(this, kCounts[g].edit, kCounts[g].spin);
    dlgSetItemInt(this, kCounts[g].edit, counts[g]);
  }
  fillTable();
  updateEnabling();
  for (int c = 0; c < 4; ++c) m_grid->SetColumnWidth(c, kColumnWidths[c]);
  m_grid->WidenColumnsToTitles();
  return result;
}

void CDlgSeam3DNAPL::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_INERT, inertMolecularWeight, -1);
}

void CDlgSeam3DNAPL::updateEnabling() {
  // In group order: tracers are open at all times, the others depend on their package. Disabling
  // the controls changes no count, so components a group still has stay in the table and are
  // written on OK.
  const bool on[naplgroup::count] = {true, m_bioOn, m_reductOn, m_cometOn};
  for (int g = 0; g < naplgroup::count; ++g)
    for (int id : {kCounts[g].edit, kCounts[g].spin, kCounts[g].label}) dlgEnableItem(this, id, on[g]);
}

// Rebuilds all rows from m_values, so an edit must have been stored there first or the rebuild
// overwrites it. Counts of 2, 1, 0 and 1 give four component rows below the title row.
void CDlgSeam3DNAPL::fillTable() {
  int rows = 0;
  for (int c : counts) rows += c;
  m_grid->SetRowCount(rows + 1);
  for (int c = 0; c < 4; ++c) m_grid->SetItemText(0, c, kHeaders[c]);
  int row = 1;
  for (int g = 0; g < naplgroup::count; ++g)
    for (int k = 0; k < counts[g]; ++k, ++row) {
      std::string label = mtGetNAPLComponentName(m_definition, m_species, g, k, m_reductOn, m_cometOn);
      m_grid->SetItemText(row, 0, label.substr(0, std::min(label.size(), kMaxLabel)));
      for (int p = 0; p < 3; ++p)
        m_grid->SetItemText(row, p + 1, ouFormatReal(m_values[g][p][static_cast<std::size_t>(k)], -1, 15, 0));
    }
  m_grid->Refresh();
}

// Walks the groups while first holds the row where the current one begins. With counts 2, 0, 3, 1,
// row 4 lies past the rows of group 0, skips the empty group 1 and falls in group 2, which starts
// at row 3, so k is 1. The outputs mean something only when the result is true.
bool CDlgSeam3DNAPL::componentOf(int row, int& group, int& k) const {
  int first = 1;
  for (group = 0; group < naplgroup::count; ++group) {
    if (row < first + counts[group]) {
      k = row - first;
      // The title row 0 also passes the test above for group 0, and is turned down here.
      return row >= 1;
    }
    first += counts[group];
  }
  return false;
}

void CDlgSeam3DNAPL::OnCountChanged(int group) {
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, kCounts[group].edit));
  if (!edit) return;
  // The count may never exceed the group's buffer, because fillTable and OnOK index up to it
  // without a further check.
  const int count = std::clamp(edit->GetInt(), 0, std::max(m_limits.limit[group], 0));
  // Both edit signals and OnOK can report a number already in force; leaving here spares a
  // needless rebuild of the table.
  if (count == counts[group]) return;
  counts[group] = count;
  fillTable();
}

int CDlgSeam3DNAPL::OnGridNotify(QWidget* grid, int code, int row, int column) {
  int group = 0, k = 0;
  if (grid != m_grid || code != GRID_END_EDIT || column < 1 || column > 3 || !componentOf(row, group, k)) return 0;
  double& stored = m_values[group][static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(k)];
  double v = 0.0;
  // Text that is not a number is replaced by the last stored value, so the cell and the buffer
  // keep agreeing.
  if (scanDouble(m_grid->GetItemText(row, column), v) == ScanResult::Converted)
    stored = v;
  else
    m_grid->SetItemText(row, column, ouFormatReal(stored, -1, 15, 0));
  m_grid->Refresh();
  return 0;
}

// The record is rewritten only once every control has saved.
void CDlgSeam3DNAPL::OnOK() {
  // Takes in a count that was typed but whose edit has not finished yet.
  for (int g = 0; g < naplgroup::count; ++g) OnCountChanged(g);
  if (!UpdateData(true)) return;
  naplrec* rec = mtSimulation().napl.get();
  if (rec) {
    for (int p = 0; p < 3; ++p) {
      std::vector<double>& list = rec->*kLists[p];
      list.clear();
      // Only the first counts[g] values of each buffer are written; those kept beyond the count
      // are dropped. The constructor relies on this group order and on the counts saved below to
      // split the lists again.
      for (int g = 0; g < naplgroup::count; ++g)
        list.insert(list.end(), m_values[g][p].begin(), m_values[g][p].begin() + counts[g]);
    }
    rec->numTracersInNapl = counts[naplgroup::tracers];
    rec->numHydrocarbonsInNapl = counts[naplgroup::hydrocarbons];
    rec->numChlorinatedInNapl = counts[naplgroup::chlorinated];
    rec->numRecalcitrantsInNapl = counts[naplgroup::recalcitrants];
    rec->inertMolecularWeight = inertMolecularWeight;
  }
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
  drRequestRedraw(0);
  EndDialog(1);
}

void mtSeam3DNAPLDialog() {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  if (!d || mtSpecies().empty()) {
    utMessage(MSG_WARNING, "You must define species before entering data  in this package.");
    return;
  }
  // The record is dereferenced on the next line, so the command ends here if the package could not
  // be set up.
  if (!mtInitializeSeam3DNAPLDissolutionPackage()) return;
  CDlgSeam3DNAPL dialog(*d, mtSpecies(), *mtSimulation().napl);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
}
