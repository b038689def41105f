/*
 * Edits the advection settings through two nested dialogs, each working on its own copy of the
 * record. The main dialog chooses the scheme and passes its copy to the particles dialog, whose
 * result replaces that copy on OK; the simulation's record changes only when the main dialog is
 * accepted. Numeric fields and radio groups travel through DoDataExchange, while the combo boxes
 * are filled and read by separate code. The chosen scheme decides which controls are enabled in
 * both dialogs, so the working copy's scheme is updated with every choice.
 */
#include "models/mt3d/ui/CDlgMtAdvection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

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
  IDD_ADVECTION = 1172, IDC_SCHEME = 2361, IDC_UPSTREAM = 2885, IDC_CENTRAL = 2886, IDC_EULER = 2887,
  IDC_RUNGE_KUTTA = 2099, IDC_MIXED_TRACKING = 2100, IDC_FACTOR = 10, IDC_PARTICLES = 4, IDC_RESET = 13,
};
// Some numbers repeat those of the main dialog, such as 10 and 13. That works because items are
// looked up within one dialog at a time.
enum {
  IDD_PARTICLES = 1174, IDC_PERCEL = 3, IDC_MXPART = 7, IDC_DCEPS = 10, IDC_PLACEMENT = 12, IDC_PLANES = 16,
  IDC_PLANES_SPIN = 2881, IDC_NPL = 19, IDC_NPH = 22, IDC_NPMIN = 2883, IDC_NPMAX = 28, IDC_SRMULT = 13,
  IDC_SINK_PLACEMENT = 34, IDC_SINK_PLANES = 37, IDC_SINK_PLANES_SPIN = 2882, IDC_NPSINK = 47, IDC_DCHMOC = 44,
};
// These values equal the positions in kSchemes and are stored as they are in record.scheme; 0 is
// the TVD scheme. Reordering either list would change the meaning of stored records.
enum { SCHEME_FINITE_DIFFERENCE = 1, SCHEME_MOC = 2, SCHEME_MMOC = 3, SCHEME_HMOC = 4 };
// The first two entries are the ones offered for SEAM3D, so they must stay in front.
constexpr const char* kSchemes[] = {
    "Third order TVD scheme (ULTIMATE)", "Standard finite difference method", "Method of characteristics (MOC)",
    "Modified method of characteristics (MMOC)", "Hybrid MOC/MMOC (HMOC)",
};

// Adding the button to a group box's layout makes that box its parent. Qt keeps radio buttons
// exclusive among siblings, so the weighting and tracking groups don't uncheck each other.
QAbstractButton* addRadio(QWidget* dialog, QLayout* layout, const char* text, int id) {
  auto* radio = new CRadioButtonZELT(text, id, dialog);
  layout->addWidget(radio);
  return radio;
}

// The two groups' ids do not keep apart as runs of ids: each group is exchanged button by button.
void exchangeRadios(CDataExchange& dx, std::initializer_list<int> ids, int& value) {
  // The value is the position within ids, not the id itself: tracking 2 checks IDC_MIXED_TRACKING,
  // and saving with Runge-Kutta checked gives 1. If no button is checked on saving, the value
  // stays as it was.
  int i = 0;
  for (int id : ids) {
    auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(dx.dialog, id));
    if (dx.m_bSaveAndValidate && radio->isChecked()) value = i;
    if (!dx.m_bSaveAndValidate) radio->setChecked(value == i);
    ++i;
  }
}

QPushButton* addButton(QWidget* dialog, QHBoxLayout* row, const char* text, int id) {
  auto* button = new QPushButton(text, dialog);
  setKitControlId(button, id);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

CDlgMtAdvection::CDlgMtAdvection(const advectionrec& rec, int flavour, QWidget* parent)
    : CDialogZELT(IDD_ADVECTION, parent), record(rec), m_flavour(flavour) {
  setWindowTitle("Advection Package");
  auto* scheme = new CComboBoxZELT(IDC_SCHEME, this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Solution scheme:", this));
  top->addWidget(scheme, 1);
  auto* weighting = new QGroupBox("Weighting scheme", this);
  auto* weightingLayout = new QVBoxLayout(weighting);
  addRadio(this, weightingLayout, "Upstream weighting", IDC_UPSTREAM);
  addRadio(this, weightingLayout, "Central-in-space weighting", IDC_CENTRAL);
  auto* tracking = new QGroupBox("Tracking algorithm", this);
  auto* trackingLayout = new QVBoxLayout(tracking);
  addRadio(this, trackingLayout, "First order Euler", IDC_EULER);
  addRadio(this, trackingLayout, "Fourth order Runge-Kutta", IDC_RUNGE_KUTTA);
  addRadio(this, trackingLayout, "Runge-Kutta at or near sources, Euler elsewhere", IDC_MIXED_TRACKING);
  auto* factor = new QHBoxLayout;
  factor->addWidget(new QLabel("Concentration weighting factor:", this));
  factor->addWidget(new CEditZELTFloat(IDC_FACTOR, this));
  auto* row = new QHBoxLayout;
  QPushButton* particles = addButton(this, row, "Particles...", IDC_PARTICLES);
  QPushButton* reset = addButton(this, row, "Reset", IDC_RESET);
  row->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(weighting);
  layout->addWidget(tracking);
  layout->addLayout(factor);
  layout->addLayout(row);
  layout->addLayout(kitHelpOkCancelRow(this));
  // The activated signal comes only from a user's choice, not from refilling the list, so code
  // that calls fillSchemes must call updateScheme itself.
  connect(scheme, qOverload<int>(&QComboBox::activated), this, [this] { updateScheme(); });
  connect(particles, &QPushButton::clicked, this, [this] { OnParticles(); });
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
}

bool CDlgMtAdvection::OnInitDialog() {
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_FACTOR))) edit->SetDoubleRange(0.0, 1.0);
  const bool result = CDialogZELT::OnInitDialog();
  // The combo must be filled before updateScheme, which reads its index and writes it to the
  // record.
  fillSchemes();
  updateScheme();
  return result;
}

// The scheme is left out here on purpose of order: updateScheme has already stored it.
void CDlgMtAdvection::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  exchangeRadios(dx, {IDC_UPSTREAM, IDC_CENTRAL}, record.weighting);
  exchangeRadios(dx, {IDC_EULER, IDC_RUNGE_KUTTA, IDC_MIXED_TRACKING}, record.tracking);
  dlgDDXDouble(dx, IDC_FACTOR, record.concWeightingFactor, -1);
}

// Offers two schemes for SEAM3D and five otherwise. A SEAM3D record that holds a particle scheme,
// say 3, is shown as entry 0, and the updateScheme call that follows stores that 0 in the working
// copy.
void CDlgMtAdvection::fillSchemes() {
  auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_SCHEME));
  combo->clear();
  const bool seam3d = m_flavour == kSeam3d;
  for (int s = 0; s < (seam3d ? 2 : 5); ++s) combo->AddString(kSchemes[s]);
  combo->setCurrentIndex(seam3d && record.scheme > 1 ? 0 : record.scheme);
}

// Enables the controls that suit the selected scheme and records it. Tracking and the weighting
// factor need schemes 2 to 4, the weighting radios need scheme 1, and with TVD (0) both sets are
// disabled.
void CDlgMtAdvection::updateScheme() {
  const int s = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_SCHEME))->currentIndex();
  const bool particleMethod = s >= SCHEME_MOC && s <= SCHEME_HMOC;
  for (int id : {IDC_EULER, IDC_RUNGE_KUTTA, IDC_MIXED_TRACKING, IDC_FACTOR}) dlgEnableItem(this, id, particleMethod);
  for (int id : {IDC_UPSTREAM, IDC_CENTRAL}) dlgEnableItem(this, id, s == SCHEME_FINITE_DIFFERENCE);
  record.scheme = s;
}

// Restores defaults in the working copy only, so cancelling the dialog afterwards still keeps the
// simulation's settings. UpdateData reloads the exchanged fields; the combo needs its own refill
// because it is not among them.
void CDlgMtAdvection::OnReset() {
  mtInitAdvectionRec(record);
  UpdateData(false);
  fillSchemes();
  updateScheme();
}

// The nested dialog relies on record.scheme being current to enable its fields. Cancelling it
// leaves the copy untouched.
void CDlgMtAdvection::OnParticles() {
  CDlgMtParticlesPackage dialog(record, this);
  if (dialog.DoModal() == 1) record = dialog.record;
}

CDlgMtParticlesPackage::CDlgMtParticlesPackage(const advectionrec& rec, QWidget* parent)
    : CDialogZELT(IDD_PARTICLES, parent), record(rec) {
  setWindowTitle("Particles");
  auto* grid = new QGridLayout;
  int row = 0;
  // Both helpers capture grid and row by reference, so reassigning those variables redirects where
  // the next controls go. Each call advances the row.
  auto addEdit = [&](int id, const char* label, bool integer) {
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(integer ? new CEditZELTInt(id, this) : new CEditZELTFloat(id, this), row++, 1);
  };
  auto addPlacement = [&](int combo, int planes, int spin) {
    auto* placement = new CComboBoxZELT(combo, this);
    grid->addWidget(placement, row++, 0, 1, 2);
    grid->addWidget(new QLabel("Number of planes:", this), row, 0);
    grid->addWidget(new CEditZELTInt(planes, this), row, 1);
    grid->addWidget(new CSpinButtonCtrlZELT(spin, this), row++, 2);
    // This signal also fires when code changes the index, which is why OnInitDialog blocks signals
    // while it fills the list.
    connect(placement, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { updateEnabling(); });
  };
  addEdit(IDC_PERCEL, "Max. number of cells any particle will be\nallowed to move per transport step.:", false);
  addEdit(IDC_MXPART, "Max. number of total particles allowed.:", true);
  addEdit(IDC_DCEPS, "Threshold relative conc. gradient:", false);
  addPlacement(IDC_PLACEMENT, IDC_PLANES, IDC_PLANES_SPIN);
  addEdit(IDC_NPL, "Number of particles per cell for cells with\nconc. gradient less than threshold:", true);
  addEdit(IDC_NPH, "Number of particles per cell for cells with\nconc. gradient greater than threshold:", true);
  addEdit(IDC_NPMIN, "Min. number of particles per cell:", true);
  addEdit(IDC_NPMAX, "Max. number of particles per cell:", true);
  addEdit(IDC_SRMULT, "Mult. for particles number's at source cells:", false);
  auto* sinks = new QGroupBox("Particles to approximate sinks cells", this);
  // From here the helpers build inside the sink group box. The outer grid and its row count are
  // saved, and restored below, so that the box and the last field continue where the main grid
  // stopped.
  auto* top = grid;
  grid = new QGridLayout(sinks);
  const int mainRows = row;
  row = 0;
  addPlacement(IDC_SINK_PLACEMENT, IDC_SINK_PLANES, IDC_SINK_PLANES_SPIN);
  addEdit(IDC_NPSINK, "Number of particles:", true);
  grid = top;
  row = mainRows;
  grid->addWidget(sinks, row++, 0, 1, 3);
  addEdit(IDC_DCHMOC, "Rel. conc. gradient for controlling\nselective use of MOC or MMOC:", false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgMtParticlesPackage::OnInitDialog() {
  // Gives each plane count a lower limit of 1 in both the edit field and its spin button, sets the
  // stored position, then pairs the two controls.
  for (auto [edit, spin, position] : {std::tuple{IDC_PLANES, IDC_PLANES_SPIN, record.particles.thresholdPlanes},
                                      {IDC_SINK_PLANES, IDC_SINK_PLANES_SPIN, record.particles.sinkCellPlanes}}) {
    dynamic_cast<CEditZELTInt*>(kitDialogItem(this, edit))->SetIntRange(1, 2147483647);
    auto* s = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, spin));
    s->SetRange(1, 2147483647);
    s->SetPos(position);
    dlgPairControls(this, edit, spin);
  }
  const bool result = CDialogZELT::OnInitDialog();
  for (auto [id, value] : {std::pair{IDC_PLACEMENT, record.particles.thresholdPlacement},
                           {IDC_SINK_PLACEMENT, record.particles.sinkCellPlacement}}) {
    auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, id));
    // Otherwise clearing and filling the list would run updateEnabling several times on a
    // half-filled combo.
    combo->blockSignals(true);
    combo->clear();
    combo->AddString("Random particle placement");
    combo->AddString("Fixed pattern particle placement");
    // Any stored value other than 1 is shown as random placement.
    combo->setCurrentIndex(value == 1 ? 1 : 0);
    combo->blockSignals(false);
  }
  // Needed once here, since the index changes above were made with signals blocked.
  updateEnabling();
  return result;
}

// Covers the numeric fields; the two placement choices are read from their combos in OnOK.
void CDlgMtParticlesPackage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  advparticlerec& p = record.particles;
  dlgDDXDouble(dx, IDC_PERCEL, p.numCellsMovePerStep, -1);
  dlgDDXInt(dx, IDC_MXPART, p.numTotalParticles);
  dlgDDXDouble(dx, IDC_DCEPS, p.thresholdGradient, -1);
  dlgDDXInt(dx, IDC_PLANES, p.thresholdPlanes);
  dlgDDXInt(dx, IDC_NPL, p.numParticlesLowGradient);
  dlgDDXInt(dx, IDC_NPH, p.numParticlesHighGradient);
  dlgDDXInt(dx, IDC_NPMIN, p.minParticles);
  dlgDDXInt(dx, IDC_NPMAX, p.maxParticles);
  dlgDDXDouble(dx, IDC_SRMULT, p.multiplierAtSourceCells, -1);
  dlgDDXInt(dx, IDC_SINK_PLANES, p.sinkCellPlanes);
  dlgDDXInt(dx, IDC_NPSINK, p.sinkCellNumParticles);
  dlgDDXDouble(dx, IDC_DCHMOC, p.relativeGradient, -1);
}

// Derives the enabled fields from the scheme, which is fixed while this dialog is open, and from
// the placement combos, which are not. MOC (2) enables the cell particle fields, MMOC (3) the sink
// fields, and HMOC (4) both, plus the gradient that chooses between them. Plane counts also need
// fixed placement: MOC with random placement leaves them disabled. With schemes 0 and 1,
// IDC_PERCEL is the one edit field not disabled here.
void CDlgMtParticlesPackage::updateEnabling() {
  const int s = record.scheme;
  const bool moc = s == SCHEME_MOC || s == SCHEME_HMOC, mmoc = s == SCHEME_MMOC || s == SCHEME_HMOC;
  // A combo that can't be found counts as not fixed.
  const auto fixed = [this](int id) {
    auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, id));
    return combo && combo->currentIndex() == 1;
  };
  for (int id : {IDC_MXPART, IDC_DCEPS, IDC_PLACEMENT, IDC_NPL, IDC_NPH, IDC_NPMIN, IDC_NPMAX, IDC_SRMULT})
    dlgEnableItem(this, id, moc);
  for (int id : {IDC_PLANES, IDC_PLANES_SPIN}) dlgEnableItem(this, id, moc && fixed(IDC_PLACEMENT));
  for (int id : {IDC_SINK_PLACEMENT, IDC_NPSINK}) dlgEnableItem(this, id, mmoc);
  for (int id : {IDC_SINK_PLANES, IDC_SINK_PLANES_SPIN}) dlgEnableItem(this, id, mmoc && fixed(IDC_SINK_PLACEMENT));
  dlgEnableItem(this, IDC_DCHMOC, s == SCHEME_HMOC);
}

void CDlgMtParticlesPackage::OnOK() {
  // The combo index is the stored value: 0 for random, 1 for fixed pattern. Both are copied before
  // the base class ends the dialog, after which the caller takes the record.
  record.particles.thresholdPlacement =
      dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_PLACEMENT))->currentIndex();
  record.particles.sinkCellPlacement =
      dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_SINK_PLACEMENT))->currentIndex();
  CDialogZELT::OnOK();
}

void mtAdvectionDialog() {
  mtsimulationrec& sim = mtSimulation();
  // A newly made record is filled with defaults and stays in the simulation even if the dialog is
  // cancelled.
  if (!sim.advection) {
    sim.advection = std::make_unique<advectionrec>();
    mtInitAdvectionRec(*sim.advection);
  }
  CDlgMtAdvection dialog(*sim.advection, sim.flavour);
  // Leaving here discards the dialog's copy, including accepted particle settings.
  if (dialog.DoModal() != 1) return;
  *sim.advection = dialog.record;
  setProjectModifiedFlags(PM_DATA, 1);
}
