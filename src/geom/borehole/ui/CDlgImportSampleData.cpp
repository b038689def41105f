/*
 * Shows a sounding's name, coordinates and depth unit for editing and reports whether the user
 * accepted them. bhShowImportSampleDataDialog gives the dialog a copy of the location,
 * DoDataExchange moves values between that copy and the controls, and only OK passes the copy on
 * to the caller.
 */
#include "geom/borehole/ui/CDlgImportSampleData.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_IMPORT_SAMPLE_DATA = 1186,
  IDC_NAME = 125,
  IDC_X = 127,
  IDC_Y = 131,
  IDC_Z = 16,
  IDC_DEPTH_IN = 2662,
  IDC_METERS = 41,
  IDC_FEET = 42,
};

}  // namespace

// Keeps a reference to the location, not a copy, so the object passed in must outlive the dialog.
CDlgImportSampleData::CDlgImportSampleData(SampleImportLocation& location, bool depthUnitLocked, QWidget* parent)
    : CDialogZELT(IDD_IMPORT_SAMPLE_DATA, parent), m_location(location), m_depthUnitLocked(depthUnitLocked) {
  setWindowTitle("Import Sample Data");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kitLabelledField(this, "Name:", new CEditZELT(IDC_NAME, this)));
  auto* place = new QGroupBox("Location", this);
  auto* grid = new QGridLayout(place);
  grid->addWidget(kitLabelledField(place, "X:", new CEditZELTFloat(IDC_X, place)), 0, 0);
  grid->addWidget(kitLabelledField(place, "Y:", new CEditZELTFloat(IDC_Y, place)), 1, 0);
  grid->addWidget(kitLabelledField(place, "Z:", new CEditZELTFloat(IDC_Z, place)), 2, 0);
  layout->addWidget(place);
  auto* unit = new QHBoxLayout;
  auto* depthIn = new CStaticZELT(IDC_DEPTH_IN, this);
  depthIn->setText("Depth in:");
  unit->addWidget(depthIn);
  unit->addWidget(new CRadioButtonZELT("Meters", IDC_METERS, this));
  unit->addWidget(new CRadioButtonZELT("Feet", IDC_FEET, this));
  layout->addLayout(unit);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgImportSampleData::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Locking disables the label and both radio buttons but keeps them visible, so the user still
  // sees which unit applies.
  if (m_depthUnitLocked)
    for (int id : {IDC_DEPTH_IN, IDC_METERS, IDC_FEET}) dlgEnableItem(this, id, false);
  return true;
}

// Used in both directions, with dx deciding which. The unit is exchanged through the id of the
// first radio button, Meters, and covers Feet as well.
void CDlgImportSampleData::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_NAME, m_location.name);
  dlgDDXDouble(dx, IDC_X, m_location.x, -1);
  dlgDDXDouble(dx, IDC_Y, m_location.y, -1);
  dlgDDXDouble(dx, IDC_Z, m_location.z, -1);
  dlgDDXRadio(dx, IDC_METERS, m_location.depthUnit);
}

bool bhShowImportSampleDataDialog(SampleImportLocation& location, bool depthUnitLocked) {
  // The dialog writes straight through its reference, so it works on a copy. If X is changed from
  // 10 to 25 and the dialog is cancelled, the caller still has 10.
  SampleImportLocation edited = location;
  CDlgImportSampleData dialog(edited, depthUnitLocked, QApplication::activeWindow());
  // DoModal returns 1 for OK; any other result counts as a cancel.
  if (dialog.DoModal() != 1) return false;
  location = edited;
  return true;
}
