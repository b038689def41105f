/*
 * Edits a private copy of the IDW options and hands it back only when the dialog is accepted. The
 * constructor builds the controls and connects them by id, OnInitDialog fills them, and
 * DoDataExchange moves values between controls and copy. Clicks on the radio buttons and the check
 * box lead to enableControls, which decides from the state of the widgets and not from the copy.
 */
#include "geom/scatter/interp/ui/DlgIdwopts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "geom/scatter/interp/ui/DlgSubsetdef.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_IDW = 1468, IDC_NODAL_SUBSET_BUTTON = 3, IDC_WEIGHTS_SUBSET_BUTTON = 4, IDC_CONSTANT = 13, IDC_GRADIENT = 14,
  IDC_QUADRATIC = 15, IDC_NODAL_SUBSET = 17, IDC_NODAL_ALL = 18, IDC_WEIGHTS_SUBSET = 20, IDC_WEIGHTS_ALL = 21,
  IDC_WEIGHTS_TRIANGLE = 22, IDC_EXPONENT = 1015, IDC_CLASSIC = 2874, IDC_EXPONENT_LABEL = 3040,
};

}  // namespace

CDlgIdwopts::CDlgIdwopts(const EIdwOptions& options, bool is2D, bool recordWeights, QWidget* parent)
    : CDialogZELT(IDD_IDW, parent), m_options(options), m_is2D(is2D), m_recordWeights(recordWeights) {
  // Qt makes radio buttons exclusive among the children of one parent, so each of the three
  // choices has its own group box as parent.
  auto* nodal = new QGroupBox("Nodal function", this);
  auto* nodalLayout = new QGridLayout(nodal);
  nodalLayout->addWidget(new CRadioButtonZELT("Constant (Shepard's method)", IDC_CONSTANT, nodal), 0, 0);
  nodalLayout->addWidget(new CRadioButtonZELT("Gradient plane", IDC_GRADIENT, nodal), 1, 0);
  nodalLayout->addWidget(new CRadioButtonZELT("Quadratic", IDC_QUADRATIC, nodal), 2, 0);
  nodalLayout->addWidget(new CToggleBoxZELT("Use classic weight function", IDC_CLASSIC, nodal), 0, 1);
  auto* exponentLabel = new QLabel("Weighting exponent", nodal);
  // The label needs an id because enableControls greys it together with its edit field, and items
  // are looked up by id.
  setKitControlId(exponentLabel, IDC_EXPONENT_LABEL);
  nodalLayout->addWidget(exponentLabel, 1, 1);
  nodalLayout->addWidget(new CEditZELTFloat(IDC_EXPONENT, nodal), 1, 2);
  auto* coefficients = new QGroupBox("Computation of nodal function coefficients", this);
  auto* coefficientsLayout = new QHBoxLayout(coefficients);
  coefficientsLayout->addWidget(new CRadioButtonZELT("Use subset of points", IDC_NODAL_SUBSET, coefficients));
  coefficientsLayout->addWidget(new CButtonZELT("Subset ...", IDC_NODAL_SUBSET_BUTTON, coefficients));
  coefficientsLayout->addWidget(new CRadioButtonZELT("Use all points", IDC_NODAL_ALL, coefficients));
  auto* weights = new QGroupBox("Computation of interpolation weights", this);
  auto* weightsLayout = new QGridLayout(weights);
  weightsLayout->addWidget(new CRadioButtonZELT("Use subset of points", IDC_WEIGHTS_SUBSET, weights), 0, 0);
  weightsLayout->addWidget(new CButtonZELT("Subset ...", IDC_WEIGHTS_SUBSET_BUTTON, weights), 0, 1);
  weightsLayout->addWidget(new CRadioButtonZELT("Use all points", IDC_WEIGHTS_ALL, weights), 1, 0);
  weightsLayout->addWidget(
      new CRadioButtonZELT("Use vertices of enclosing triangle (no extrapolation)", IDC_WEIGHTS_TRIANGLE, weights), 2, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(nodal);
  layout->addWidget(coefficients);
  layout->addWidget(weights);
  layout->addLayout(kitHelpOkCancelRow(this));
  // The lookups by id need the controls to exist, so the connections come after all the groups are
  // built.
  for (int id : {IDC_CONSTANT, IDC_GRADIENT, IDC_QUADRATIC, IDC_CLASSIC, IDC_NODAL_SUBSET, IDC_NODAL_ALL,
                 IDC_WEIGHTS_SUBSET, IDC_WEIGHTS_ALL, IDC_WEIGHTS_TRIANGLE})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { enableControls(); });
  // The subset dialogs work directly on m_options, so their result is dropped with the copy if
  // this dialog is cancelled.
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_NODAL_SUBSET_BUTTON)), &QAbstractButton::clicked,
          this, [this] { editSubset(m_options.nodalSubset); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_WEIGHTS_SUBSET_BUTTON)), &QAbstractButton::clicked,
          this, [this] { editSubset(m_options.weightsSubset); });
}

bool CDlgIdwopts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Recording weights allows only the constant function, which is 0. It is set before UpdateData
  // so that the buttons are filled from the forced value.
  if (m_recordWeights) m_options.nodalFunction = 0;
  setWindowTitle(m_is2D ? "2D IDW Interpolation Options" : "3D IDW Interpolation Options");
  UpdateData(false);
  // Has to follow UpdateData, as it reads which buttons are checked.
  enableControls();
  return true;
}

void CDlgIdwopts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_CONSTANT, m_options.nodalFunction);
  // The check box exchange works on a byte, so the bool goes through a local in both directions.
  unsigned char classic = m_options.useConstantExponent;
  dlgDDXCheckByte(dx, IDC_CLASSIC, classic);
  m_options.useConstantExponent = classic != 0;
  dlgDDXDouble(dx, IDC_EXPONENT, m_options.weightExponent, 2);
  dlgDDXRadio(dx, IDC_NODAL_SUBSET, m_options.nodalCoefficients);
  dlgDDXRadio(dx, IDC_WEIGHTS_SUBSET, m_options.interpolationWeights);
}

void CDlgIdwopts::enableControls() {
  // A 3D record may hold the triangle choice of a 2D one; it stands for the subset here.
  const bool weightsSubset =
      dlgIsChecked(this, IDC_WEIGHTS_SUBSET) || (!m_is2D && dlgIsChecked(this, IDC_WEIGHTS_TRIANGLE));
  dlgEnableItem(this, IDC_WEIGHTS_SUBSET_BUTTON, weightsSubset);
  dlgEnableItem(this, IDC_WEIGHTS_TRIANGLE, m_is2D);
  // Checked before IDC_CONSTANT is read below, so the remaining controls follow the forced choice.
  // setChecked does not emit clicked, so this does not call enableControls again.
  if (m_recordWeights) qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_CONSTANT))->setChecked(true);
  for (int id : {IDC_CONSTANT, IDC_GRADIENT, IDC_QUADRATIC}) dlgEnableItem(this, id, !m_recordWeights);
  const bool constant = dlgIsChecked(this, IDC_CONSTANT);
  dlgEnableItem(this, IDC_CLASSIC, constant);
  // The constant function has no coefficients to fit, so the choice of points for them is open
  // just for the other two.
  for (int id : {IDC_NODAL_SUBSET, IDC_NODAL_ALL, IDC_NODAL_SUBSET_BUTTON}) dlgEnableItem(this, id, !constant);
  // The exponent needs both conditions: with the quadratic function chosen it stays grey even if
  // the classic box is still ticked.
  const bool exponent = constant && dlgIsChecked(this, IDC_CLASSIC);
  dlgEnableItem(this, IDC_EXPONENT, exponent);
  dlgEnableItem(this, IDC_EXPONENT_LABEL, exponent);
}

void CDlgIdwopts::editSubset(ESubsetDefinition& subset) { scRunSubsetDefinition(subset, m_is2D, this); }

void scRunIdwOptions(bool is2D, EIdwOptions& options, bool recordWeights, QWidget* parent) {
  CDlgIdwopts dialog(options, is2D, recordWeights, parent);
  // On any other result the caller's options and the modified flags stay as they were. With
  // recordWeights, accepting also hands back nodalFunction 0.
  if (dialog.DoModal() != 1) return;
  setProjectModifiedFlags(0x1, 1);
  options = dialog.GetOptions();
}
