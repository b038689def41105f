/*
 * Lays out and runs the GCG solver dialog on a copy of the solver record. mtGCGDialog makes sure
 * the simulation has a record, hands over the copy and, when DoModal returns 1, writes the edited
 * fields back and flags the transport model as modified. Inside the dialog the numbers travel
 * through DoDataExchange, while the preconditioner and the tensor choice are loaded in
 * OnInitDialog and read in OnOK.
 */
#include "models/mt3d/ui/CDlgGCGPackage.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/mt3d/TransportSimulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_GCG = 1345, IDC_OUTER = 4, IDC_OUTER_SPIN = 2861, IDC_INNER = 8, IDC_INNER_SPIN = 2862, IDC_PRECONDITIONER = 12,
  IDC_LUMP = 18, IDC_FULL_TENSOR = 19, IDC_RELAXATION = 21, IDC_CRITERION = 23, IDC_PRINT = 25, IDC_PRINT_SPIN = 2863,
};
// The position in this list is the code kept in record.preconditioner, so reordering the names
// changes what stored records mean. updateEnabling compares with the text "SSOR", which has to
// match the entry here.
constexpr const char* kPreconditioners[] = {"Jacobi", "SSOR", "Modified Incomplete Choleski"};

}  // namespace

CDlgGCGPackage::CDlgGCGPackage(const gcgrec& rec, bool outerLocked, QWidget* parent)
    : CDialogZELT(IDD_GCG, parent), record(rec), m_outerLocked(outerLocked) {
  setWindowTitle("GCG Solver");
  auto* grid = new QGridLayout;
  int row = 0;
  for (auto [id, spin, label] : {std::tuple{IDC_OUTER, IDC_OUTER_SPIN, "Max # of outer iterations:"},
                                 {IDC_INNER, IDC_INNER_SPIN, "Max # of inner iterations:"}}) {
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(new CEditZELTInt(id, this), row, 1);
    grid->addWidget(new CSpinButtonCtrlZELT(spin, this), row++, 2);
  }
  auto* preconditioner = new CComboBoxZELT(IDC_PRECONDITIONER, this);
  grid->addWidget(new QLabel("Preconditioner", this), row, 0);
  grid->addWidget(preconditioner, row++, 1, 1, 2);
  grid->addWidget(new QLabel("Dispersion tensor", this), row, 0);
  grid->addWidget(new CRadioButtonZELT("Lump all cross terms to RHS", IDC_LUMP, this), row++, 1, 1, 2);
  grid->addWidget(new CRadioButtonZELT("Include full dispersion tensor", IDC_FULL_TENSOR, this), row++, 1, 1, 2);
  for (auto [id, label] :
       {std::pair{IDC_RELAXATION, "Relaxation factor:"}, {IDC_CRITERION, "Convergence criterion:"}}) {
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(new CEditZELTFloat(id, this), row++, 1);
  }
  grid->addWidget(new QLabel("Print interval:", this), row, 0);
  grid->addWidget(new CEditZELTInt(IDC_PRINT, this), row, 1);
  grid->addWidget(new CSpinButtonCtrlZELT(IDC_PRINT_SPIN, this), row, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
  // currentIndexChanged also fires when code changes the index, so filling the list in
  // OnInitDialog runs updateEnabling as well.
  connect(preconditioner, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { updateEnabling(); });
}

bool CDlgGCGPackage::OnInitDialog() {
  // An edit and its spinner share the same limits. Iteration counts start at 1, but the print
  // interval may be 0.
  struct Range {
    int edit, spin, low, position;
  } const ranges[] = {{IDC_OUTER, IDC_OUTER_SPIN, 1, record.maxOuterIterations},
                      {IDC_INNER, IDC_INNER_SPIN, 1, record.maxInnerIterations},
                      {IDC_PRINT, IDC_PRINT_SPIN, 0, record.printInterval}};
  for (const Range& r : ranges) {
    if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, r.edit))) edit->SetIntRange(r.low, 3000);
    if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, r.spin))) {
      spin->SetRange(r.low, 3000);
      spin->SetPos(r.position);
    }
    dlgPairControls(this, r.edit, r.spin);
  }
  for (int id : {IDC_RELAXATION, IDC_CRITERION})
    if (auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, id))) edit->SetDoubleRange(1e-9, 1e15);
  const bool result = CDialogZELT::OnInitDialog();
  auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_PRECONDITIONER));
  combo->clear();
  for (const char* name : kPreconditioners) combo->AddString(name);
  // A code outside 0 to 2 selects nothing. The combo text is then empty, OnOK matches no name, and
  // the record keeps its code unless the user picks an entry.
  combo->setCurrentIndex(record.preconditioner >= 0 && record.preconditioner <= 2 ? record.preconditioner : -1);
  qobject_cast<QAbstractButton*>(kitDialogItem(this, record.fullDispersionTensor ? IDC_FULL_TENSOR : IDC_LUMP))
      ->setChecked(true);
  updateEnabling();
  return result;
}

void CDlgGCGPackage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_OUTER, record.maxOuterIterations);
  dlgDDXInt(dx, IDC_INNER, record.maxInnerIterations);
  dlgDDXInt(dx, IDC_PRINT, record.printInterval);
  dlgDDXDouble(dx, IDC_RELAXATION, record.relaxationFactor, -1);
  dlgDDXDouble(dx, IDC_CRITERION, record.convergenceCriterion, -1);
}

// Runs at opening and when the preconditioner changes. The relaxation factor can be edited only
// under SSOR; the lock is fixed when the dialog is built.
void CDlgGCGPackage::updateEnabling() {
  auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_PRECONDITIONER));
  dlgEnableItem(this, IDC_RELAXATION, combo && combo->currentText() == "SSOR");
  dlgEnableItem(this, IDC_OUTER_SPIN, !m_outerLocked);
}

void CDlgGCGPackage::OnOK() {
  const QString text = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_PRECONDITIONER))->currentText();
  // The choice is matched by text: with "SSOR" showing, the loop stores 1. This field and the
  // tensor flag aren't part of DoDataExchange, so they are set here, ahead of the base OnOK.
  for (int i = 0; i < 3; ++i)
    if (text == kPreconditioners[i]) record.preconditioner = i;
  record.fullDispersionTensor = dlgIsChecked(this, IDC_LUMP) ? 0 : 1;
  CDialogZELT::OnOK();
}

void mtGCGDialog() {
  mtsimulationrec& sim = mtSimulation();
  // A missing record is created first; if that fails there is nothing to edit and the command ends
  // silently.
  if (!sim.gcg && !mtInitializeMt3dmsGCG()) return;
  // Only nonlinear sorption needs outer iterations; the count is held at 1 even on Cancel.
  const bool locked = sim.mt3dmsReaction && sim.mt3dmsReaction->sorptionType <= 1;
  if (locked) sim.gcg->maxOuterIterations = 1;
  CDlgGCGPackage dialog(*sim.gcg, locked);
  if (dialog.DoModal() != 1) return;
  gcgrec& rec = *sim.gcg;
  const gcgrec& work = dialog.record;
  // Copied only after OK, so Cancel leaves these fields as they were when the dialog opened.
  rec.maxOuterIterations = work.maxOuterIterations;
  rec.maxInnerIterations = work.maxInnerIterations;
  rec.printInterval = work.printInterval;
  rec.relaxationFactor = work.relaxationFactor;
  rec.convergenceCriterion = work.convergenceCriterion;
  rec.preconditioner = work.preconditioner;
  rec.fullDispersionTensor = work.fullDispersionTensor;
  setProjectModifiedFlags(PM_TRANSPORT, 1);
}
