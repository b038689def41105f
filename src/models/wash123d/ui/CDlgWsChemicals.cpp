/*
 * Edits a list of chemicals, with a name, a decay constant and a diffusion constant, one per grid
 * row. The dialog owns a copy of the list: cell edits write into it through OnGridNotify, while
 * insert, delete and a new count change it and then call FillGrid to redraw. Names are cleaned as
 * they are entered, but the list as a whole is judged only in OnOK. Two callers use the dialog:
 * wsDoChemicals for the simulation's own list, and the editor installed for concept models, which
 * converts their records to and from this form.
 */
#include "models/wash123d/ui/CDlgWsChemicals.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelEditors.h"
#include "models/wash123d/WashOptionEdits.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

CDlgWsChemicals::CDlgWsChemicals(const std::vector<EWsChemical>& list, QWidget* parent)
    : CDialogZELT(IDD, parent), chemicals(list), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("WASH123D Chemicals");
  setKitControlId(m_grid, IDC_GRID);
  auto* tools = new QToolBar(this);
  QAction* insert = tools->addAction("Insert");
  QAction* remove = tools->addAction("Delete");
  setKitControlId(tools->widgetForAction(insert), ID_INSERT);
  setKitControlId(tools->widgetForAction(remove), ID_DELETE);
  auto* count = new CEditZELTInt(IDC_COUNT, this);
  count->SetIntRange(0, 2147483647);
  auto* spin = new CSpinButtonCtrlZELT(IDC_COUNT_SPIN, this);
  spin->SetRange(0, 2147483647);
  auto* row = new QHBoxLayout;
  row->addWidget(tools);
  row->addStretch();
  row->addWidget(new QLabel("Species:", this));
  row->addWidget(count);
  row->addWidget(spin);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  layout->addLayout(row);
  layout->addLayout(kitOkCancelRow(this));
  connect(insert, &QAction::triggered, this, [this] { OnInsert(); });
  connect(remove, &QAction::triggered, this, [this] { OnDelete(); });
  connect(count, &QLineEdit::editingFinished, this, [this, count] { SetCount(count->GetInt()); });
  // The arrows push their position into the edit; typing is taken when the edit is left.
  connect(count, &QLineEdit::textChanged, this, [this, count] {
    // Typing 12 passes through 1, which would drop chemicals if it were taken at once, so a
    // focused edit is left alone here. Text set before the dialog is visible is ignored too.
    if (!count->hasFocus() && isVisible()) SetCount(count->GetInt());
  });
  resize(440, 300);
}

bool CDlgWsChemicals::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_grid->SetColumnCount(3);
  m_grid->SetFixedRowCount(1);
  m_grid->SetItemText(0, COL_NAME, "Name");
  m_grid->SetItemText(0, COL_DECAY, "Decay Const. [1/T]");
  m_grid->SetItemText(0, COL_DIFFUSION, "Diffusion Const. [L^2/T]");
  m_grid->SetColumnWidth(COL_NAME, 100);
  dlgPairControls(this, IDC_COUNT, IDC_COUNT_SPIN);
  FillGrid();
  m_grid->WidenColumnsToTitles();
  return result;
}

// Row 0 is the title row, so chemical i is in row i + 1.
void CDlgWsChemicals::FillGrid() {
  const int n = static_cast<int>(chemicals.size());
  m_grid->SetRowCount(n + 1);
  for (int r = 1; r <= n; ++r) {
    const EWsChemical& c = chemicals[static_cast<std::size_t>(r - 1)];
    m_grid->SetItemText(r, COL_NAME, c.name);
    m_grid->SetItemText(r, COL_DECAY, ouFormatReal(c.decayConst, -1, 15, 0));
    m_grid->SetItemText(r, COL_DIFFUSION, ouFormatReal(c.diffusionConst, -1, 15, 0));
  }
  m_grid->Refresh();
  // Writing the count can come back through textChanged into SetCount, which returns at once
  // because the list already has n entries.
  if (auto* count = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_COUNT)))
    if (count->GetInt() != n) count->SetInt(n);
  if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_COUNT_SPIN))) spin->SetPos(n);
}

// Returns -1 for a constant that does not scan as a number and leaves the old value in place. A
// name is never refused this way: it is corrected or emptied, and the cell is rewritten to match
// what is stored.
int CDlgWsChemicals::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || code != GRID_END_EDIT || row < 1 || row > static_cast<int>(chemicals.size())) return 0;
  EWsChemical& c = chemicals[static_cast<std::size_t>(row - 1)];
  std::string text = m_grid->GetItemText(row, column);
  if (column == COL_NAME) {
    // An empty name is let through at this point, so rows can be filled in any order; OnOK does
    // the check.
    if (!text.empty()) {
      std::string cleaned = text;
      // The validator works on a copy, so comparing it with the text tells whether characters were
      // changed. If no usable name is left the user is warned and the name becomes empty.
      if (!ptValidateItemName(cleaned)) {
        ptWarnNameAllInvalid();
        text.clear();
      } else if (cleaned != text) {
        ptWarnInvalidCharacters();
        text = cleaned;
      }
      m_grid->SetItemText(row, column, text);
    }
    c.name = text;
  } else {
    double value = 0.0;
    if (scanDouble(text, value) != ScanResult::Converted) return -1;
    (column == COL_DECAY ? c.decayConst : c.diffusionConst) = value;
  }
  return 0;
}

// Negative and unchanged counts are ignored; the second case also stops the loop between FillGrid
// and the count edit.
void CDlgWsChemicals::SetCount(int count) {
  if (count < 0 || count == static_cast<int>(chemicals.size())) return;
  wsSetChemicalCount(chemicals, static_cast<std::size_t>(count));
  FillGrid();
}

// Gives the index of the focused row's chemical, or -1 for the title row or a row outside the
// list.
int CDlgWsChemicals::selectedChemical() const {
  const int row = m_grid->GetFocusRow();
  return row >= 1 && row <= static_cast<int>(chemicals.size()) ? row - 1 : -1;
}

// Needs a selected chemical, so in an empty list the first one is made with the species count.
void CDlgWsChemicals::OnInsert() {
  const int index = selectedChemical();
  if (index < 0) return;
  wsInsertNewChemical(chemicals, static_cast<std::size_t>(index));
  FillGrid();
}

void CDlgWsChemicals::OnDelete() {
  const int index = selectedChemical();
  if (index < 0) return;
  chemicals.erase(chemicals.begin() + index);
  FillGrid();
}

// A refused list keeps the dialog open with its entries unchanged.
void CDlgWsChemicals::OnOK() {
  const std::string refusal = wsChemicalNamesRefusal(chemicals);
  if (!refusal.empty()) {
    // The kind of message is told by its exact text, so this string has to be the same as the one
    // wsChemicalNamesRefusal returns. Otherwise a missing name would be shown as an error and the
    // grid would not get the focus.
    const bool missingName = refusal == "Please provide a name for each chemical";
    utMessage(missingName ? MSG_WARNING : MSG_ERROR, refusal);
    if (missingName) m_grid->setFocus();
    return;
  }
  CDialogZELT::OnOK();
}

bool wsDoChemicals() {
  if (!wsSimulation) return false;
  CDlgWsChemicals dialog(wsSimulation->chemicals);
  if (dialog.DoModal() != 1) return false;
  wsSimulation->chemicals = dialog.chemicals;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

// Registers the chemicals editor for concept models. The function works on the model it is given,
// needs no simulation, and returns true only when the model's list was replaced.
void wsInstallConceptModelChemicalsEditor() {
  fcSetConModEditor(CONMOD_EDIT_CHEMICALS, [](EConModKVX& model) {
    std::vector<EWsChemical> list;
    for (const wschemicalrec& c : model.m_chemicals) {
      EWsChemical chemical;
      chemical.name = c.name;
      chemical.decayConst = c.decayConstant;
      chemical.diffusionConst = c.diffusionConstant;
      wsAddChemical(list, chemical);
    }
    CDlgWsChemicals dialog(list, QApplication::activeModalWidget());
    if (dialog.DoModal() != 1) return false;
    // The dialog does not show a chemical's kind: one keeps the kind of the model's chemical of its name.
    std::vector<wschemicalrec> edited;
    for (const EWsChemical& chemical : dialog.chemicals) {
      // The search goes by the name as it stands after editing and takes the first match. A
      // chemical whose name is not in the model starts from a default record.
      const auto same = std::find_if(model.m_chemicals.begin(), model.m_chemicals.end(),
                                     [&chemical](const wschemicalrec& c) { return c.name == chemical.name; });
      wschemicalrec c = same != model.m_chemicals.end() ? *same : wschemicalrec{};
      c.name = chemical.name;
      c.decayConstant = chemical.decayConst;
      c.diffusionConstant = chemical.diffusionConst;
      edited.push_back(c);
    }
    // Replaced only after the loop, since the search above still needs the model's old records.
    model.m_chemicals = edited;
    return true;
  });
}
