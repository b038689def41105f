/*
 * Lets the user edit the type, lags and direction of one experimental variogram, held by
 * reference, so the variogram has to outlive the dialog. Two paths lead into it: the type list
 * writes through its signal as soon as the choice changes, while the numbers travel through
 * DoDataExchange, out to the edits when the dialog opens and back when it saves.
 * krRunExpVariogramDialog puts a local copy between the dialog and the caller's variogram and
 * decides what is carried over.
 */
#include "geom/scatter/kriging/ui/DlgKrigvaropts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

// The constructor gives these ids to the edits, and DoDataExchange finds the edits by the same
// ids, so a field needs its id in both places.
enum { IDD_KRIGVAROPTS = 1477, IDC_TYPE = 7, IDC_LAG_DISTANCE = 22, IDC_LAGS = 23, IDC_LAG_TOLERANCE = 24,
       IDC_AZIMUTH = 134, IDC_AZIMUTH_TOLERANCE = 36, IDC_AZIMUTH_BANDWIDTH = 37, IDC_DIP = 38,
       IDC_DIP_TOLERANCE = 39, IDC_DIP_BANDWIDTH = 40 };

}  // namespace

CDlgKrigvaropts::CDlgKrigvaropts(EExpVariogram& variogram, bool is2D, QWidget* parent)
    : CDialogZELT(IDD_KRIGVAROPTS, parent), m_variogram(variogram), m_is2D(is2D) {
  setWindowTitle("Experimental Variogram");
  auto* type = new QGroupBox("Variogram type", this);
  auto* typeLayout = new QVBoxLayout(type);
  m_types = new CComboBoxZELT(IDC_TYPE, type);
  for (const std::string& name : krVariogramTypeNames()) m_types->AddString(QString::fromStdString(name));
  typeLayout->addWidget(m_types);
  auto* lags = new QGroupBox("Lag data", this);
  auto* lagsForm = new QFormLayout(lags);
  lagsForm->addRow("Number of lags:", new CEditZELTInt(IDC_LAGS, lags));
  lagsForm->addRow("Unit lag separation distance:", new CEditZELTFloat(IDC_LAG_DISTANCE, lags));
  lagsForm->addRow("Lag tolerance:", new CEditZELTFloat(IDC_LAG_TOLERANCE, lags));
  auto* direction = new QGroupBox("Direction data", this);
  auto* directionForm = new QFormLayout(direction);
  directionForm->addRow("Azimuth angle:", new CEditZELTFloat(IDC_AZIMUTH, direction));
  directionForm->addRow("Half window azimuth tolerance:", new CEditZELTFloat(IDC_AZIMUTH_TOLERANCE, direction));
  directionForm->addRow("Azimuth bandwidth:", new CEditZELTFloat(IDC_AZIMUTH_BANDWIDTH, direction));
  directionForm->addRow("Dip angle:", new CEditZELTFloat(IDC_DIP, direction));
  directionForm->addRow("Half window dip tolerance:", new CEditZELTFloat(IDC_DIP_TOLERANCE, direction));
  directionForm->addRow("Dip bandwidth:", new CEditZELTFloat(IDC_DIP_BANDWIDTH, direction));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(type);
  layout->addWidget(lags);
  layout->addWidget(direction);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Connected after the list is filled: a QComboBox selects its first item when it stops being
  // empty, and that signal would overwrite the stored type with 0. The index is -1 when nothing is
  // selected, and then the former type stays.
  connect(m_types, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (index >= 0) m_variogram.variogramType = index;
  });
}

bool CDlgKrigvaropts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The type has no entry in DoDataExchange, so it is shown here by hand; UpdateData then fills
  // the numbers.
  m_types->setCurrentIndex(m_variogram.variogramType);
  UpdateData(false);
  // The dip fields are greyed in 2D but still filled and exchanged, so their stored values remain
  // part of the record.
  if (m_is2D)
    for (int id : {IDC_DIP, IDC_DIP_TOLERANCE, IDC_DIP_BANDWIDTH}) dlgEnableItem(this, id, false);
  return true;
}

void CDlgKrigvaropts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  EExpVariogram& v = m_variogram;
  dlgDDXInt(dx, IDC_LAGS, v.numLags);
  dlgDDXDouble(dx, IDC_LAG_DISTANCE, v.lagDistance, -1);
  dlgDDXDouble(dx, IDC_LAG_TOLERANCE, v.lagTolerance, -1);
  dlgDDXDouble(dx, IDC_AZIMUTH, v.azimuth, -1);
  dlgDDXDouble(dx, IDC_AZIMUTH_TOLERANCE, v.azimuthTolerance, -1);
  dlgDDXDouble(dx, IDC_AZIMUTH_BANDWIDTH, v.azimuthBandwidth, -1);
  dlgDDXDouble(dx, IDC_DIP, v.dip, -1);
  dlgDDXDouble(dx, IDC_DIP_TOLERANCE, v.dipTolerance, -1);
  dlgDDXDouble(dx, IDC_DIP_BANDWIDTH, v.dipBandwidth, -1);
}

bool krRunExpVariogramDialog(EExpVariogram& variogram, bool is2D, int nameIndex, QWidget* parent) {
  const std::string placeholder = "variogram";
  variogram.name = placeholder;
  // The edits reach the variogram only on OK, so Cancel needs no copy; the type list stores at once.
  EExpVariogram edited = variogram;
  CDlgKrigvaropts dialog(edited, is2D, parent);
  const bool ok = dialog.DoModal() == 1;
  // Carried over before the result is looked at, which is what lets the type survive Cancel.
  variogram.variogramType = edited.variogramType;
  if (!ok) return false;
  variogram = edited;
  setProjectModifiedFlags(0x1, 1);
  // Named last, since the name is built from the type finally chosen.
  if (variogram.name == placeholder) variogram.name = krExpVariogramName(nameIndex, variogram.variogramType);
  return true;
}
