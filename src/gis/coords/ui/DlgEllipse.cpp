/*
 * Edits an ellipsoid as a major radius plus one defining value picked by radio button. The
 * constructor copies the project radii, and each finished edit runs ReadEdit, Recompute and
 * ShowValues in that order, so the four fields keep describing the same ellipsoid. The project
 * coordinate system is written only in OnOK.
 */
#include "gis/coords/ui/DlgEllipse.h"

#include <QFormLayout>
#include <QVBoxLayout>
#include <cmath>

#include "gis/coords/CoordState.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

// The three radio ids must stay consecutive and in mode order, because OnInitDialog finds the
// button to check as IDC_BY_MINOR + mode.
enum { IDC_BY_MINOR = 11, IDC_BY_FLATTENING = 12, IDC_BY_ECCENTRICITY = 13, IDC_MAJOR = 20, IDC_MINOR = 21,
       IDC_FLATTENING = 22, IDC_ECCENTRICITY = 23 };
constexpr int kDecimals = 9;

}  // namespace

CDlgEllipse::CDlgEllipse(QWidget* parent)
    : CDialogZELT(374, parent), a(csProjectCoordSys.majorR), b(csProjectCoordSys.minorR) {
  setWindowTitle("User Defined Ellipsoid");
  auto* form = new QFormLayout;
  form->addRow("Major R (m):", new CEditZELTFloat(IDC_MAJOR, this));
  const struct {
    const char* text;
    int radio, edit;
  } rows[] = {{"Minor R (m):", IDC_BY_MINOR, IDC_MINOR},
              {"Flattening (1/f):", IDC_BY_FLATTENING, IDC_FLATTENING},
              {"Eccentricity squared (e^2):", IDC_BY_ECCENTRICITY, IDC_ECCENTRICITY}};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new CRadioButtonZELT(rows[i].text, rows[i].radio, this);
    form->addRow(radio, new CEditZELTFloat(rows[i].edit, this));
    // The row index is captured by value and becomes the mode. Nothing is recomputed here: the
    // values already agree, and only the choice of which one is editable changes.
    connect(radio, &QRadioButton::clicked, this, [this, i] {
      mode = i;
      EnableForMode();
    });
  }
  for (int id : {IDC_MAJOR, IDC_MINOR, IDC_FLATTENING, IDC_ECCENTRICITY})
    connect(static_cast<CEditZELTFloat*>(kitDialogItem(this, id)), &QLineEdit::editingFinished, this,
            [this, id] { ReadEdit(id); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
}

// The minor radius comes first because the other two are derived from a and b. In mode 1, a =
// 6378137 and 1/f = 298.257223563 give b of about 6356752.3142 and then e^2 of about 0.00669438.
void CDlgEllipse::Recompute() {
  if (mode == 1)
    b = (1.0 - 1.0 / inverseFlattening) * a;
  else if (mode == 2)
    b = std::sqrt(1.0 - eccentricitySquared) * a;
  // The defining value is left as entered, so it does not pick up rounding from a trip through b.
  if (mode != 1) inverseFlattening = 1.0 / ((a - b) / a);
  if (mode != 2) eccentricitySquared = 1.0 - b * b / (a * a);
}

bool CDlgEllipse::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  Recompute();
  ShowValues();
  static_cast<QRadioButton*>(kitDialogItem(this, IDC_BY_MINOR + mode))->setChecked(true);
  EnableForMode();
  return true;
}

void CDlgEllipse::ShowValues() {
  dlgSetItemDouble(this, IDC_MAJOR, a, kDecimals);
  dlgSetItemDouble(this, IDC_MINOR, b, kDecimals);
  dlgSetItemDouble(this, IDC_FLATTENING, inverseFlattening, kDecimals);
  dlgSetItemDouble(this, IDC_ECCENTRICITY, eccentricitySquared, kDecimals);
}

void CDlgEllipse::EnableForMode() {
  dlgEnableItem(this, IDC_MINOR, mode == 0);
  dlgEnableItem(this, IDC_FLATTENING, mode == 1);
  dlgEnableItem(this, IDC_ECCENTRICITY, mode == 2);
}

// Changing the major radius keeps the value the mode defines: in mode 0 b stays and the flattening
// moves, in modes 1 and 2 b is scaled with a.
void CDlgEllipse::ReadEdit(int id) {
  const double value = static_cast<CEditZELTFloat*>(kitDialogItem(this, id))->GetDouble();
  switch (id) {
    case IDC_MAJOR: a = value; break;
    case IDC_MINOR: b = value; break;
    case IDC_FLATTENING: inverseFlattening = value; break;
    default: eccentricitySquared = value; break;
  }
  Recompute();
  ShowValues();
}

void CDlgEllipse::OnOK() {
  csProjectCoordSys.majorR = a;
  csProjectCoordSys.minorR = b;
  CDialogZELT::OnOK();
}
