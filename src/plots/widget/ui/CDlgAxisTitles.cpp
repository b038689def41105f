/*
 * Lets the user edit two axis titles in a modal form. The caller sets xTitle and yTitle before
 * running it and reads them back afterwards; DoDataExchange carries them between members and
 * edits.
 */
#include "plots/widget/ui/CDlgAxisTitles.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/LabelledField.h"

namespace {
enum { IDD_AXIS_TITLES = 4202, IDC_X_TITLE = 91, IDC_Y_TITLE = 92 };
}

CDlgAxisTitles::CDlgAxisTitles(QWidget* parent) : CDialogZELT(IDD_AXIS_TITLES, parent) {
  setWindowTitle("Axis Titles");
  auto* group = new QGroupBox("Axis Titles", this);
  auto* fields = new QVBoxLayout(group);
  fields->addWidget(kitLabelledField(group, "X Axis:", new CEditZELT(IDC_X_TITLE, group)));
  fields->addWidget(kitLabelledField(group, "Y Axis:", new CEditZELT(IDC_Y_TITLE, group)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgAxisTitles::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The ids here must match the edits built with them in the constructor, or a text would not
  // reach its field.
  dlgDDXText(dx, IDC_X_TITLE, xTitle);
  dlgDDXText(dx, IDC_Y_TITLE, yTitle);
}
