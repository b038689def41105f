/*
 * Edits the point counts, cutoffs and search type on a private copy of the kriging options. The
 * controls exchange values with that copy, and a saving exchange puts the whole copy back into the
 * shared options. The octant limit field is enabled to match the radio buttons, at the start and
 * after each click on them.
 */
#include "geom/scatter/kriging/ui/DlgKrigsearch.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_KRIGSEARCH = 1479, IDC_MIN_POINTS = 11, IDC_MAX_POINTS = 12, IDC_PER_OCTANT = 14, IDC_MIN_CUTOFF = 15,
       IDC_MAX_CUTOFF = 16, IDC_NORMAL = 18, IDC_OCTANT = 19 };

}  // namespace

// The copy is taken here, once, and covers the whole options record, with the method and drift
// terms that this dialog does not show.
CDlgKrigsearch::CDlgKrigsearch(QWidget* parent)
    : CDialogZELT(IDD_KRIGSEARCH, parent), m_options(krGetKrigingOptions()) {
  setWindowTitle("Search Options");
  auto* points = new QGroupBox("Number of points to use for Kriging:", this);
  auto* pointsForm = new QFormLayout(points);
  pointsForm->addRow("Minimum:", new CEditZELTInt(IDC_MIN_POINTS, points));
  pointsForm->addRow("Maximum:", new CEditZELTInt(IDC_MAX_POINTS, points));
  auto* cutoffs = new QGroupBox("Input data cut off values:", this);
  auto* cutoffsForm = new QFormLayout(cutoffs);
  cutoffsForm->addRow("Minimum:", new CEditZELTFloat(IDC_MIN_CUTOFF, cutoffs));
  cutoffsForm->addRow("Maximum:", new CEditZELTFloat(IDC_MAX_CUTOFF, cutoffs));
  auto* type = new QGroupBox("Search type:", this);
  auto* typeForm = new QFormLayout(type);
  typeForm->addRow(new CRadioButtonZELT("Normal", IDC_NORMAL, type));
  typeForm->addRow(new CRadioButtonZELT("Octant", IDC_OCTANT, type));
  typeForm->addRow("Maximum per octant:", new CEditZELTInt(IDC_PER_OCTANT, type));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(points);
  layout->addWidget(cutoffs);
  layout->addWidget(type);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Both buttons are connected, since a click on either one changes whether "Octant" is checked.
  for (int id : {IDC_NORMAL, IDC_OCTANT})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { enableOctantLimit(); });
}

bool CDlgKrigsearch::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The radio buttons must be filled before enableOctantLimit(), which reads their state and not
  // m_options.
  UpdateData(false);
  enableOctantLimit();
  return true;
}

void CDlgKrigsearch::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_MIN_POINTS, m_options.minPoints);
  dlgDDXInt(dx, IDC_MAX_POINTS, m_options.maxPoints);
  dlgDDXDouble(dx, IDC_MIN_CUTOFF, m_options.minCutoff, -1);
  dlgDDXDouble(dx, IDC_MAX_CUTOFF, m_options.maxCutoff, -1);
  dlgDDXRadio(dx, IDC_NORMAL, m_options.searchType);
  dlgDDXInt(dx, IDC_PER_OCTANT, m_options.maxPerOctant);
  // Replaces every option at once, so method and drift return to what they were when the dialog
  // was constructed. When the exchange merely fills the controls, the shared options stay
  // untouched.
  if (dx.m_bSaveAndValidate) krGetKrigingOptions() = m_options;
}

// The limit keeps its value with "Normal": the search applies it whenever it is positive.
void CDlgKrigsearch::enableOctantLimit() { dlgEnableItem(this, IDC_PER_OCTANT, dlgIsChecked(this, IDC_OCTANT)); }

// Any result other than 1 drops the copy together with the dialog and leaves the project's
// modified flag alone.
void krRunSearchDialog(QWidget* parent) {
  CDlgKrigsearch dialog(parent);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(0x1, 1);
}
