/*
 * Edits the six search ellipsoid numbers of a kriging record. The constructor copies them into an
 * array, the exchange moves them between array and fields by index, and the function that runs the
 * dialog writes them back after OK. The dialog itself never changes the record.
 */
#include "geom/scatter/kriging/ui/DlgKrigsearchellip.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { IDD_KRIGSEARCHELLIP = 1476 };
// The ids stand in the order of m_values: index 2 is control 35, the dip. The constructor's
// initialiser, the labels and the write-back below rely on the same order, so a change to one
// needs a change to all.
constexpr int kIds[6] = {13, 134, 35, 36, 9, 10};

}  // namespace

CDlgKrigsearchellip::CDlgKrigsearchellip(const EKrigingData& data, QWidget* parent)
    : CDialogZELT(IDD_KRIGSEARCHELLIP, parent),
      m_values{data.searchRadius, data.searchAzimuth, data.searchDip, data.searchPlunge, data.searchAnis1,
               data.searchAnis2} {
  setWindowTitle("Search Ellipsoid");
  auto* radius = new QFormLayout;
  radius->addRow("Maximum search radius:", new CEditZELTFloat(kIds[0], this));
  auto* angles = new QGroupBox("Search angles", this);
  auto* anglesForm = new QFormLayout(angles);
  anglesForm->addRow("Azimuth:", new CEditZELTFloat(kIds[1], angles));
  anglesForm->addRow("Dip:", new CEditZELTFloat(kIds[2], angles));
  anglesForm->addRow("Plunge:", new CEditZELTFloat(kIds[3], angles));
  auto* factors = new QGroupBox("Anisotropy factors", this);
  auto* factorsForm = new QFormLayout(factors);
  factorsForm->addRow("Anisotropy1:", new CEditZELTFloat(kIds[4], factors));
  factorsForm->addRow("Anisotropy2:", new CEditZELTFloat(kIds[5], factors));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(radius);
  layout->addWidget(angles);
  layout->addWidget(factors);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgKrigsearchellip::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  UpdateData(false);
  return true;
}

// Serves both directions, filling the fields and reading them, and touches m_values alone, so a
// cancelled dialog has nothing to undo.
void CDlgKrigsearchellip::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (int i = 0; i < 6; ++i) dlgDDXDouble(dx, kIds[i], m_values[i], -1);
}

void krRunSearchEllipsoidDialog(EKrigingData* data, QWidget* parent) {
  if (!data) return;
  CDlgKrigsearchellip dialog(*data, parent);
  if (dialog.DoModal() != 1) return;
  // Points into the dialog, which lives until the function returns, so the values can still be
  // read after DoModal.
  const double* v = dialog.m_values;
  data->searchRadius = v[0], data->searchAzimuth = v[1], data->searchDip = v[2], data->searchPlunge = v[3];
  data->searchAnis1 = v[4], data->searchAnis2 = v[5];
  setProjectModifiedFlags(0x1, 1);
}
