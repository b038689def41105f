/*
 * Shows the selected mesh nodes in a sheet with a ghost and a border check box for each, and
 * stores the marks on OK. OnInitDialog and OnOK each fetch the selection and match it to the sheet
 * by position: node i belongs to row i + 1, below the heading row. The selection must therefore
 * stay the same while the dialog is open.
 */
#include "models/adh/ui/CDlgADHNodeAtts.h"

#include <QApplication>
#include <QVBoxLayout>
#include <memory>

#include "core/project/ProjectState.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhSets.h"
#include "models/adh/AdhSimulation.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Gives null for a cell that is not a check box, so callers test the pointer before using it.
CGridCellCheckbox* box(const CSpreadSheetZELT* sheet, int row, int column) {
  return dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(row, column));
}

}  // namespace

CDlgADHNodeAtts::CDlgADHNodeAtts(QWidget* parent)
    : CDialogZELT(IDD_ADH_NODE_ATTS, parent), m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Node Properties");
  setKitControlId(m_sheet, IDC_ADH_NODE_SHEET);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgADHNodeAtts::IsChecked(int row, int column) const {
  const CGridCellCheckbox* b = box(m_sheet, row, column);
  // A cell without a check box counts as not checked.
  return b && b->GetData() != 0;
}

void CDlgADHNodeAtts::SetChecked(int row, int column, bool checked) {
  if (CGridCellCheckbox* b = box(m_sheet, row, column)) b->SetData(checked ? 1 : 0);
  m_sheet->Refresh();
}

bool CDlgADHNodeAtts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const std::vector<noderec*> nodes = seSelectedMeshNodes(me3DMesh());
  m_sheet->SetColumnCount(4);
  // One row more than there are nodes, for the headings: three nodes need four rows, and an empty
  // selection leaves the headings alone.
  m_sheet->SetRowCount(static_cast<int>(nodes.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  // The two columns become check boxes before the rows are filled, because box() finds nothing to
  // set in a cell of another kind.
  for (int column : {COL_GHOST, COL_BORDER}) {
    auto kind = std::make_unique<SpreadSheetCellKind>();
    kind->column = column;
    kind->kind = SHEET_CHECKBOX;
    m_sheet->SetColumnKind(std::move(kind));
  }
  const char* const headings[] = {"", "Node IDs", "Ghost", "Border"};
  const int widths[] = {20, 60, 55, 55};
  for (int c = 0; c < 4; ++c) {
    m_sheet->SetItemText(0, c, headings[c]);
    m_sheet->SetColumnWidth(c, widths[c]);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    m_sheet->SetItemText(row, COL_ROW, std::to_string(row));
    m_sheet->SetItemText(row, COL_ID, std::to_string(nodes[i]->id));
    // The row number and the node id are there for orientation only, so they are locked against
    // editing.
    for (int c : {COL_ROW, COL_ID}) m_sheet->SetItemState(row, c, static_cast<unsigned>(CELL_READONLY));
    const unsigned char flags = adGetNodeFlags(nodes[i]->id);
    if (CGridCellCheckbox* b = box(m_sheet, row, COL_GHOST)) b->SetData((flags & ADH_GHOST_NODE) ? 1 : 0);
    if (CGridCellCheckbox* b = box(m_sheet, row, COL_BORDER)) b->SetData((flags & ADH_BORDER_NODE) ? 1 : 0);
  }
  m_sheet->Refresh();
  return result;
}

void CDlgADHNodeAtts::OnOK() {
  const std::vector<noderec*> nodes = seSelectedMeshNodes(me3DMesh());
  // The second condition stops at the last sheet row, so no node is handled without a row of its
  // own.
  for (std::size_t i = 0; i < nodes.size() && static_cast<int>(i) + 1 < m_sheet->GetRowCount(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // Only the ghost and border bits are cleared and set anew from the boxes; other bits in the
    // node's flags are carried over.
    unsigned char flags = adGetNodeFlags(nodes[i]->id) & ~(ADH_GHOST_NODE | ADH_BORDER_NODE);
    if (IsChecked(row, COL_GHOST)) flags |= ADH_GHOST_NODE;
    if (IsChecked(row, COL_BORDER)) flags |= ADH_BORDER_NODE;
    adSetNodeFlags(nodes[i]->id, flags);
  }
  // The marks are saved with the simulation and drawn as border and ghost symbols.
  setProjectModifiedFlags(PM_ADH, 1);
  adSetDisplayDirty(true);
  drRequestRedraw(0);
  CDialogZELT::OnOK();
}

void adNodePropertiesCommand() {
  CDlgADHNodeAtts dialog(QApplication::activeWindow());
  // The result can be ignored, since OnOK has already stored the marks and requested the redraw.
  dialog.DoModal();
}
