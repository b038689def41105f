/*
 * Shows the model parameters and each species' decay and source concentration as grid rows, with
 * columns that depend on the simulation type: 1 for estimation, 2 for stochastic, otherwise a
 * plain forward run. rowParam maps a grid row to its record, edits go straight into the dialog's
 * working copies, and showRow redraws the row from the record. The command copies parameters and
 * species back to the simulation only after OK.
 */
#include "models/art3d/ui/CDlgART3DParameters.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "models/art3d/Art3dParameterEdits.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

// Indexed by a parameter's distribution value: 0 is Normal, 1 is Linear.
constexpr const char* kDistributions[] = {"Normal", "Linear"};
constexpr int kVelocityUnits = 20100, kLengthUnits = 20000, kRateUnits = 20250, kConcentrationUnits = 20450;

std::string unitsLabel(int id) {
  std::string text;
  gnGetUnitsLabel(id, text);
  return text;
}

std::string number(double v) { return ouFormatReal(v, -1, 15, FORMAT_MAX_DIGITS); }

}  // namespace

CDlgART3DParameters::CDlgART3DParameters(QWidget* parent)
    : CDialogZELT(IDD_ART3D_PARAMETERS, parent),
      parameters(artSimulation().parameters),
      species(artSimulation().species),
      m_grid(new CSpreadSheetZELT(this)),
      m_simType(artSimulation().runOpts ? artSimulation().runOpts->simType : 0) {
  setWindowTitle("ART3D Parameters");
  setKitControlId(m_grid, IDC_PARAMETERS);
  // rowParam indexes this list up to ART_NUM_PARAMETERS without checking its size, so a list of
  // another length is replaced by the defaults.
  if (parameters.size() != ART_NUM_PARAMETERS) parameters = artDefaultParameters();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  QHBoxLayout* buttons = kitHelpOkCancelRow(this);
  if (m_simType == 1) {
    auto* import = new CButtonZELT("Import Parameters", IDC_IMPORT, this);
    buttons->insertWidget(1, import);
    connect(import, &QAbstractButton::clicked, this, [this] { OnImport(); });
  }
  layout->addLayout(buttons);
}

// Row 0 holds the headings, then come the fixed parameters, all decay rates, and all source
// concentrations. With two species, rows 6 and 7 are the decay of species 0 and 1, and rows 8 and
// 9 their source concentrations (8 - 6 - 2 = 0). The offset 6 relies on five fixed parameters. The
// pointer is valid only while the vectors keep their size.
EArt3dParam* CDlgART3DParameters::rowParam(int row) {
  const int n = static_cast<int>(species.size());
  if (row >= 1 && row <= ART_NUM_PARAMETERS) return &parameters[row - 1];
  if (row > ART_NUM_PARAMETERS && row <= ART_NUM_PARAMETERS + n) return &species[row - 6].decay;
  if (row > ART_NUM_PARAMETERS + n && row <= ART_NUM_PARAMETERS + 2 * n) return &species[row - 6 - n].sourceConc;
  return nullptr;
}

// Must follow the same row order as rowParam. There is no range check, so it is called only for
// rows below the headings that exist.
std::string CDlgART3DParameters::rowHead(int row) const {
  const int n = static_cast<int>(species.size());
  switch (row) {
    case 1: return "Retard";
    case 2: return "Velocity " + unitsLabel(kVelocityUnits);
    case 3: return "AlphaX " + unitsLabel(kLengthUnits);
    case 4: return "AlphaY/AlphaX ";
    case 5: return "AlphaZ/AlphaX ";
    default: break;
  }
  if (row <= ART_NUM_PARAMETERS + n) return species[row - 6].name + " K " + unitsLabel(kRateUnits);
  return species[row - 6 - n].name + " Co " + unitsLabel(kConcentrationUnits);
}

bool CDlgART3DParameters::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const int columns = m_simType == 1 ? 5 : m_simType == 2 ? 7 : 3;
  const int rows = ART_NUM_PARAMETERS + 2 * static_cast<int>(species.size()) + 1;
  m_grid->SetColumnCount(columns);
  m_grid->SetRowCount(rows);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  // The blank second heading belongs to the check-box column, which is kept in forward runs so
  // that the value stays in the same column for every simulation type.
  const char* forward[] = {"", "", "Value"};
  const char* estimation[] = {"", "Solve", "Start Value", "Min Value", "Max Value"};
  const char* stochastic[] = {"", "Vary", "Mean Value", "Min Value", "Max Value", "Distribution", "Stand. Deviation"};
  const char* const* heads = m_simType == 1 ? estimation : m_simType == 2 ? stochastic : forward;
  for (int c = 0; c < columns; ++c) m_grid->SetItemText(0, c, heads[c]);
  for (int r = 1; r < rows; ++r) {
    m_grid->SetItemText(r, 0, rowHead(r));
    SpreadSheetCellKind box;
    box.column = ART_COL_VARY;
    box.kind = SHEET_CHECKBOX;
    // The cell has to become a check box before showRow, which sets the tick only if it finds that
    // kind of cell.
    m_grid->SetCellKind(r, ART_COL_VARY, box);
    showRow(r);
  }
  m_grid->resizeColumnsToContents();
  // Hidden after the automatic sizing, which would otherwise give the column a width again, and
  // before the widths are added up below.
  if (m_simType == 0) m_grid->SetColumnWidth(ART_COL_VARY, 0);
  m_grid->Refresh();
  // Wide enough for every column, with 10 pixels to spare beside a vertical scroll bar.
  int columnsWidth = 0;
  for (int c = 0; c < columns; ++c) columnsWidth += m_grid->columnWidth(c);
  const QMargins margins = layout()->contentsMargins();
  const int needed = columnsWidth + margins.left() + margins.right() + 2 * m_grid->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 10;
  if (width() < needed) resize(needed, height());
  return result;
}

// A cell that is off is blanked, made read-only and painted in the button colour; the number stays
// in the record and reappears when the cell is switched on. Only the read-only bit changes, so
// other state bits survive.
void CDlgART3DParameters::switchCell(int row, int column, bool on, const std::string& text) {
  m_grid->SetItemText(row, column, on ? text : "");
  CGridCell* cell = m_grid->GetCell(row, column);
  if (!cell) return;
  const QColor face = palette().color(QPalette::Button);
  cell->SetState(on ? cell->GetState() & ~static_cast<unsigned>(CELL_READONLY) : cell->GetState() | CELL_READONLY);
  cell->SetBackColor(on ? GRID_DEFAULT_COLOR : gridRgb(face.red(), face.green(), face.blue()));
}

void CDlgART3DParameters::showRow(int row) {
  const EArt3dParam* p = rowParam(row);
  if (!p) return;
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(row, ART_COL_VARY))) box->SetData(p->vary ? 1 : 0);
  m_grid->SetItemText(row, ART_COL_VALUE, number(p->value));
  if (m_simType == 0) return;
  switchCell(row, ART_COL_MIN, p->vary, number(p->minValue));
  switchCell(row, ART_COL_MAX, p->vary, number(p->maxValue));
  if (m_simType != 2) return;
  SpreadSheetCellKind choice;
  choice.column = ART_COL_DIST;
  choice.kind = p->vary ? SHEET_COMBO : SHEET_REAL;
  if (p->vary) choice.options = {kDistributions[0], kDistributions[1]};
  // The kind is set before switchCell, so that the text, state and colour go to the cell as it
  // will be shown.
  m_grid->SetCellKind(row, ART_COL_DIST, choice);
  switchCell(row, ART_COL_DIST, p->vary, kDistributions[p->distribution == 1 ? 1 : 0]);
  // A standard deviation applies only to a varied parameter with a Normal distribution; choosing
  // Linear blanks it.
  switchCell(row, ART_COL_STDDEV, p->vary && p->distribution == 0, number(p->stdDev));
}

int CDlgART3DParameters::OnGridNotify(QWidget*, int code, int row, int column) {
  EArt3dParam* p = rowParam(row);
  if (!p) return 0;
  if (code == GRID_BEGIN_EDIT) {
    // Kept so that a refused number can be put back when the edit ends.
    m_editedText = m_grid->GetItemText(row, column);
  } else if (code == GRID_END_EDIT && column != ART_COL_DIST) {
    std::string warning;
    if (!artEditParameterNumber(*p, column, m_grid->GetItemText(row, column), m_simType, warning)) {
      m_grid->SetItemText(row, column, m_editedText);
      if (!warning.empty()) utMessage(MSG_WARNING, warning);
    }
    showRow(row);
  } else if (code == GRID_CELL_CHANGED && column == ART_COL_VARY) {
    const auto* box = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, column));
    p->vary = box && box->GetData() != 0;
    std::string warning;
    // Ticking the box passes the current value through the same routine as a typed one; its result
    // and warning are not used here.
    if (p->vary) artEditParameterNumber(*p, ART_COL_VALUE, number(p->value), m_simType, warning);
    showRow(row);
  } else if ((code == GRID_CELL_CHANGED || code == GRID_END_EDIT) && column == ART_COL_DIST) {
    p->distribution = m_grid->GetItemText(row, column) == kDistributions[1] ? 1 : 0;
    showRow(row);
  }
  m_grid->Refresh();
  return 0;
}

void CDlgART3DParameters::OnOK() {
  bool rangesOk = true;
  if (m_simType != 0) {
    // Goes through every row before refusing, so the user hears of each bad range in one attempt.
    for (int r = 1; r < m_grid->GetRowCount(); ++r) {
      const EArt3dParam* p = rowParam(r);
      if (!p || !p->vary || !artParameterOutOfRange(*p)) continue;
      const std::string head = rowHead(r);
      // Cuts the heading at the units: "AlphaX (m)" becomes "AlphaX ". Without a parenthesis find
      // returns npos and substr keeps the whole heading, as with "Retard".
      utMessage(MSG_WARNING, "Check the min and max values for the " + head.substr(0, head.find('(')) + " parameter.");
      rangesOk = false;
    }
  }
  if (!rangesOk) return;
  // Equal decay values are only questioned, not forbidden; declining keeps the dialog open.
  if (artSameDecayValues(species)) {
    bool ok = false;
    utMessageOkCancel(MSG_QUESTION, "If the k values are the same ART3D may not converge.", &ok);
    if (!ok) return;
  }
  CDialogZELT::OnOK();
}

void CDlgART3DParameters::OnImport() {
  // Targets are gathered in grid order: parameters, every decay, then every source concentration.
  // If Velocity and both decays of two species vary, the list holds three pointers in that order.
  // They point into the working copies, so Cancel still discards the import.
  std::vector<double*> targets;
  for (EArt3dParam& p : parameters)
    if (p.vary) targets.push_back(&p.value);
  for (EArt3dSpecies& s : species)
    if (s.decay.vary) targets.push_back(&s.decay.value);
  for (EArt3dSpecies& s : species)
    if (s.sourceConc.vary) targets.push_back(&s.sourceConc.value);
  std::string warning;
  // Folder and name are joined without a separator, so the folder has to end with one.
  artImportParameters(artSimulation().folder + artSimulation().name + ".par", targets, warning);
  if (!warning.empty()) utMessage(MSG_WARNING, warning);
  for (int r = 1; r < m_grid->GetRowCount(); ++r) showRow(r);
  m_grid->Refresh();
}

void artParametersCommand() {
  artSimulationRecord& s = artSimulation();
  // Done before the dialog is built because its constructor copies from the simulation; the
  // defaults stay in place even after Cancel.
  if (s.parameters.size() != ART_NUM_PARAMETERS) s.parameters = artDefaultParameters();
  CDlgART3DParameters dialog(QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  s.parameters = dialog.parameters;
  s.species = dialog.species;
  setProjectModifiedFlags(PM_DATA, 1);
}
