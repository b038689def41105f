/*
 * Edits the yields between species as a square table with species names along the top and the left
 * side. OnInitDialog fills the cells from the simulation and OnOK writes them back, both using the
 * same index shift, so the species list must not change while the dialog is open. Nothing is
 * stored before OK, which is why Cancel needs no undo.
 */
#include "models/art3d/ui/CDlgART3DConstants.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>
#include <cstdio>

#include "base/text/FormatReal.h"
#include "core/project/ProjectState.h"
#include "models/art3d/Art3dSimulation.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

CDlgART3DConstants::CDlgART3DConstants(QWidget* parent)
    : CDialogZELT(IDD_ART3D_CONSTANTS, parent), m_yields(new CSpreadSheetZELT(this)) {
  setWindowTitle("ART3D Effective Yield Coefficients");
  setKitControlId(m_yields, IDC_YIELDS);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_yields, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgART3DConstants::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const std::vector<EArt3dSpecies>& species = artSimulation().species;
  const int n = static_cast<int>(species.size());
  // One row and one column more than there are species, for the names. Cell (i, j) therefore
  // stands for species[i - 1].yields[j - 1]: cell (2, 1) shows entry 0 of the second species.
  m_yields->SetRowCount(n + 1);
  m_yields->SetColumnCount(n + 1);
  m_yields->SetFixedRowCount(1);
  m_yields->SetFixedColumnCount(1);
  const QColor face = palette().color(QPalette::Button);
  for (int i = 1; i <= n; ++i) {
    m_yields->SetItemText(0, i, species[i - 1].name);
    m_yields->SetItemText(i, 0, species[i - 1].name);
    for (int j = 1; j <= n; ++j) {
      // A species has no yield from itself, so the diagonal is blank, locked and coloured like a
      // button. Or-ing the flag in keeps the cell's other state bits.
      if (i == j) {
        m_yields->SetItemText(i, j, " ");
        CGridCell* cell = m_yields->GetCell(i, j);
        cell->SetState(cell->GetState() | CELL_READONLY);
        cell->SetBackColor(gridRgb(face.red(), face.green(), face.blue()));
        continue;
      }
      const std::vector<double>& row = species[i - 1].yields;
      // A species' yields may be shorter than the species list; the entries it lacks are shown as
      // 0.
      const double y = j - 1 < static_cast<int>(row.size()) ? row[j - 1] : 0.0;
      m_yields->SetItemText(i, j, ouFormatReal(y, -1, 15, FORMAT_MAX_DIGITS));
    }
  }
  m_yields->resizeColumnToContents(0);
  for (int j = 1; j < n; ++j) m_yields->SetColumnWidth(j, 75);
  m_yields->Refresh();
  return result;
}

// A cell whose text does not read as a number keeps the yield it had.
void CDlgART3DConstants::OnOK() {
  std::vector<EArt3dSpecies>& species = artSimulation().species;
  const int n = static_cast<int>(species.size());
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double value = 0.0;
      // sscanf returns 1 only when a number was read, so an empty cell is skipped. It stops at the
      // first character that does not fit: "0.5x" is stored as 0.5.
      if (i == j || std::sscanf(m_yields->GetItemText(i, j).c_str(), "%lf", &value) != 1) continue;
      // Brings the row to n entries before the write, as it may be shorter; with 4 species a row
      // of 2 gains two zeros and keeps its first two values.
      species[i - 1].yields.resize(n, 0.0);
      species[i - 1].yields[j - 1] = value;
    }
  CDialogZELT::OnOK();
}

void artYieldCoefficientsCommand() {
  CDlgART3DConstants dialog(QApplication::activeWindow());
  // Only OK, returned as 1, marks the project's data as modified, even if no cell was changed.
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
}
