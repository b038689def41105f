/*
 * Lets the user set up a TSIM run and copies the answers into the shared T-PROGS record.
 * OnInitDialog fills the controls from that record and the 3D grid, the two radio handlers switch
 * the output while the dialog is open, and OnOK stores the values once the name is accepted.
 * m_output holds the choice until then and must be set before CheckGridRegularity runs, which
 * reads it through hufOutput(). That method writes needsBackgroundGrid straight into the record,
 * where OnMaterialSets and OnOK read it.
 */
#include "geom/borehole/tprogs/ui/CDlgTsimOpts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/progress/Progress.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/TsimOptions.h"
#include "geom/borehole/tprogs/TsimResults.h"
#include "geom/grid/GridRecord.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_TSIM_OPTIONS = 317,
  IDC_MATERIAL_SETS = 2248,
  IDC_HUF_ARRAYS = 2249,
  IDC_REALIZATIONS = 2288,
  IDC_QUENCH_ITERATIONS = 2289,
  IDC_NUM_Z = 2290,
  IDC_QUENCH_TOLERANCE = 2291,
  IDC_NUM_Y = 2293,
  IDC_NUM_X = 2294,
  IDC_QUENCH_SPIN = 2295,
  IDC_REALIZATION_SPIN = 2296,
  IDC_NAME = 2310,
  IDC_PROBABILITIES = 2874,
};

// The zero spacing makes the edit and its spin button look like one field; the row has no parent
// until the form's addRow takes it over.
QHBoxLayout* withSpin(QWidget* edit, QWidget* spin) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(edit);
  row->addWidget(spin);
  return row;
}

}  // namespace

CDlgTsimOpts::CDlgTsimOpts(QWidget* parent)
    : CDialogZELT(IDD_TSIM_OPTIONS, parent),
      m_name(new CEditZELT(IDC_NAME, this)),
      m_realizations(new CEditZELTInt(IDC_REALIZATIONS, this)),
      m_realizationSpin(new CSpinButtonCtrlZELT(IDC_REALIZATION_SPIN, this)),
      m_quenchIterations(new CEditZELTInt(IDC_QUENCH_ITERATIONS, this)),
      m_quenchSpin(new CSpinButtonCtrlZELT(IDC_QUENCH_SPIN, this)),
      m_quenchTolerance(new CEditZELTFloat(IDC_QUENCH_TOLERANCE, this)),
      m_materialSets(new QRadioButton("Generate Material Sets", this)),
      m_hufArrays(new QRadioButton("Generate HUF Arrays", this)),
      m_numX(new CEditZELTInt(IDC_NUM_X, this)),
      m_numY(new CEditZELTInt(IDC_NUM_Y, this)),
      m_numZ(new CEditZELTInt(IDC_NUM_Z, this)),
      m_probabilities(new QCheckBox("Create material probability data sets", this)) {
  setWindowTitle("TSIM Options");
  auto* form = new QFormLayout;
  form->addRow("Name:", m_name);
  form->addRow("Number of realizations:", withSpin(m_realizations, m_realizationSpin));
  form->addRow("Max. # of quenching iterations:", withSpin(m_quenchIterations, m_quenchSpin));
  form->addRow("Quenching tolerance:", m_quenchTolerance);
  auto* output = new QGroupBox("TSIM Output", this);
  auto* outputLayout = new QVBoxLayout(output);
  outputLayout->addWidget(m_materialSets);
  outputLayout->addWidget(m_hufArrays);
  auto* grid = new QGroupBox("Background Grid", this);
  auto* gridLayout = new QFormLayout(grid);
  gridLayout->addRow("Num X:", m_numX);
  gridLayout->addRow("Num Y:", m_numY);
  gridLayout->addRow("Num Z:", m_numZ);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(output);
  layout->addWidget(grid);
  layout->addWidget(m_probabilities);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_materialSets, &QRadioButton::clicked, this, [this] { OnMaterialSets(); });
  connect(m_hufArrays, &QRadioButton::clicked, this, [this] { OnHufArrays(); });
  connect(m_name, &QLineEdit::textEdited, this, [this] { OnNameChange(); });
}

bool CDlgTsimOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  tprogsrec& tp = tpGetTprogs();
  m_name->SetText("Simulation");
  m_realizations->SetIntRange(1, 999);
  m_realizations->SetInt(tp.realizations);
  m_realizationSpin->SetRange(1, 999);
  dlgPairControls(this, IDC_REALIZATIONS, IDC_REALIZATION_SPIN);
  m_realizationSpin->SetPos(tp.realizations);
  m_quenchIterations->SetIntRange(0, 5);
  m_quenchIterations->SetInt(tp.quenchIterations);
  m_quenchSpin->SetRange(0, 5);
  dlgPairControls(this, IDC_QUENCH_ITERATIONS, IDC_QUENCH_SPIN);
  m_quenchSpin->SetPos(tp.quenchIterations);
  m_quenchTolerance->SetDouble(tp.quenchTolerance, -1);
  for (CEditZELTInt* count : {m_numX, m_numY, m_numZ}) count->SetIntRange(1, 1000);
  m_probabilities->setChecked(tp.probabilityDatasets != 0);
  // HUF arrays need a MODFLOW simulation that uses the HUF package.
  if (!tpHufOutputAvailable()) {
    // Resetting the stored option as well makes the copy below come out as 0, so the dialog cannot
    // open with a disabled button checked.
    m_hufArrays->setEnabled(false);
    tp.tsimOption = 0;
  }
  m_output = tp.tsimOption;
  (hufOutput() ? m_hufArrays : m_materialSets)->setChecked(true);
  // setChecked does not emit clicked, so OnHufArrays and OnMaterialSets do not run here and the
  // enabling is done by hand. This line comes first because CheckGridRegularity can enable Num Z
  // but does not disable it.
  m_numZ->setEnabled(hufOutput());
  CheckGridRegularity();
  const gridrec& g = ge3DGrid();
  m_numX->SetInt(g.countX);
  m_numY->SetInt(g.countY);
  // For HUF output Num Z starts from the stored layer count, otherwise from the 3D grid: with
  // hufLayers 10 and countZ 4 it shows 10 or 4.
  m_numZ->SetInt(hufOutput() ? tp.hufLayers : g.countZ);
  return true;
}

// Num X and Num Y follow the flag both ways, while Num Z is only switched on here, so the callers
// settle its state for the other case. A 3D grid with countZ 1 passes true to
// tpGridNeedsBackgroundGrid, just as HUF output does.
void CDlgTsimOpts::CheckGridRegularity() {
  EWaitCursor busy;
  busy.Begin();
  tprogsrec& tp = tpGetTprogs();
  tp.needsBackgroundGrid = tpGridNeedsBackgroundGrid(hufOutput() || ge3DGrid().countZ < 2) ? 1 : 0;
  for (CEditZELTInt* count : {m_numX, m_numY}) count->setEnabled(tp.needsBackgroundGrid);
  if (tp.needsBackgroundGrid) m_numZ->setEnabled(true);
}

void CDlgTsimOpts::OnHufArrays() {
  m_output = 1;
  m_numZ->setEnabled(true);
  CheckGridRegularity();
}

// Num Z may still be enabled from HUF output, so it is set from the flag after CheckGridRegularity
// has renewed it; the other order would use the answer for the previous output.
void CDlgTsimOpts::OnMaterialSets() {
  m_output = 0;
  CheckGridRegularity();
  m_numZ->setEnabled(tpGetTprogs().needsBackgroundGrid != 0);
}

// Runs on textEdited, which Qt emits for typing but not for setText, so putting the cleaned name
// back does not call this again.
void CDlgTsimOpts::OnNameChange() {
  std::string name = m_name->text().toStdString();
  if (ptRemoveInvalidNameChars(name) == 0) return;
  ptWarnInvalidCharacter();
  m_name->setText(QString::fromStdString(name));
  m_name->setFocus();
}

// A refused name keeps the dialog open before any of the other values are stored.
void CDlgTsimOpts::OnOK() {
  if (!tpAcceptTsimName(m_name->text().toStdString(), hufOutput())) {
    m_name->setFocus();
    return;
  }
  tprogsrec& tp = tpGetTprogs();
  if (tp.needsBackgroundGrid) tpSetUpTsimGrid(m_numX->GetInt(), m_numY->GetInt(), m_numZ->GetInt());
  tp.realizations = m_realizations->GetInt();
  tp.quenchIterations = m_quenchIterations->GetInt();
  tp.quenchTolerance = m_quenchTolerance->GetDouble();
  tp.tsimOption = m_output;
  // Num Z counts HUF layers only for HUF output; for material sets the stored hufLayers stays as
  // it was.
  if (hufOutput()) tp.hufLayers = m_numZ->GetInt();
  tp.probabilityDatasets = m_probabilities->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}

bool tpRunTsimOptionsDialog() {
  CDlgTsimOpts dialog;
  return dialog.DoModal() == 1;
}
