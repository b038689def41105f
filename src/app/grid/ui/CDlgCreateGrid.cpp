/*
 * Edits a copy of the grid creation parameters, with one column of controls per axis, and gives it
 * back only when OK is accepted. writeControls fills the controls once at the start and
 * readControls brings their values back into m_params. UpdateControls applies the fixed
 * orientation types and decides what is enabled; it looks at the "Use base and limit" boxes
 * themselves, so they must be filled before it runs. Axes are numbered 0 to 2 for x to z, and
 * fieldsOf maps that number to the matching parameters so that loops can treat the axes alike.
 */
#include "app/grid/ui/CDlgCreateGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cfloat>
#include <cstdlib>

#include "app/grid/MapToGrid.h"
#include "app/grid/ui/CDlgGridOrientation.h"
#include "base/Messages.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridOrientationChoice.h"
#include "geom/grid/GridRecord.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_CREATE_GRID = 1055,
  IDC_ORIENTATION_TYPE = 35,
  IDC_ROTATION = 274,
  IDC_MESH_CENTRED = 245,
  IDC_CELL_CENTRED = 14,
  IDC_ORIENTATION = 301,
};
constexpr int kDecimals = 6;

QLabel* label(const char* text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  setKitControlId(l, id);
  return l;
}

// The axis's fields of the parameters, in the order origin, length, bias, base, limit.
struct AxisFields {
  double *origin, *length, *bias, *base, *limit;
  int* cells;
  unsigned char* useBase;
};

// The pointers lead into p itself, so writing through them changes the parameters, and they must
// not outlive p. The initialisers follow the member order of AxisFields; swapping two of the
// doubles would still compile.
AxisFields fieldsOf(gridcreaterec& p, int axis) {
  if (axis == 0) return {&p.originX, &p.lengthX, &p.biasX, &p.baseX, &p.limitX, &p.numCellsX, &p.useBaseX};
  if (axis == 1) return {&p.originY, &p.lengthY, &p.biasY, &p.baseY, &p.limitY, &p.numCellsY, &p.useBaseY};
  return {&p.originZ, &p.lengthZ, &p.biasZ, &p.baseZ, &p.limitZ, &p.numCellsZ, &p.useBaseZ};
}

}  // namespace

// Control ids count up from firstId, each field followed by its label: for X, with firstId 5, the
// origin is 5, length 7, cells 9 and bias 11, with labels at 8, 10 and 12. The origin's own label,
// 6, is made in the constructor. The initialisers must keep the member order of Axis.
CDlgCreateGrid::Axis CDlgCreateGrid::makeAxis(char letter, int firstId, int baseId, int limitId, int useBaseId) {
  Axis a{letter,
         new CEditZELTFloat(firstId, this),
         new CEditZELTFloat(firstId + 2, this),
         new CEditZELTFloat(firstId + 6, this),
         new CEditZELTFloat(baseId, this),
         new CEditZELTFloat(limitId, this),
         new CEditZELTInt(firstId + 4, this),
         new CToggleBoxZELT("Use base and limit", useBaseId, this),
         label("Length:", firstId + 3, this),
         label("Bias:", firstId + 7, this),
         label("Number cells:", firstId + 5, this),
         label("Base cell size:", baseId + 1, this),
         label("Limit cell size:", limitId + 1, this)};
  return a;
}

CDlgCreateGrid::CDlgCreateGrid(const gridcreaterec& params, QWidget* parent)
    : CDialogZELT(IDD_CREATE_GRID, parent),
      m_params(params),
      m_axes{makeAxis('X', 5, 50, 150, 83), makeAxis('Y', 15, 60, 160, 93), makeAxis('Z', 25, 70, 170, 103)},
      m_orientationType(new CComboBoxZELT(IDC_ORIENTATION_TYPE, this)),
      m_rotation(new CEditZELTFloat(IDC_ROTATION, this)),
      m_meshCentred(new CRadioButtonZELT("Mesh centered", IDC_MESH_CENTRED, this)),
      m_cellCentred(new CRadioButtonZELT("Cell centered", IDC_CELL_CENTRED, this)),
      m_orientation(new QPushButton("Orientation...", this)) {
  setKitControlId(m_orientation, IDC_ORIENTATION);
  setWindowTitle("Create Finite Difference Grid");
  auto* columns = new QHBoxLayout;
  const char* titles[3] = {"X-Dimension", "Y-Dimension", "Z-Dimension"};
  for (int i = 0; i < 3; ++i) {
    Axis& a = m_axes[i];
    auto* box = new QGroupBox(titles[i], this);
    auto* form = new QFormLayout(box);
    form->addRow(label("Origin:", 6 + 10 * i, this), a.origin);
    form->addRow(a.lengthLabel, a.length);
    form->addRow(a.biasLabel, a.bias);
    form->addRow(a.useBase);
    form->addRow(a.cellsLabel, a.cells);
    form->addRow(a.baseLabel, a.base);
    form->addRow(a.limitLabel, a.limit);
    columns->addWidget(box);
  }
  auto* below = new QFormLayout;
  below->addRow(label("Orientation / type:", 2872, this), m_orientationType);
  below->addRow(label("Rotation about Z-axis:", 273, this), m_rotation);
  below->addRow(m_orientation);
  auto* typeBox = new QGroupBox("Grid type", this);
  auto* typeLayout = new QVBoxLayout(typeBox);
  typeLayout->addWidget(m_meshCentred);
  typeLayout->addWidget(m_cellCentred);
  auto* types = new QButtonGroup(this);
  types->addButton(m_meshCentred);
  types->addButton(m_cellCentred);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(below);
  layout->addWidget(typeBox);
  layout->addLayout(kitHelpOkCancelRow(this));
  // The activated and clicked signals come from user actions only, so the setCurrentIndex and
  // setChecked calls in this class do not run these handlers.
  connect(m_orientationType, &QComboBox::activated, this, [this] { OnOrientationType(); });
  connect(m_orientation, &QPushButton::clicked, this, [this] { OnOrientation(); });
  connect(m_axes[0].useBase, &QCheckBox::clicked, this, [this] { OnUseBaseX(); });
  connect(m_axes[1].useBase, &QCheckBox::clicked, this, [this] { OnUseBaseY(); });
  connect(m_axes[2].useBase, &QCheckBox::clicked, this, [this] { OnUseBaseZ(); });
}

bool CDlgCreateGrid::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_orientationType->clear();
  for (const char* type : {"MODFLOW", "ART3D", "Custom"}) m_orientationType->AddString(type);
  // The list index doubles as the orientationType value, here and when it is read back, so the
  // entries must stay in the order of the kOrientation constants.
  m_orientationType->setCurrentIndex(m_params.orientationType);
  // Origins get no range because a grid may start at zero or at a negative coordinate. The cell
  // count has none either; OnOK checks it.
  for (Axis& a : m_axes) {
    a.length->SetDoubleRange(0.0001, DBL_MAX);
    a.bias->SetDoubleRange(0.0001, 10000.0);
    a.base->SetDoubleRange(0.0001, DBL_MAX);
    a.limit->SetDoubleRange(0.0001, DBL_MAX);
  }
  writeControls();
  UpdateControls();
  return true;
}

void CDlgCreateGrid::writeControls() {
  for (int i = 0; i < 3; ++i) {
    const AxisFields f = fieldsOf(m_params, i);
    Axis& a = m_axes[i];
    a.origin->SetDouble(*f.origin, kDecimals);
    a.length->SetDouble(*f.length, kDecimals);
    a.bias->SetDouble(*f.bias, kDecimals);
    a.base->SetDouble(*f.base, kDecimals);
    a.limit->SetDouble(*f.limit, kDecimals);
    a.cells->SetInt(*f.cells);
    a.useBase->setChecked(*f.useBase != 0);
  }
  m_rotation->SetDouble(m_params.rotation, kDecimals);
}

// Copies the values unchecked; validation is left to OnOK. The axis codes and the numbering have
// no controls here and keep what m_params already holds.
void CDlgCreateGrid::readControls() {
  for (int i = 0; i < 3; ++i) {
    const AxisFields f = fieldsOf(m_params, i);
    const Axis& a = m_axes[i];
    *f.origin = a.origin->GetDouble();
    *f.length = a.length->GetDouble();
    *f.bias = a.bias->GetDouble();
    *f.base = a.base->GetDouble();
    *f.limit = a.limit->GetDouble();
    *f.cells = a.cells->GetInt();
    *f.useBase = a.useBase->isChecked() ? 1 : 0;
  }
  m_params.rotation = m_rotation->GetDouble();
  m_params.orientationType = m_orientationType->currentIndex();
  m_params.gridType = m_meshCentred->isChecked() ? kMeshCentred : kCellCentred;
}

// A 2D grid uses just the two axes named by its i and j codes, whose magnitudes are 1 for x, 2 for
// y and 3 for z. With iAxis -2 and jAxis 1, axes 1 and 0 are in use and z is not.
bool CDlgCreateGrid::axisInUse(int axis) const {
  if (!m_params.is2D) return true;
  return std::abs(m_params.iAxis) == axis + 1 || std::abs(m_params.jAxis) == axis + 1;
}

void CDlgCreateGrid::UpdateControls() {
  if (!m_params.is2D && m_params.orientationType == kOrientationModflow) {
    // MODFLOW counts rows against y, columns along x and layers downwards, hence the negative i
    // and k codes. These values are set again on each call, so they replace custom axes as soon as
    // this type is chosen.
    m_params.iAxis = -2, m_params.jAxis = 1, m_params.kAxis = -3;
    m_params.numbering = 0;
    m_params.gridType = kCellCentred;
  } else if (!m_params.is2D && m_params.orientationType == kOrientationArt3d) {
    // Here i, j and k simply follow x, y and z in their increasing directions.
    m_params.iAxis = 1, m_params.jAxis = 2, m_params.kAxis = 3;
    m_params.numbering = 1;
    m_params.gridType = kMeshCentred;
  }
  m_meshCentred->setChecked(m_params.gridType == kMeshCentred);
  m_cellCentred->setChecked(m_params.gridType != kMeshCentred);
  m_orientationType->setEnabled(!m_params.is2D);
  // A 2D grid counts as custom whatever its orientationType, since neither preset above is applied
  // to it. For the presets the grid type and axes are fixed, so their controls are disabled.
  const bool custom = m_params.is2D || m_params.orientationType == kOrientationCustom;
  m_meshCentred->setEnabled(custom);
  m_cellCentred->setEnabled(custom);
  m_orientation->setEnabled(custom);
  EnableXControls(axisInUse(0));
  EnableYControls(axisInUse(1));
  EnableZControls(axisInUse(2));
}

// The origin stays enabled even for an unused axis. On a used axis without refine points, ticking
// the box enables base and limit and disables the cell count, and clearing it does the reverse;
// the bias is available both ways. With refine points only the length remains editable.
void CDlgCreateGrid::enableAxis(int axis, bool on) {
  Axis& a = m_axes[axis];
  a.length->setEnabled(on);
  a.lengthLabel->setEnabled(on);
  const bool sizes = on && !refinedAxis(axis);
  const bool useBase = a.useBase->isChecked();
  for (QWidget* w :
       {static_cast<QWidget*>(a.bias), static_cast<QWidget*>(a.biasLabel), static_cast<QWidget*>(a.useBase)})
    w->setEnabled(sizes);
  for (QWidget* w : {static_cast<QWidget*>(a.base), static_cast<QWidget*>(a.baseLabel), static_cast<QWidget*>(a.limit),
                     static_cast<QWidget*>(a.limitLabel)})
    w->setEnabled(sizes && useBase);
  a.cells->setEnabled(sizes && !useBase);
  a.cellsLabel->setEnabled(sizes && !useBase);
}

// Only x and y have refine counts, so z always gives false.
bool CDlgCreateGrid::refinedAxis(int axis) const {
  return (axis == 0 ? m_params.refineCountX : axis == 1 ? m_params.refineCountY : 0) > 0;
}

void CDlgCreateGrid::EnableXControls(bool on) { enableAxis(0, on); }
void CDlgCreateGrid::EnableYControls(bool on) { enableAxis(1, on); }
void CDlgCreateGrid::EnableZControls(bool on) { enableAxis(2, on); }

void CDlgCreateGrid::OnOrientationType() {
  m_params.orientationType = m_orientationType->currentIndex();
  // Changing to Custom keeps the grid type and axis codes of the previous type as the starting
  // point.
  if (m_params.orientationType != kOrientationCustom)
    m_params.gridType = m_params.orientationType == kOrientationArt3d ? kMeshCentred : kCellCentred;
  UpdateControls();
}

void CDlgCreateGrid::OnUseBaseX() { UpdateControls(); }
void CDlgCreateGrid::OnUseBaseY() { UpdateControls(); }
void CDlgCreateGrid::OnUseBaseZ() { UpdateControls(); }

void CDlgCreateGrid::OnOrientation() {
  int index[3], decrease[3];
  const int codes[3] = {m_params.iAxis, m_params.jAxis, m_params.kAxis};
  // Splits each signed code into the axis index and direction flag that the orientation dialog
  // works with; fdiOrientationToCode joins them again after OK.
  for (int d = 0; d < 3; ++d) fdiCodeToOrientation(codes[d], &index[d], &decrease[d]);
  CDlgGridOrientation dialog(index[0], decrease[0], index[1], decrease[1], index[2], decrease[2], m_params.is2D != 0,
                             this);
  if (dialog.DoModal() != IDC_KIT_OK) return;
  m_params.iAxis = fdiOrientationToCode(dialog.iAxisIndex, dialog.iDecrease);
  m_params.jAxis = fdiOrientationToCode(dialog.jAxisIndex, dialog.jDecrease);
  // The k axis plays no part in a 2D grid, so its code is left alone.
  if (!m_params.is2D) m_params.kAxis = fdiOrientationToCode(dialog.kAxisIndex, dialog.kDecrease);
  // The grid type buttons have no handler of their own, so a click on them is known only to the
  // controls. UpdateControls sets the buttons from m_params and would undo that click if it were
  // not read first.
  readControls();
  UpdateControls();
}

void CDlgCreateGrid::OnOK() {
  readControls();
  gridrec& grid = geGrid(m_params.is2D);
  if (m_params.is2D) grid.SetVisible(true, true);
  grid.gridType = m_params.gridType;
  if (m_params.gridType == kMeshCentred) {
    ge3DGrid().SetVisible(true, true);
    gd3DGridDisp.faces.SetOn(0);
  }
  for (int i = 0; i < 3; ++i) {
    if (!axisInUse(i)) continue;
    const AxisFields f = fieldsOf(m_params, i);
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones. This check stops at the first bad axis, before the later checks are made with an
    // unusable length.
    if (!(*f.length > 0.0)) {
      utMessage(MSG_WARNING, std::string(1, m_axes[i].letter) + "-dimension must be greater than 0.");
      return;
    }
  }
  // From here on failures are collected instead of returning, so one press of OK can report
  // problems on several axes.
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    if (!axisInUse(i)) continue;
    const AxisFields f = fieldsOf(m_params, i);
    // In the map form the refine points size an axis, and an axis without them is evenly divided
    // whatever its base and limit.
    const bool counted = m_params.fromMap ? !refinedAxis(i) : !*f.useBase;
    if (*f.useBase && !m_params.fromMap) {
      // The check stands before "&& ok" so that it still runs, and can report, when an earlier
      // axis has already failed.
      ok = fdiCheckBias(*f.length, *f.bias, *f.base, *f.limit, m_axes[i].letter) && ok;
    } else if (counted && *f.cells < 1) {
      // A count below 1 would spread the length over no cells at all.
      utMessage(MSG_WARNING,
                std::string("The number of cells in the ") + m_axes[i].letter + "-dimension must be at least 1.");
      ok = false;
    }
  }
  // In the map form the refine points must lie inside the grid.
  if (m_params.fromMap) ok = fdiCheckRefinePoints(m_params) && ok;
  // The base class is called only when all checks have passed; otherwise the dialog stays open
  // with the entries as typed.
  if (ok) CDialogZELT::OnOK();
}

// On cancel params is left untouched. On OK the whole record is copied back, including axis codes
// and numbering set by a preset.
bool fdiShowCreateGridDialog(gridcreaterec& params) {
  CDlgCreateGrid dialog(params, QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return false;
  params = dialog.m_params;
  return true;
}
