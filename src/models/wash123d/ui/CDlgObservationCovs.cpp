/*
 * Lists the observation coverages in a grid with a "Use" checkbox each, or shows a message when
 * there are none. The rows are collected once at construction, and grid row r stands for m_rows[r
 * - 1] both when filling and when storing. OnOK writes the checkboxes through the attribute
 * pointers, so wsDoObservations has nothing to copy back and just marks the project as modified.
 */
#include "models/wash123d/ui/CDlgObservationCovs.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

CDlgObservationCovs::CDlgObservationCovs(QWidget* parent)
    : CDialogZELT(IDD, parent), m_rows(wsObservationCoverages()), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Observations");
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox("Coverages", this);
  auto* inner = new QVBoxLayout(box);
  setKitControlId(m_grid, IDC_GRID);
  inner->addWidget(m_grid, 1);
  auto* none = new QLabel(this);
  setKitControlId(none, IDC_NONE_TEXT);
  inner->addWidget(none);
  layout->addWidget(box, 1);
  layout->addLayout(kitOkCancelRow(this));
  resize(360, 260);
}

bool CDlgObservationCovs::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  auto* none = qobject_cast<QLabel*>(kitDialogItem(this, IDC_NONE_TEXT));
  // With no coverages the grid stays without cells and hidden; OnOK then loops over nothing.
  if (m_rows.empty()) {
    m_grid->hide();
    none->setText("There are No Observation Coverages");
    return result;
  }
  none->hide();
  m_grid->SetColumnCount(3);
  m_grid->SetFixedRowCount(1);
  // One row more than there are coverages, for the header: three coverages make four rows.
  m_grid->SetRowCount(static_cast<int>(m_rows.size()) + 1);
  m_grid->SetItemText(0, COL_USE, "Use");
  m_grid->SetItemText(0, COL_COVERAGE, "Coverage");
  m_grid->SetItemText(0, COL_DIMENSION, "Dimension");
  for (int r = 1; r <= static_cast<int>(m_rows.size()); ++r) {
    const EWsObservationCoverage& row = m_rows[static_cast<std::size_t>(r - 1)];
    SpreadSheetCellKind check;
    check.column = COL_USE;
    check.kind = SHEET_CHECKBOX;
    m_grid->SetCellKind(r, COL_USE, check);
    // The cell is reached through its base type, so the cast confirms that it is a checkbox before
    // its state is set.
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(r, COL_USE)))
      cell->SetData(row.atts->m_includeCoverage ? 1 : 0);
    m_grid->SetItemText(r, COL_COVERAGE, row.coverage->GetName());
    // A dimension of 0 is shown as a blank cell, while 2 is shown as "2".
    m_grid->SetItemText(r, COL_DIMENSION, row.dimension ? std::to_string(row.dimension) : std::string());
    m_grid->SetItemState(r, COL_COVERAGE, CELL_READONLY);
    m_grid->SetItemState(r, COL_DIMENSION, CELL_READONLY);
  }
  m_grid->Refresh();
  return result;
}

// Stores directly into the coverages' attributes, which must therefore outlive the dialog. The
// states are read before the base class closes it.
void CDlgObservationCovs::OnOK() {
  for (int r = 1; r <= static_cast<int>(m_rows.size()); ++r)
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(r, COL_USE)))
      m_rows[static_cast<std::size_t>(r - 1)].atts->m_includeCoverage = cell->GetData() != 0;
  CDialogZELT::OnOK();
}

bool wsDoObservations() {
  if (!wsSimulation) return false;
  CDlgObservationCovs dialog;
  if (dialog.DoModal() != 1) return false;
  // OK marks the project as modified even if no checkbox was changed.
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
