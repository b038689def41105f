/*
 * Edits a copy of the reaction parameter list in a sheet with a check box and a name for each
 * parameter. Sheet row r stands for parameters[r - 1], with row 0 as the header, and FillGrid
 * restores this match after the list changes. The copy replaces the global list when the dialog
 * ends with OK. An import is different: it changes the global list and the cells' values at once.
 */
#include "models/mt3d/ui/CDlgMtDefineParameters.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/mt3d/SuperFileListImport.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/mt3d/ui/NamedListSheet.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_DEFINE_PARAMETERS = 3372, IDC_GRID = 1783, IDC_NEW = 124, IDC_DELETE = 17, IDC_IMPORT = 7 };
enum { COL_VARIED = 0, COL_NAME = 1 };

}  // namespace

CDlgMtDefineParameters::CDlgMtDefineParameters(const std::vector<EMtReactionParameter>& list, QWidget* parent)
    : CDialogZELT(IDD_DEFINE_PARAMETERS, parent),
      parameters(list),
      m_grid(new CSpreadSheetZELT(this)),
      m_delete(new QPushButton("Delete", this)) {
  setKitControlId(m_grid, IDC_GRID);
  auto* added = new QPushButton("New", this);
  auto* import = new QPushButton("Import...", this);
  auto* body = new QHBoxLayout;
  body->addWidget(m_grid, 1);
  auto* buttons = new QVBoxLayout;
  for (auto [button, id] : {std::pair{added, IDC_NEW}, {m_delete, IDC_DELETE}, {import, IDC_IMPORT}}) {
    setKitControlId(button, id);
    // Qt makes push buttons in a dialog auto-default, so Enter pressed after a name edit could
    // otherwise trigger one of these.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  import->setEnabled(mtHasParameterSuperFileReader());
  connect(added, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(import, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  resize(360, 300);
}

bool CDlgMtDefineParameters::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  setWindowTitle("Define Parameters");
  mtiSetUpNamedListSheet(m_grid, "Spatially var.", "Name");
  FillGrid();
  return result;
}

// Sorts the list itself before showing it, so rows and indexes agree afterwards. A row number or
// index taken before this call may then mean another parameter. With an empty list, the sheet and
// the Delete button are disabled.
void CDlgMtDefineParameters::FillGrid() {
  const bool any = !parameters.empty();
  if (any) mtiOrderParameters(parameters);
  m_grid->setEnabled(any);
  m_delete->setEnabled(any);
  m_grid->SetRowCount(static_cast<int>(parameters.size()) + 1);
  for (int r = 1; r <= static_cast<int>(parameters.size()); ++r) {
    const EMtReactionParameter& p = parameters[static_cast<std::size_t>(r - 1)];
    mtiSetSheetChecked(m_grid, r, p.spatiallyVaried != 0);
    m_grid->SetItemText(r, COL_NAME, p.name);
  }
  m_grid->Refresh();
}

// The name is chosen against the current list, so a new parameter does not break the rule against
// duplicates. Sorting in FillGrid may place it above the last row.
void CDlgMtDefineParameters::OnNew() {
  EMtReactionParameter added;
  added.name = mtiFirstFreeName("parameter", parameters);
  parameters.push_back(added);
  FillGrid();
}

void CDlgMtDefineParameters::OnDelete() {
  // The rows are read from the sheet while it still matches the list; FillGrid then brings the two
  // together again.
  mtiEraseRows(parameters, mtiRowsToDelete(m_grid, static_cast<int>(parameters.size())));
  FillGrid();
}

void CDlgMtDefineParameters::OnImport() {
  std::string path;
  // The user is asked before anything is cleared, and a refusal leaves both lists alone. The
  // warning about deletion depends on either list having entries, since both are replaced.
  if (!mtiAskSuperFileToImport("This will delete all parameters that are currently defined.",
                               !parameters.empty() || !mtReactionParameters().empty(), "*.rts", path))
    return;
  // The global list takes the file's parameters at once, whatever button ends the dialog; the cells'
  // values belonged to the parameters that went, so each cell starts the new ones at 0.0.
  mtReactionParameters().clear();
  parameters.clear();
  // The file is read into the emptied global list, the cells are reset to suit it, and only then
  // is the dialog's copy taken.
  mtReadParametersFromSuperFile(path);
  mtResetCellParameterValues(true);
  parameters = mtReactionParameters();
  mtiSetUpNamedListSheet(m_grid, "Spatially var.", "Name");
  FillGrid();
}

int CDlgMtDefineParameters::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Leaves out the header and rows beyond the list, so row - 1 is a valid index in the branches
  // below.
  if (grid != m_grid || row < 1 || row > static_cast<int>(parameters.size())) return 0;
  if (code == GRID_BEGIN_EDIT) {
    m_editedText = m_grid->GetItemText(row, column);
  } else if (code == GRID_CELL_CHANGED && column == COL_VARIED) {
    parameters[static_cast<std::size_t>(row - 1)].spatiallyVaried = mtiSheetChecked(m_grid, row) ? 1 : 0;
    // The refill sorts the list again, so the parameter may move to another row when its box is
    // switched.
    FillGrid();
  } else if (code == GRID_END_EDIT && column == COL_NAME) {
    endNameEdit(row);
  }
  return 0;
}

// Accepts a new name only if it is neither empty nor used by another parameter; otherwise the text
// saved at the start of the edit returns to the cell.
void CDlgMtDefineParameters::endNameEdit(int row) {
  const std::string name = m_grid->GetItemText(row, COL_NAME);
  const char* refusal = nullptr;
  if (name.empty()) refusal = "Please refrain from using blanks names for chemical reaction parameter descriptions";
  // The parameter's own entry is skipped, so leaving a name unchanged is accepted: for row 2 the
  // entry p = 1 is not compared. The comparison is exact, so names that differ only in case are
  // different.
  for (std::size_t p = 0; !refusal && p < parameters.size(); ++p)
    if (static_cast<int>(p) != row - 1 && parameters[p].name == name)
      refusal = "Please refrain from using duplicate names for chemical reaction parameter descriptions";
  if (refusal) {
    utMessage(MSG_WARNING, refusal);
    m_grid->SetItemText(row, COL_NAME, m_editedText);
    return;
  }
  // Stored without a refill, so the row stays where it is until the next FillGrid sorts the list.
  parameters[static_cast<std::size_t>(row - 1)].name = name;
}

bool mtiRunDefineParametersDialog() {
  CDlgMtDefineParameters dialog(mtReactionParameters());
  // Any result but 1 leaves the global list as it is at that point, with an import still in force.
  if (dialog.DoModal() != 1) return false;
  mtReplaceReactionParameters(dialog.parameters);
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
