/*
 * Lets the user edit the analysis options on a copy of the record and stores them only after OK.
 * Most fields travel through DoDataExchange, but the model type and the unconfined model are
 * loaded in OnInitDialog and read back in OnOK. The combo of unconfined models is enabled only
 * while the unconfined button is chosen.
 */
#include "models/seep2d/ui/CDlgSeep2dAnalysis.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DlgUnits.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { IDC_LENGTH_UNITS = 20000, IDC_WEIGHT_UNITS = 20500 };

QLabel* unitsLabel(QWidget* dialog, int id) {
  auto* label = new QLabel("(Units)", dialog);
  setKitControlId(label, id);
  return label;
}

}  // namespace

CDlgSeep2dAnalysis::CDlgSeep2dAnalysis(const seep2danalysisrec& analysis, QWidget* parent)
    : CDialogZELT(IDD_SEEP2D_ANALYSIS, parent),
      record(analysis),
      m_title(new CEditZELT(IDC_SP_TITLE, this)),
      m_confined(new CRadioButtonZELT("Confined", IDC_SP_CONFINED, this)),
      m_unconfined(new CRadioButtonZELT("Unconfined:", IDC_SP_UNCONFINED, this)),
      m_model(new CComboBoxZELT(IDC_SP_UNCONFINED_MODEL, this)) {
  setWindowTitle("SEEP2D Analysis Options");
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Title:", this), 0, 0);
  fields->addWidget(m_title, 0, 1, 1, 2);
  fields->addWidget(new QLabel("Datum:", this), 1, 0);
  fields->addWidget(new CEditZELTFloat(IDC_SP_DATUM, this), 1, 1);
  fields->addWidget(unitsLabel(this, IDC_LENGTH_UNITS), 1, 2);
  fields->addWidget(new QLabel("Unit weight of water:", this), 2, 0);
  fields->addWidget(new CEditZELTFloat(IDC_SP_UNIT_WEIGHT, this), 2, 1);
  fields->addWidget(unitsLabel(this, IDC_WEIGHT_UNITS), 2, 2);
  // Radio buttons exclude each other among siblings, so the two group boxes keep the problem type
  // and the model type independent.
  auto* problem = new QGroupBox("Problem type", this);
  auto* problemLayout = new QVBoxLayout(problem);
  problemLayout->addWidget(new CRadioButtonZELT("Plane flow", IDC_SP_PLANE, problem));
  problemLayout->addWidget(new CRadioButtonZELT("Axisymetric flow", IDC_SP_AXISYMMETRIC, problem));
  auto* model = new QGroupBox("Model type", this);
  auto* modelLayout = new QGridLayout(model);
  modelLayout->addWidget(m_confined, 0, 0);
  modelLayout->addWidget(m_unconfined, 1, 0);
  modelLayout->addWidget(m_model, 1, 1);
  // The order of these names is the meaning of unconfinedModel: entry 0 is the deforming mesh,
  // entry 2 Van Genuchten. Reordering them would change what stored records select.
  for (const char* name : {"Saturated with deforming mesh", "Saturated/Unsaturated with linear front",
                           "Van Genuchten saturated/unsaturated model"})
    m_model->AddString(name);
  auto* units = new CButtonZELT("Units...", IDC_SP_UNITS, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(problem);
  layout->addWidget(model);
  layout->addWidget(new CToggleBoxZELT("Compute flow lines", IDC_SP_FLOW_LINES, this));
  layout->addWidget(units);
  layout->addLayout(kitOkCancelRow(this));
  // The clicked signal comes from the user's action and not from setChecked, so OnInitDialog has
  // to set the combo's state itself.
  connect(m_confined, &QRadioButton::clicked, this, [this] { m_model->setEnabled(false); });
  connect(m_unconfined, &QRadioButton::clicked, this, [this] { m_model->setEnabled(true); });
  // The textEdited signal is not sent for setText, so the corrected text written by cleanTitle
  // does not call it again.
  connect(m_title, &QLineEdit::textEdited, this, [this] { cleanTitle(); });
  connect(units, &QAbstractButton::clicked, this, [this] {
    gnDoUnitsDialog();
    UpdateUnitsLabels();
  });
}

bool CDlgSeep2dAnalysis::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool unconfined = record.modelType == SEEP_UNCONFINED;
  (unconfined ? m_unconfined : m_confined)->setChecked(true);
  // A stored value outside 0 to 2 falls back to the first model; 5, for example, selects entry 0.
  m_model->setCurrentIndex(record.unconfinedModel >= 0 && record.unconfinedModel <= 2 ? record.unconfinedModel : 0);
  m_model->setEnabled(unconfined);
  return result;
}

void CDlgSeep2dAnalysis::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_SP_TITLE, record.title);
  dlgDDXDouble(dx, IDC_SP_DATUM, record.datum, -1);
  dlgDDXDouble(dx, IDC_SP_UNIT_WEIGHT, record.unitWeight, -1);
  dlgDDXRadio(dx, IDC_SP_PLANE, record.problemType);
  // The check box is exchanged through a byte, and the switch is brought to 0 or 1 in both
  // directions, so another nonzero value comes back as 1.
  unsigned char flowLines = record.computeFlowLines ? 1 : 0;
  dlgDDXBoolCheck(dx, IDC_SP_FLOW_LINES, flowLines);
  record.computeFlowLines = flowLines ? 1 : 0;
}

void CDlgSeep2dAnalysis::cleanTitle() {
  std::string text = m_title->text().toStdString();
  // The text is cleaned in place and the result is 0 when nothing was removed; the edit is then
  // left alone, which also keeps the cursor where it is.
  if (ptRemoveInvalidNameChars(text) == 0) return;
  ptWarnInvalidCharacter();
  m_title->setText(QString::fromStdString(text));
  m_title->setFocus();
}

void CDlgSeep2dAnalysis::OnOK() {
  // The exchange must come first, since it fills record.title for the test below. A failed
  // exchange or an empty title leaves the dialog open; the record may have changed by then, but it
  // is only the working copy.
  if (!UpdateData(true)) return;
  if (record.title.empty()) {
    utMessage(MSG_WARNING, "Please enter a name");
    m_title->setFocus();
    return;
  }
  record.modelType = m_unconfined->isChecked() ? SEEP_UNCONFINED : SEEP_CONFINED;
  // The combo's entry is stored even for a confined problem, so the choice is still there when the
  // user goes back to unconfined.
  record.unconfinedModel = m_model->currentIndex();
  EndDialog(1);
}

bool spDoAnalysisOptions() {
  CDlgSeep2dAnalysis dialog(spAnalysis(), QApplication::activeWindow());
  // The 1 is the value OnOK passes to EndDialog; with any other result the analysis record and the
  // modified flag stay untouched.
  if (dialog.DoModal() == 1) {
    spAnalysis() = dialog.record;
    setProjectModifiedFlags(PM_DATA, 1);
  }
  return true;
}
