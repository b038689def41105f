/*
 * Shows two groups of three title lines and hands the edited texts to the title setters after OK.
 * The edits are found by consecutive control ids, so the constructor, OnInitDialog and OnOK must
 * agree on the same numbering. The texts move in those two methods rather than through
 * DoDataExchange.
 */
#include "models/femwater/ui/CDlgFWTitles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterTitles.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

void addGroup(QVBoxLayout* layout, QWidget* dialog, const char* title, int firstId) {
  auto* box = new QGroupBox(title, dialog);
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < 3; ++i) {
    auto* edit = new QLineEdit(box);
    // Ids run up from firstId: 11 to 13 for the geometry and 14 to 16 for the model. A fourth
    // geometry line would take 14 and collide with the first model line.
    setKitControlId(edit, firstId + i);
    grid->addWidget(new QLabel(QString("T%1").arg(i + 1), box), i, 0);
    grid->addWidget(edit, i, 1);
  }
  layout->addWidget(box);
}

// Gives null when the control is missing or is not a line edit, so callers test the result.
QLineEdit* edit(QWidget* dialog, int id) { return qobject_cast<QLineEdit*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlgFWTitles::CDlgFWTitles(const std::array<std::string, 3>& geometry, const std::array<std::string, 3>& model,
                           QWidget* parent)
    : CDialogZELT(IDD, parent), geometryTitles(geometry), modelTitles(model) {
  setWindowTitle("FEMWATER Geometry and Model Title Cards");
  setMinimumWidth(420);
  auto* layout = new QVBoxLayout(this);
  addGroup(layout, this, "Geometry", IDC_GEOMETRY_T1);
  addGroup(layout, this, "Model", IDC_MODEL_T1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgFWTitles::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  for (int i = 0; i < 3; ++i) {
    if (QLineEdit* e = edit(this, IDC_GEOMETRY_T1 + i)) e->setText(QString::fromStdString(geometryTitles[i]));
    if (QLineEdit* e = edit(this, IDC_MODEL_T1 + i)) e->setText(QString::fromStdString(modelTitles[i]));
  }
  return result;
}

void CDlgFWTitles::OnOK() {
  // The texts are taken before the base class finishes the dialog, so they are in the members when
  // DoModal returns.
  for (int i = 0; i < 3; ++i) {
    if (QLineEdit* e = edit(this, IDC_GEOMETRY_T1 + i)) geometryTitles[i] = e->text().toStdString();
    if (QLineEdit* e = edit(this, IDC_MODEL_T1 + i)) modelTitles[i] = e->text().toStdString();
  }
  CDialogZELT::OnOK();
}

bool fwEditTitles() {
  const femwaterrec& r = fwRecord();
  CDlgFWTitles dialog(r.geometryTitles, r.modelTitles);
  if (dialog.DoModal() != 1) return false;
  const auto& g = dialog.geometryTitles;
  const auto& m = dialog.modelTitles;
  fwSetGeometryTitles(g[0], g[1], g[2]);
  fwSetModelTitles(m[0], m[1], m[2]);
  return true;
}
