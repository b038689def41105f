/*
 * Lets the user choose transport packages with one check box per package and, for RT3D, a reaction
 * model from a list. OnInitDialog loads the switches into the boxes and enables those that suit
 * the flavour; the click handlers then enforce the SEAM3D dependencies by warning and setting
 * boxes again. The boxes hold the state while the dialog is open, and OnOK copies them back into
 * the switches. The reaction model is different: it is stored as soon as it is chosen.
 */
#include "models/mt3d/ui/CDlgMtPackagesDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "models/mt3d/Rt3dReactions.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_MT_PACKAGES = 3400, IDC_ADVECTION = 3, IDC_DISPERSION = 4, IDC_SOURCE_SINK = 5, IDC_REACTION = 6, IDC_GCG = 7,
  IDC_MODELS = 23, IDC_BIODEGRADATION = 24, IDC_NAPL = 25, IDC_COMETABOLISM = 26, IDC_DECHLORINATION = 27,
  IDC_OBSERVATION = 28, IDC_MODELS_LABEL = 2323, IDOK_BUTTON = 1,
};

// The model that RT3D does not support.
constexpr int kUnsupportedModel = 2;

// Ties a package number to its control. Each package below mtpkg::count needs an entry in kBoxes,
// because the loops in OnInitDialog and OnOK dereference box(p) for every one; a new package
// without an entry would leave its pointer unset.
struct BoxSpec {
  int package;
  int id;
  const char* text;
};
// In the dialog's order.
constexpr BoxSpec kBoxes[] = {
    {mtpkg::adv, IDC_ADVECTION, "Advection package"},
    {mtpkg::dsp, IDC_DISPERSION, "Dispersion package"},
    {mtpkg::ssm, IDC_SOURCE_SINK, "Source/sink mixing package"},
    {mtpkg::tob, IDC_OBSERVATION, "Transport observation package"},
    {mtpkg::rct, IDC_REACTION, "Chemical reaction package"},
    {mtpkg::gcg, IDC_GCG, "GCG solver package"},
    {mtpkg::bio, IDC_BIODEGRADATION, "Biodegradation package"},
    {mtpkg::npl, IDC_NAPL, "NAPL dissolution package"},
    {mtpkg::cmt, IDC_COMETABOLISM, "Cometabolism package"},
    {mtpkg::rdp, IDC_DECHLORINATION, "Reductive dechlorination package"},
};

}  // namespace

CDlgMtPackagesDialog::CDlgMtPackagesDialog(int model, int kind, const bool (&switches)[mtpkg::count], QWidget* parent)
    : CDialogZELT(IDD_MT_PACKAGES, parent),
      reactionModel(model),
      flavour(kind),
      m_modelLabel(new QLabel("RT3D reactions", this)),
      m_models(new CComboBoxZELT(IDC_MODELS, this)) {
  setWindowTitle("MT3D/RT3D Packages");
  // Copied one by one, since an array member cannot be initialised from another array in the
  // initialiser list.
  for (int p = 0; p < mtpkg::count; ++p) packages[p] = switches[p];
  auto* layout = new QVBoxLayout(this);
  for (const BoxSpec& spec : kBoxes) {
    m_boxes[spec.package] = new CToggleBoxZELT(spec.text, spec.id, this);
    layout->addWidget(m_boxes[spec.package]);
    if (spec.package == mtpkg::rct) {
      layout->addWidget(m_modelLabel);
      layout->addWidget(m_models);
    }
  }
  layout->addLayout(kitHelpOkCancelRow(this));
  // The handlers hang on clicked, which setChecked does not emit. They can therefore correct boxes
  // without calling each other, and loading the switches raises no warnings.
  connect(box(mtpkg::rct), &QAbstractButton::clicked, this, [this] { onReactionClicked(); });
  connect(box(mtpkg::bio), &QAbstractButton::clicked, this, [this] { onBiodegradationClicked(); });
  connect(box(mtpkg::npl), &QAbstractButton::clicked, this, [this] {
    onDependentClicked(mtpkg::npl, "To use the NAPL package in SEAM3D you must also use the Chemical reaction "
                                   "package and the Biodegradation package.");
  });
  connect(box(mtpkg::cmt), &QAbstractButton::clicked, this, [this] {
    onDependentClicked(mtpkg::cmt, "To use the Cometabolism package in SEAM3D you must also use the Chemical "
                                   "reaction package and the Biodegradation package.");
  });
  connect(box(mtpkg::rdp), &QAbstractButton::clicked, this, [this] {
    onDependentClicked(mtpkg::rdp, "To use the Reductive Dechlorination package in SEAM3D you must also use the "
                                   "Chemical reaction package and the Biodegradation package.");
  });
  // The activated signal comes only from a choice by the user, so filling the list and selecting
  // the stored model do not reach onModelChosen.
  connect(m_models, qOverload<int>(&QComboBox::activated), this, [this](int index) { onModelChosen(index); });
}

bool CDlgMtPackagesDialog::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool seam3d = flavour == kSeam3d, rt3d = flavour == kRt3d;
  // Has to come before the boxes are loaded: SEAM3D starts with both required packages on,
  // whatever switches were passed in.
  if (seam3d) packages[mtpkg::rct] = packages[mtpkg::bio] = true;
  for (int p = 0; p < mtpkg::count; ++p) box(p)->setChecked(packages[p]);
  std::vector<std::string> names;
  mtGetReactionModelNames(names);
  for (const std::string& name : names) m_models->AddString(QString::fromStdString(name));
  // A model number outside the list selects nothing here and stays in reactionModel until the user
  // picks an entry.
  if (rt3d && reactionModel >= 0 && reactionModel < m_models->count()) m_models->setCurrentIndex(reactionModel);
  // Disabling a box leaves its check mark alone. A package that the flavour does not offer keeps
  // the switch it came with, and OnOK returns it unchanged.
  box(mtpkg::gcg)->setEnabled(rt3d);
  box(mtpkg::tob)->setEnabled(flavour == kMt3dms);
  for (int p : {mtpkg::bio, mtpkg::npl, mtpkg::cmt, mtpkg::rdp}) box(p)->setEnabled(seam3d);
  if (auto* ok = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDOK_BUTTON)))
    ok->setText(seam3d ? "Next >" : "OK");
  updateModelList();
  return result;
}

void CDlgMtPackagesDialog::updateModelList() {
  const bool on = flavour == kRt3d && box(mtpkg::rct)->isChecked();
  m_modelLabel->setEnabled(on);
  m_models->setEnabled(on);
}

// The index is the position in the list of model names and is stored as it is, so
// kUnsupportedModel depends on the order in which mtGetReactionModelNames delivers them.
void CDlgMtPackagesDialog::onModelChosen(int index) {
  if (index == kUnsupportedModel) {
    utMessage(MSG_WARNING, "Inst. Deg. of BTEX w/ MEA is not supported in the current version of RT3D.");
    reactionModel = 0;
    return;
  }
  reactionModel = index;
}

void CDlgMtPackagesDialog::onReactionClicked() {
  updateModelList();
  // The box has already changed when clicked arrives, so a clear box means that the user has just
  // switched the package off.
  if (flavour != kSeam3d || box(mtpkg::rct)->isChecked()) return;
  if (!box(mtpkg::npl)->isChecked() && !box(mtpkg::bio)->isChecked()) return;
  utMessage(MSG_WARNING, "To use the Napl package or the Biodegradation package in SEAM3D you must also use the "
                         "Chemical reaction package to be able to define the bulk density of the aquifer.");
  box(mtpkg::rct)->setChecked(true);
  updateModelList();
}

// In SEAM3D the box cannot be cleared: the click is undone after a warning. Setting it also brings
// in the reaction package if that is off.
void CDlgMtPackagesDialog::onBiodegradationClicked() {
  if (flavour != kSeam3d) return;
  if (!box(mtpkg::bio)->isChecked()) {
    utMessage(MSG_WARNING, "In order to use the SEAM3D you must turn on the Biodegradation package.");
    box(mtpkg::bio)->setChecked(true);
    return;
  }
  if (box(mtpkg::rct)->isChecked()) return;
  utMessage(MSG_WARNING, "To use the Biodegradation package in SEAM3D you must also use the Chemical reaction "
                         "package to be able to define the bulk density of the aquifer.");
  box(mtpkg::rct)->setChecked(true);
}

// Clearing a dependent package needs no check. When one is set while a required package is off,
// the clicked box stays set and both required boxes are switched on: NAPL with reaction clear ends
// with all three checked.
void CDlgMtPackagesDialog::onDependentClicked(int package, const char* warning) {
  if (flavour != kSeam3d || !box(package)->isChecked()) return;
  if (box(mtpkg::rct)->isChecked() && box(mtpkg::bio)->isChecked()) return;
  utMessage(MSG_WARNING, warning);
  box(mtpkg::rct)->setChecked(true);
  box(mtpkg::bio)->setChecked(true);
}

// Reads disabled boxes as well, so the whole array is replaced. The switches are stored before the
// base call closes the dialog.
void CDlgMtPackagesDialog::OnOK() {
  for (int p = 0; p < mtpkg::count; ++p) packages[p] = box(p)->isChecked();
  CDialogZELT::OnOK();
}
