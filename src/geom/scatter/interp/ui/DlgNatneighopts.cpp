/*
 * Runs a modal dialog on a private copy of the natural neighbour options and hands the copy back
 * only when the dialog ends with 1. The constructor builds the controls, OnInitDialog loads them
 * from the copy, and DoDataExchange moves the values in either direction. enableControls derives
 * what is greyed out from the radios, so it has to run after they are set and again on each radio
 * click. With recorded weights the nodal function is held at constant throughout.
 */
#include "geom/scatter/interp/ui/DlgNatneighopts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>

#include "core/project/ProjectState.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Exchange and enabling code finds the controls by these numbers. The three source radios stay
// consecutive (55 to 57) because a single dlgDDXRadio call on the first one handles the whole
// group.
enum {
  IDD_NATNEIGH = 1473, IDC_PERCENT = 8, IDC_EXTRAPOLATE = 10, IDC_QUADRATIC = 15, IDC_CONSTANT = 50,
  IDC_GRADIENT = 51, IDC_FROM_NEIGHBORS = 55, IDC_FROM_CLOSEST = 56, IDC_FROM_ALL = 57, IDC_CLOSEST_COUNT = 58,
  IDC_CLOSEST_LABEL = 59,
};

// The nodal function radios are not numbered in a row, so they are exchanged by hand.
constexpr int kNodalFunctionIds[] = {IDC_CONSTANT, IDC_GRADIENT, IDC_QUADRATIC};

}  // namespace

CDlgNatneighopts::CDlgNatneighopts(const ENatNeighOptions& options, bool recordWeights, QWidget* parent)
    : CDialogZELT(IDD_NATNEIGH, parent), m_options(options), m_recordWeights(recordWeights) {
  setWindowTitle("Natural Neighbor Options");
  auto* nodal = new QGroupBox("Nodal function", this);
  auto* nodalLayout = new QVBoxLayout(nodal);
  nodalLayout->addWidget(new CRadioButtonZELT("Constant", IDC_CONSTANT, nodal));
  nodalLayout->addWidget(new CRadioButtonZELT("Gradient", IDC_GRADIENT, nodal));
  nodalLayout->addWidget(new CRadioButtonZELT("Quadratic", IDC_QUADRATIC, nodal));
  auto* from = new QGroupBox("Nodal functions computed from:", this);
  auto* fromLayout = new QVBoxLayout(from);
  fromLayout->addWidget(new CRadioButtonZELT("Natural neighbors", IDC_FROM_NEIGHBORS, from));
  auto* closestRow = new QHBoxLayout;
  auto* closestLabel = new QLabel("scatter points", from);
  setKitControlId(closestLabel, IDC_CLOSEST_LABEL);
  closestRow->addWidget(new CRadioButtonZELT("Closest", IDC_FROM_CLOSEST, from));
  closestRow->addWidget(new CEditZELTInt(IDC_CLOSEST_COUNT, from));
  closestRow->addWidget(closestLabel);
  fromLayout->addLayout(closestRow);
  fromLayout->addWidget(new CRadioButtonZELT("All scatter points", IDC_FROM_ALL, from));
  auto* bounding = new QGroupBox("Bounding psuedo-points", this);
  auto* boundingLayout = new QFormLayout(bounding);
  boundingLayout->addRow("% beyond convex hull:", new CEditZELTFloat(IDC_PERCENT, bounding));
  boundingLayout->addRow(new CToggleBoxZELT("Extrapolate beyond convex hull", IDC_EXTRAPOLATE, bounding));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(nodal);
  layout->addWidget(from);
  layout->addWidget(bounding);
  layout->addLayout(kitHelpOkCancelRow(this));
  // The radios are looked up by id, so this loop has to come after all of them have been created.
  for (int id : {IDC_CONSTANT, IDC_GRADIENT, IDC_QUADRATIC, IDC_FROM_NEIGHBORS, IDC_FROM_CLOSEST, IDC_FROM_ALL})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { enableControls(); });
}

bool CDlgNatneighopts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  static_cast<CEditZELTInt*>(kitDialogItem(this, IDC_CLOSEST_COUNT))->SetIntRange(1, INT_MAX);
  // Forced in the copy before the controls are loaded, so Constant comes up checked whatever
  // function the caller's options held.
  if (m_recordWeights) m_options.nodalFunction = 0;
  UpdateData(false);
  enableControls();
  return true;
}

void CDlgNatneighopts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The stored value is the position in kNodalFunctionIds, not the id: with Quadratic (id 15)
  // checked, saving stores 2. If none of the three is checked on saving, the old value stays.
  for (int i = 0; i < 3; ++i) {
    auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(this, kNodalFunctionIds[i]));
    if (!dx.m_bSaveAndValidate)
      radio->setChecked(m_options.nodalFunction == i);
    else if (radio->isChecked())
      m_options.nodalFunction = i;
  }
  dlgDDXRadio(dx, IDC_FROM_NEIGHBORS, m_options.computedFrom);
  dlgDDXInt(dx, IDC_CLOSEST_COUNT, m_options.closestCount);
  dlgDDXDouble(dx, IDC_PERCENT, m_options.boundingPercent, 2);
  // The flag travels through a byte for the exchange, and any nonzero byte is stored as true.
  unsigned char extrapolate = m_options.extrapolate;
  dlgDDXCheckByte(dx, IDC_EXTRAPOLATE, extrapolate);
  m_options.extrapolate = extrapolate != 0;
}

void CDlgNatneighopts::enableControls() {
  // Checking Constant here also makes fitted false below, so recorded weights grey out the choice
  // of source points along with the nodal functions.
  if (m_recordWeights) qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_CONSTANT))->setChecked(true);
  for (int id : kNodalFunctionIds) dlgEnableItem(this, id, !m_recordWeights);
  // A constant nodal function is not fitted to neighbouring points, so the choice of points
  // matters only for the other two.
  const bool fitted = !dlgIsChecked(this, IDC_CONSTANT);
  for (int id : {IDC_FROM_NEIGHBORS, IDC_FROM_CLOSEST, IDC_FROM_ALL, IDC_CLOSEST_LABEL}) dlgEnableItem(this, id, fitted);
  dlgEnableItem(this, IDC_CLOSEST_COUNT, dlgIsChecked(this, IDC_FROM_CLOSEST));
}

// Any result but 1 leaves both the caller's options and the project flags alone. A result of 1
// marks the project even if no value was changed.
void scRunNatNeighOptions(ENatNeighOptions& options, bool recordWeights, QWidget* parent) {
  CDlgNatneighopts dialog(options, recordWeights, parent);
  if (dialog.DoModal() != 1) return;
  setProjectModifiedFlags(0x1, 1);
  options = dialog.GetOptions();
}
