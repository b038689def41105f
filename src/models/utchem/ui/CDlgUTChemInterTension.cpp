/*
 * Edits the interfacial tension settings on a copy of the simulation's record. The chosen
 * correlation lives in record.IFT, which a click updates at once and from which update() decides
 * which group of fields is enabled. Enabling works on ranges of control ids, so the numbering of
 * the controls is part of the logic. The command stores the copy after OK.
 */
#include "models/utchem/ui/CDlgUTChemInterTension.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/UtchemFieldRows.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_INTERFACIAL_TENSION = 1399, IDC_HEALY_REED = 5, IDC_HUH = 6, IDC_FIRST_HUH = 8, IDC_LAST_HUH = 11,
  IDC_XIFTW = 13, IDC_XIFTW_UNITS = 1856, IDC_FIRST_G = 18, IDC_LAST_G = 25,
};
// Captions and edits together fill ids 8 to 11, the range that update() switches as a block.
constexpr chfieldrow kHuh[2] = {{"C:", 9, 0, "", 8}, {"A:", 11, 0, "", 10}};

}  // namespace

CDlgUTChemInterTension::CDlgUTChemInterTension(const chiftrec& ift, QWidget* parent)
    : CDialogZELT(IDD_INTERFACIAL_TENSION, parent), record(ift) {
  setWindowTitle("Interfacial Tension");
  auto* correlation = new QGroupBox("Correlation", this);
  auto* radios = new QVBoxLayout(correlation);
  // The doubled ampersand shows as one; Qt would take a single one as a shortcut mark.
  for (auto [id, caption] : {std::pair{IDC_HEALY_REED, "Healy && Reed's"}, std::pair{IDC_HUH, "Huh's"}}) {
    auto* radio = new CRadioButtonZELT(caption, id, correlation);
    radios->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, [this, id] {
      // IFT is written before update() is called, because update() reads the record and not the
      // buttons.
      if (dlgIsChecked(this, id)) record.IFT = id == IDC_HUH ? 1 : 0;
      update();
    });
  }
  auto* huh = new QGroupBox("Huh's constants", this);
  auto* huhGrid = new QGridLayout(huh);
  for (int r = 0; r < 2; ++r) chAddFieldRow(this, huhGrid, r, kHuh[r]);
  auto* tension = new QGridLayout;
  chAddFieldRow(this, tension, 0, {"XIFTW:", IDC_XIFTW, IDC_XIFTW_UNITS, "(dynes/cm)", 12});
  auto* g = new QGridLayout;
  // Each row of G edits stands under its own column labels.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(QString("G%1%2").arg(r + 1).arg(c + 1), this), 2 * r, c + 1);
    auto* caption = new QLabel(r == 0 ? "Water/micro-emulsion:" : "Oil/micro-emulsion:", this);
    // Each row takes four ids, the caption and then three edits: 18 and 19 to 21 for water, 22 and
    // 23 to 25 for oil.
    setKitControlId(caption, IDC_FIRST_G + 4 * r);
    g->addWidget(caption, 2 * r + 1, 0);
    for (int c = 0; c < 3; ++c) g->addWidget(new CEditZELTFloat(IDC_FIRST_G + 4 * r + 1 + c, this), 2 * r + 1, c + 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(correlation);
  layout->addWidget(huh);
  layout->addLayout(tension);
  layout->addLayout(g);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemInterTension::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Replaces the parenthesised unit given when the row was built.
  dlgSetItemText(this, IDC_XIFTW_UNITS, "dynes/cm");
  update();
  return result;
}

void CDlgUTChemInterTension::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, {IDC_HEALY_REED, IDC_HUH}, record.IFT);
  dlgDDXDouble(dx, 9, record.CHUH, -1);
  dlgDDXDouble(dx, 11, record.AHUH, -1);
  dlgDDXDouble(dx, IDC_XIFTW, record.XIFTW, -1);
  double* g[6] = {&record.G11, &record.G12, &record.G13, &record.G21, &record.G22, &record.G23};
  // The term i / 3 skips the caption id between the rows: i = 2 gives 21 for G13, i = 3 gives 23
  // for G21, and i = 5 gives 25 for G23.
  for (int i = 0; i < 6; ++i) dlgDDXDouble(dx, IDC_FIRST_G + 1 + i + i / 3, *g[i], -1);
}

void CDlgUTChemInterTension::update() {
  const bool huh = record.IFT == 1;
  // The two ranges are switched in opposition, and an IFT other than 1 enables the G fields. XIFTW
  // has id 13, outside both ranges, so it is unaffected by the choice.
  dlgEnableItemRange(this, IDC_FIRST_HUH, IDC_LAST_HUH, huh);
  dlgEnableItemRange(this, IDC_FIRST_G, IDC_LAST_G, !huh);
}

bool chInterfacialTensionCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUTChemInterTension dialog(sim->physical.ift);
  if (dialog.DoModal() != 1) return false;
  sim->physical.ift = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
