/*
 * Edits a private copy of the aquifer options, which the caller fetches through Options() once the
 * dialog has ended with 1. Values reach the copy by three paths: grid cells when an edit ends, the
 * two flow fields on each change of their text, and the other number fields through
 * DoDataExchange. The check box and the radio buttons work on two members instead, loaded from the
 * copy in OnInitDialog and written back in OnOK.
 */
#include "models/modaem/ui/CDlgAemGlobal.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cfloat>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "base/units/Units.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// Row 0 holds the headings, so the properties start at 1 and kRowCount is 5. The names in
// FillProperties must keep this order, as they are picked by row - kBaseRow: porosity, row 4,
// takes names[3].
enum { kBaseRow = 1, kThicknessRow, kHydCondRow, kPorosityRow, kRowCount };
constexpr int kValueColumn = 1;
constexpr int kAutoDecimals = -1;

std::string withUnits(const char* name, int unitsLabel) {
  std::string units;
  gnGetUnitsLabel(unitsLabel, units);
  return std::string(name) + " " + units;
}

// Whether the grid may take the value for the row.
bool acceptable(int row, double value) {
  switch (row) {
    case kThicknessRow:
    case kHydCondRow:
      return value > 0.0;
    case kPorosityRow:
      return value > 0.0 && value < 1.0;
    default:
      return true;
  }
}

}  // namespace

CDlgAemGlobal::CDlgAemGlobal(const EAemGlobal& options, QWidget* parent)
    : CDialogZELT(IDD_AEM_GLOBAL, parent), m_options(options), m_properties(new CSpreadSheetZELT(this)) {
  setWindowTitle("MODAEM Global Options");
  setKitControlId(m_properties, IDC_PROPERTIES);
  auto* aquifer = new QGroupBox("Background aquifer properties", this);
  (new QVBoxLayout(aquifer))->addWidget(m_properties);

  auto* iterations = new QHBoxLayout;
  iterations->addWidget(new QLabel("Number of MODAEM iterations:", this));
  iterations->addWidget(new CEditZELTInt(IDC_ITERATIONS, this));
  iterations->addWidget(new CSpinButtonCtrlZELT(IDC_ITERATIONS_SPIN, this));
  iterations->addStretch();

  auto* flow = new QGroupBox("Background flow", this);
  auto* grid = new QGridLayout(flow);
  auto* useReference = new CToggleBoxZELT("Specify reference point and background flow", IDC_USE_REFERENCE, this);
  grid->addWidget(useReference, 0, 0, 1, 4);
  const std::pair<const char*, std::pair<int, int>> point[] = {{"X:", {IDC_REF_X_LABEL, IDC_REF_X}},
                                                               {"Y:", {IDC_REF_Y_LABEL, IDC_REF_Y}},
                                                               {"Head:", {IDC_REF_HEAD_LABEL, IDC_REF_HEAD}}};
  int row = 1;
  for (const auto& [text, ids] : point) {
    grid->addWidget(kitLabel(text, ids.first, this), row, 0);
    grid->addWidget(new CEditZELTFloat(ids.second, this), row++, 1);
  }
  auto* byMagnitude = new CRadioButtonZELT("Enter flow as magnitude and direction", IDC_BY_MAGNITUDE, this);
  auto* byComponents = new CRadioButtonZELT("Enter flow as vector components", IDC_BY_COMPONENTS, this);
  grid->addWidget(byMagnitude, 1, 2, 1, 2);
  grid->addWidget(byComponents, 2, 2, 1, 2);
  for (int i = 0; i < 2; ++i) {
    m_flowLabels[i] = kitLabel(i == 0 ? "Magnitude:" : "Azimuth:", IDC_FLOW_FIRST_LABEL + i, this);
    m_flowEdits[i] = new CEditZELTFloat(IDC_FLOW_FIRST + i, this);
    grid->addWidget(m_flowLabels[i], 3 + i, 2);
    grid->addWidget(m_flowEdits[i], 3 + i, 3);
    connect(m_flowEdits[i], &QLineEdit::textChanged, this, [this, i] { OnFlowEdited(i); });
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(aquifer, 1);
  layout->addLayout(iterations);
  layout->addWidget(flow);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(useReference, &QAbstractButton::clicked, this, [this] { OnReferenceClicked(); });
  for (QAbstractButton* radio :
       {static_cast<QAbstractButton*>(byMagnitude), static_cast<QAbstractButton*>(byComponents)})
    connect(radio, &QAbstractButton::clicked, this, [this] { UpdateFlowState(); });
}

bool CDlgAemGlobal::OnInitDialog() {
  // The data exchange works on these two members, so they are loaded before the base class
  // initialises the dialog.
  m_flowAsComponents = m_options.flowAsComponents;
  m_useReference = m_options.useRefPointAndFlow ? 1 : 0;
  const bool result = CDialogZELT::OnInitDialog();
  dlgPairControls(this, IDC_ITERATIONS, IDC_ITERATIONS_SPIN);
  static_cast<CEditZELTInt*>(kitDialogItem(this, IDC_ITERATIONS))->SetIntRange(0, 1000);
  auto* spin = static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_ITERATIONS_SPIN));
  spin->SetRange(0, 1000);
  spin->SetPos(m_options.numIterations);
  FillProperties();
  UpdateFlowState();
  return result;
}

// The flow fields are left out because their meaning depends on the radio buttons: UpdateFlowState
// fills them and OnFlowEdited stores them. The grid is stored by OnGridNotify.
void CDlgAemGlobal::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_ITERATIONS, m_options.numIterations);
  dlgDDXBoolCheck(dx, IDC_USE_REFERENCE, m_useReference);
  dlgDDXRadio(dx, IDC_BY_MAGNITUDE, m_flowAsComponents);
  dlgDDXDouble(dx, IDC_REF_X, m_options.refX, kAutoDecimals);
  dlgDDXDouble(dx, IDC_REF_Y, m_options.refY, kAutoDecimals);
  dlgDDXDouble(dx, IDC_REF_HEAD, m_options.refHead, kAutoDecimals);
}

void CDlgAemGlobal::FillProperties() {
  m_properties->SetColumnCount(2);
  m_properties->SetRowCount(kRowCount);
  m_properties->SetFixedRowCount(1);
  m_properties->SetItemText(0, 0, "Property");
  m_properties->SetItemText(0, kValueColumn, "Value");
  const std::string names[] = {withUnits("Base", 20000), withUnits("Thickness", 20000), withUnits("Hyd. cond.", 20100),
                               "Porosity"};
  for (int row = kBaseRow; row < kRowCount; ++row) {
    m_properties->SetItemText(row, 0, names[row - kBaseRow]);
    m_properties->SetItemState(row, 0, CELL_READONLY);
    m_properties->SetItemText(row, kValueColumn, ouFormatReal(*PropertyOfRow(row), kAutoDecimals, 15, 0));
  }
  m_properties->Refresh();
}

// Gives a pointer into m_options, so that filling and editing the grid share one mapping. The
// heading row and rows past the porosity give null.
double* CDlgAemGlobal::PropertyOfRow(int row) {
  switch (row) {
    case kBaseRow:
      return &m_options.baseElevation;
    case kThicknessRow:
      return &m_options.thickness;
    case kHydCondRow:
      return &m_options.hydCond;
    case kPorosityRow:
      return &m_options.porosity;
    default:
      return nullptr;
  }
}

// Stores a value when its edit ends. Text that is no number or breaks the row's rule gives way to
// the kept value: after 1.2 for the porosity, the cell shows the former porosity again.
int CDlgAemGlobal::OnGridNotify(QWidget*, int code, int row, int column) {
  double* kept = PropertyOfRow(row);
  if (code != GRID_END_EDIT || column != kValueColumn || !kept) return 1;
  double value = 0.0;
  if (scanDouble(m_properties->GetItemText(row, column), value) == ScanResult::Converted && acceptable(row, value))
    *kept = value;
  else
    m_properties->SetItemText(row, column, ouFormatReal(*kept, kAutoDecimals, 15, 0));
  return 1;
}

// A click proposes the top of the aquifer as the reference head, in place of the head entered
// before: base 100 and thickness 50 give 150. OnInitDialog does not come here, so a stored head is
// shown unchanged.
void CDlgAemGlobal::OnReferenceClicked() {
  m_options.refHead = m_options.baseElevation + m_options.thickness;
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_REF_HEAD))->SetDouble(m_options.refHead, kAutoDecimals);
  UpdateFlowState();
}

void CDlgAemGlobal::UpdateFlowState() {
  // Reads just the two choices from the controls; a full exchange would also take the number
  // fields, which may be half typed.
  CDataExchange dx{this, true};
  dlgDDXBoolCheck(dx, IDC_USE_REFERENCE, m_useReference);
  dlgDDXRadio(dx, IDC_BY_MAGNITUDE, m_flowAsComponents);
  const bool on = m_useReference != 0;
  // The ids from 3005 to 3016 must stay consecutive: the range takes in the reference fields, the
  // radio buttons, the flow fields and their labels. The check box, 3004, lies outside it and
  // stays usable.
  for (int id = IDC_REF_X; id <= IDC_REF_HEAD_LABEL; ++id) dlgSetItemEnabled(this, id, on);
  if (!on) return;
  const bool components = m_flowAsComponents == 1;
  // SetDouble changes the text and so calls OnFlowEdited; the flag keeps the formatted text from
  // being read back over the stored value.
  m_filling = true;
  m_flowLabels[0]->setText(components ? "X component:" : "Magnitude:");
  m_flowLabels[1]->setText(components ? "Y component:" : "Azimuth:");
  if (components)
    m_flowEdits[1]->SetDoubleRange(-DBL_MAX, DBL_MAX);
  else
    m_flowEdits[1]->SetDoubleRange(0.0, 360.0);
  m_flowEdits[0]->SetDouble(components ? m_options.flowX : m_options.flowMagnitude, kAutoDecimals);
  m_flowEdits[1]->SetDouble(components ? m_options.flowY : m_options.flowAzimuth, kAutoDecimals);
  m_filling = false;
}

// Stores into the pair the radio buttons name, so magnitude and azimuth survive a switch to
// components and back. Text that is no number, such as an emptied field, leaves the last stored
// value.
void CDlgAemGlobal::OnFlowEdited(int which) {
  if (m_filling) return;
  double value = 0.0;
  if (scanDouble(m_flowEdits[which]->text().toStdString(), value) != ScanResult::Converted) return;
  const bool components = m_flowAsComponents == 1;
  if (which == 0)
    (components ? m_options.flowX : m_options.flowMagnitude) = value;
  else
    (components ? m_options.flowY : m_options.flowAzimuth) = value;
}

void CDlgAemGlobal::OnOK() {
  // A failed exchange keeps the dialog open, with the two choices not yet copied to the options.
  if (!UpdateData(true)) return;
  m_options.useRefPointAndFlow = m_useReference != 0;
  m_options.flowAsComponents = m_flowAsComponents == 1 ? 1 : 0;
  EndDialog(1);
}
