/*
 * Builds and runs the modal dialog for the interactive selection settings. The constructor lays
 * out the controls and makes sure the selection environment exists, OnInitDialog copies the
 * current options into the controls, and OnOK gathers them into a new set of options and applies
 * it. The controls hold the pending choice, so this code leaves the options alone until OK. The
 * order of the radio buttons ties the dialog to the relation constants in both directions.
 */
#include "gis/map/ui/CDlgArcGISSelectionEnv.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gis/map/Selection.h"
#include "gis/map/SelectionEnvironment.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTInt.h"

namespace {
enum {
  IDD_SELECTION_OPTIONS = 157,
  IDC_PARTIALLY_WITHIN = 1443,
  IDC_COMPLETELY_WITHIN = 1444,
  IDC_BOX_WITHIN = 1445,
  IDC_TOLERANCE = 1446,
  IDC_SELECTION_COLOUR = 1447,
};
// Upper limit of the tolerance field, in pixels; the lower limit is 0.
constexpr int kMaxTolerance = 20;
}  // namespace

CDlgArcGISSelectionEnv::CDlgArcGISSelectionEnv(QWidget* parent)
    : CDialogZELT(IDD_SELECTION_OPTIONS, parent),
      m_radios{
          new CRadioButtonZELT("Select features partially or completely within the box", IDC_PARTIALLY_WITHIN, this),
          new CRadioButtonZELT("Select features completely within the box", IDC_COMPLETELY_WITHIN, this),
          new CRadioButtonZELT("Select features that the box is completely within", IDC_BOX_WITHIN, this)},
      m_tolerance(new CEditZELTInt(IDC_TOLERANCE, this)),
      m_colour(new CColorButton(IDC_SELECTION_COLOUR, this)) {
  setWindowTitle("Selection Options");
  auto* interactive = new QGroupBox("Interactive selection", this);
  auto* radios = new QVBoxLayout(interactive);
  // The buttons are created with the dialog as parent, and the group box's layout makes them
  // children of the box. Their order here is the index order that OnInitDialog and OnOK depend on.
  for (CRadioButtonZELT* radio : m_radios) radios->addWidget(radio);
  auto* tolerance = new QHBoxLayout;
  tolerance->addWidget(new QLabel("Selection tolerance:", interactive));
  tolerance->addWidget(m_tolerance);
  tolerance->addWidget(new QLabel("pixels", interactive));
  radios->addLayout(tolerance);
  auto* colour = new QGroupBox("Selection Color", this);
  (new QHBoxLayout(colour))->addWidget(m_colour);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(interactive);
  layout->addWidget(colour);
  layout->addLayout(kitOkCancelRow(this));
  // The constructor sets the environment up when it has not been, as its options are read from it.
  if (!aoSelectionEnvironment().created || !aoSelectionEnvironment().second) aoInitSelectionEnvironment();
}

bool CDlgArcGISSelectionEnv::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const aoSelectionOptionValues options = aoReadSelectionOptions();
  // Index of the button for the stored relation: intersects 0, contains 1, any other value 2. OnOK
  // holds the reverse mapping, so a change to one needs the same change in the other.
  const int checked = options.relation == kRelationIntersects ? 0 : options.relation == kRelationContains ? 1 : 2;
  m_radios[checked]->setChecked(true);
  m_tolerance->SetIntRange(0, kMaxTolerance);
  m_tolerance->SetInt(options.tolerance);
  m_colour->SetColor(options.colour);
  return true;
}

void CDlgArcGISSelectionEnv::OnOK() {
  // The controls are still readable after the base call, because the dialog object outlives its
  // closing.
  CDialogZELT::OnOK();
  aoSelectionOptionValues options;
  // The last branch is also taken when no button is checked, so a relation is set in every case.
  options.relation = m_radios[0]->isChecked()   ? kRelationIntersects
                     : m_radios[1]->isChecked() ? kRelationContains
                                                : kRelationWithin;
  options.tolerance = m_tolerance->GetInt();
  options.colour = m_colour->ShownColor();
  aoApplySelectionOptions(options);
}

// The result of DoModal is not needed, since OnOK has already applied the options. The temporary
// dialog lives until the statement ends.
void giRunSelectionOptions() { CDlgArcGISSelectionEnv().DoModal(); }
