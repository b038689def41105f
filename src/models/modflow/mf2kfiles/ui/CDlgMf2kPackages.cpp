/*
 * Builds the package chooser, works on a copy of the simulation's choices and hands that copy back
 * only when the dialog closes with OK. One data exchange serves loading and storing, turning radio
 * sets into indexes and check boxes into flags. The flow package also decides whether an
 * estimation engine can be picked, so that state is refreshed after loading and on each flow
 * package click. Accepting a package other than HUF may first delete generated data, after a
 * question.
 */
#include "models/modflow/mf2kfiles/ui/CDlgMf2kPackages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "base/Messages.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeLookups.h"
#include "models/modflow/griddata/ModflowGridData.h"

#include "uikit/ControlHints.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_PACKAGES = 1483, IDD_AMG_INFO = 410, IDC_LPF = 2812, IDC_BCF = 2813, IDC_HUF = 1797, IDC_PES = 2809,
  IDC_PEST = 2810, IDC_UCODE = 2811, IDC_SIP = 2815, IDC_LMG = 2819,
};

// One check box: its label, its control id and the flag it edits. The flag is a pointer to member,
// so one table drives both the layout and the data exchange.
struct PackageBox {
  const char* text;
  int id;
  bool mfpackagechoices::*choice;
};

constexpr PackageBox kPointPackages[] = {
    {"River (RIV1)", 21, &mfpackagechoices::river},         {"Lake (LAK3)", 2874, &mfpackagechoices::lake},
    {"Drain (DRN1)", 24, &mfpackagechoices::drain},         {"General head (GHB1)", 26, &mfpackagechoices::generalHead},
    {"Well (WEL1)", 23, &mfpackagechoices::well},           {"Horiz. flow barrier (HFB1)", 27, &mfpackagechoices::barrier},
    {"Stream (STR1)", 28, &mfpackagechoices::stream},       {"Time var. spec. head (CHD1)", 55, &mfpackagechoices::specHead},
};
constexpr PackageBox kArealPackages[] = {
    {"Recharge (RCH1)", 22, &mfpackagechoices::recharge}, {"Evapotranspiration (EVT1)", 25, &mfpackagechoices::et}};

// Each set of radios gets its own group box as parent, since Qt makes radios exclusive among
// siblings; two sets under one parent would switch each other off.
QGroupBox* radios(QWidget* dialog, const char* title, std::initializer_list<std::pair<const char*, int>> entries) {
  auto* group = new QGroupBox(title, dialog);
  auto* layout = new QVBoxLayout(group);
  for (const auto& [text, id] : entries) layout->addWidget(new CRadioButtonZELT(text, id, group));
  return group;
}

QGroupBox* checks(QWidget* dialog, const char* title, const PackageBox* boxes, std::size_t count) {
  auto* group = new QGroupBox(title, dialog);
  auto* layout = new QGridLayout(group);
  // Boxes fill two columns row by row: entry 2 goes to row 1, column 0, and entry 3 to row 1,
  // column 1.
  for (std::size_t i = 0; i < count; ++i)
    layout->addWidget(new CToggleBoxZELT(boxes[i].text, boxes[i].id, group), static_cast<int>(i / 2),
                      static_cast<int>(i % 2));
  return group;
}

// The kit exchanges an unsigned char, so the flag goes through a temporary. On loading it comes
// back unchanged; on storing it takes the state of the box.
void ddxBool(CDataExchange& dx, int id, bool& value) {
  unsigned char checked = value ? 1 : 0;
  dlgDDXBoolCheck(dx, id, checked);
  value = checked != 0;
}

// The conditions of use of the algebraic multigrid solver, shown when it is chosen.
void showAmgConditions(QWidget* parent) {
  CDialogZELT info(IDD_AMG_INFO, parent);
  info.setWindowTitle("AMG1R5 solver");
  auto* layout = new QVBoxLayout(&info);
  layout->addWidget(new QLabel("Conditions of use of the LINK-AMG (LMG)", &info));
  auto* text = new QLabel(
      "The AMG1R5 solver that the LMG package uses may be used free of charge for research and for "
      "non-commercial work. Its successor, the SAMG solver, is faster and takes larger models; it is "
      "licensed by its authors.",
      &info);
  text->setWordWrap(true);
  layout->addWidget(text);
  layout->addLayout(kitOkCancelRow(&info));
  // The notice asks nothing, so Cancel is hidden and the result of DoModal is not used: closing it
  // leaves the solver choice as it is.
  dlgShowItem(&info, IDC_KIT_CANCEL, 0);
  info.DoModal();
}

}  // namespace

CDlgMf2kPackages::CDlgMf2kPackages(const mfpackagechoices& choices, QWidget* parent)
    : CDialogZELT(IDD_PACKAGES, parent), m_choices(choices) {
  setWindowTitle("MODFLOW Packages");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(radios(this, "Flow Package", {{"Layer Property Flow (LPF)", IDC_LPF},
                                                  {"Block-Centered Flow (BCF)", IDC_BCF},
                                                  {"Hydrogeologic Unit Flow (HUF)", IDC_HUF}}));
  layout->addWidget(radios(this, "Parameter Estimation Engine",
                           {{"MF2K PES Process", IDC_PES}, {"PEST", IDC_PEST}, {"UCODE", IDC_UCODE}}));
  layout->addWidget(radios(this, "Solver", {{"Stongly Impl. Procedure (SIP1)", IDC_SIP},
                                            {"Pre-Cond. Conj. Grad (PCG2)", 2816},
                                            {"Slice Succ. Over-Rel (SOR1)", 2817},
                                            {"Geometric Multigrid (GMG)", 2818},
                                            {"LINK - AMG (LMG)", IDC_LMG}}));
  layout->addWidget(checks(this, "Point sources/sinks", kPointPackages, std::size(kPointPackages)));
  layout->addWidget(checks(this, "Areal sources/sinks", kArealPackages, std::size(kArealPackages)));
  layout->addLayout(kitHelpOkCancelRow(this));
  for (int id : {IDC_LPF, IDC_BCF, IDC_HUF})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { OnFlowPackage(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_LMG)), &QAbstractButton::clicked, this,
          [this] { OnLmgChosen(); });
}

bool CDlgMf2kPackages::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The radios show the stored flow package only after the base call, so the engines' state is
  // worked out here and not in the constructor.
  OnFlowPackage();
  return result;
}

void CDlgMf2kPackages::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The HUF radio's id does not follow the other two.
  dlgDDXRadio(dx, {IDC_LPF, IDC_BCF, IDC_HUF}, m_choices.flowPackage);
  dlgDDXRadio(dx, IDC_PES, m_choices.inverseModel);
  // Only the first id is passed, so the solver ids have to stay consecutive and in order: 2815
  // stores 0 and 2819 stores 4, the number by which the solver editors recognise LMG.
  dlgDDXRadio(dx, IDC_SIP, m_choices.solver);
  for (const PackageBox& box : kPointPackages) ddxBool(dx, box.id, m_choices.*box.choice);
  for (const PackageBox& box : kArealPackages) ddxBool(dx, box.id, m_choices.*box.choice);
}

void CDlgMf2kPackages::OnFlowPackage() {
  // An engine needs parameter estimation switched on and a flow package other than BCF. The radios
  // are only disabled, so the selected engine stays marked.
  const bool engines = m_choices.parameterEstimation && !dlgIsChecked(this, IDC_BCF);
  for (int id : {IDC_PES, IDC_PEST, IDC_UCODE}) dlgEnableItem(this, id, engines);
}

void CDlgMf2kPackages::OnOK() {
  // The test looks at the package now chosen and at whether a HUF data folder exists, not at which
  // package was chosen before.
  if (!dlgIsChecked(this, IDC_HUF) && ptGetHufDataFolder()) {
    bool yes = false;
    utAskYesNo(MSG_WARNING,
               std::string("All HUF data generated with T-PROGS will be deleted by ") + "switching packages.  Continue?",
               &yes, nullptr);
    if (!yes) return;
    mfDeleteHufSets();
  }
  CDialogZELT::OnOK();
}

void CDlgMf2kPackages::OnLmgChosen() { showAmgConditions(this); }

void mfInstallPackagesDialog() {
  mfSetPackagesDialog([](mfpackagechoices& choices) {
    CDlgMf2kPackages dialog(choices, QApplication::activeWindow());
    // Any result but 1 leaves the caller's choices untouched, and false tells the caller so.
    if (dialog.DoModal() != 1) return false;
    choices = dialog.Choices();
    return true;
  });
}
