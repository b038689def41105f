/*
 * Builds and runs the wizard page for capture-zone options. OnSetActive loads the controls from
 * the sheet, and OnWizardBack stores them there again, so the choices kept in the sheet survive a
 * trip to the first page. OnWizardFinish instead copies the choices into the page's own public
 * members. The radio groups work with positions counted from 0, and those positions are what the
 * loading and storing code tests.
 */
#include "data/tools/ui/DlgRiskWizCap2.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/RiskWiz.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {

enum {
  IDD_RISK_CAPTURE = 4277,
  IDC_INDIVIDUAL_WELLS = 2099, IDC_WELL_GROUPS = 2100,
  IDC_WATER_TABLE = 2101, IDC_WITHIN_CELLS = 2102,
  IDC_TO_END = 2108, IDC_SPECIFIED = 2109, IDC_DURATION = 2338,
  IDC_PASS_THROUGH = 5, IDC_STOP = 6, IDC_STOP_ABOVE = 7, IDC_FRACTION_LABEL = 9, IDC_FRACTION = 11,
  IDC_FRACTION_SLIDER = 2315,
  IDC_SELECT = 2337, IDC_WEIGHT = 2103, IDC_FACTOR = 2319,
};
// The largest finite single-precision value, used as the upper limit of the tracking duration.
constexpr double LARGEST_FLOAT = 3.4028234663852886e38;
// Position of the third weak-sink radio button. It must follow the order in which the constructor
// lists them.
constexpr int WEAK_SINK_STOP_ABOVE = 2;

// A titled group of radio buttons numbered from 0 in the order given.
QButtonGroup* radioGroup(QWidget* page, QVBoxLayout* layout, const char* title,
                         std::initializer_list<std::pair<const char*, int>> radios, QWidget** box) {
  auto* frame = new QGroupBox(title, page);
  auto* inside = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(page);
  // The button ids in the group are positions, separate from the control ids. Reordering the
  // radios of a group therefore changes the meaning of the numbers read from it.
  int index = 0;
  for (const auto& [text, id] : radios) {
    auto* radio = new CRadioButtonZELT(text, id, frame);
    group->addButton(radio, index++);
    inside->addWidget(radio);
  }
  layout->addWidget(frame);
  *box = frame;
  return group;
}

// checkedId is -1 when no button is checked; that counts as the first choice, 0.
int checkedIndex(const QButtonGroup* group) { return std::max(group->checkedId(), 0); }

}  // namespace

CDlgRiskWizCap2::CDlgRiskWizCap2(CRiskWiz* sheet)
    : CPropertyPageZELT(IDD_RISK_CAPTURE, sheet), m_sheet(sheet) {
  SetPageTitle("Capture Zone Analysis");
  auto* layout = new QVBoxLayout(this);
  QWidget* box = nullptr;
  m_targets = radioGroup(this, layout, "Analysis options",
                         {{"Individual wells", IDC_INDIVIDUAL_WELLS},
                          {"Well groups (based on zone codes)", IDC_WELL_GROUPS}},
                         &box);
  m_starts = radioGroup(this, layout, "Particle starting locations",
                        {{"Distribute particles on water table surface", IDC_WATER_TABLE},
                         {"Distribute particles within cells", IDC_WITHIN_CELLS}},
                        &box);
  m_durations = radioGroup(this, layout, "Tracking duration",
                           {{"To end", IDC_TO_END}, {"Specified duration", IDC_SPECIFIED}}, &box);
  // Each radioGroup call overwrites box, so at this point it is the duration frame and the edit
  // field lands inside it. The fraction controls further down rely on box being the weak-sink
  // frame in the same way.
  m_duration = new CEditZELTFloat(IDC_DURATION, box);
  box->layout()->addWidget(m_duration);
  m_weakSinks = radioGroup(this, layout, "Particle termination at cells with weak sinks",
                           {{"Pass through cells with weak sinks", IDC_PASS_THROUGH},
                            {"Stop in cells with weak sinks", IDC_STOP},
                            {"Stop if discharge to sink > specified fraction of inflow to cell", IDC_STOP_ABOVE}},
                           &box);
  auto* fractionRow = new QHBoxLayout;
  auto* fractionLabel = new QLabel("Fraction:", box);
  setKitControlId(fractionLabel, IDC_FRACTION_LABEL);
  m_fraction = new CEditZELTFloat(IDC_FRACTION, box);
  m_slider = new CSliderCtrlZELTFloat(IDC_FRACTION_SLIDER, box);
  m_slider->setOrientation(Qt::Horizontal);
  fractionRow->addWidget(fractionLabel);
  fractionRow->addWidget(m_fraction);
  fractionRow->addWidget(m_slider, 1);
  // The cast holds because radioGroup gives each frame a QVBoxLayout. It is needed because QLayout
  // itself has no addLayout.
  static_cast<QVBoxLayout*>(box->layout())->addLayout(fractionRow);

  auto* placementRow = new QHBoxLayout;
  placementRow->addWidget(new QLabel("Particle placement within cells", this));
  m_select = new CButtonZELT("Select...", IDC_SELECT, this);
  placementRow->addWidget(m_select);
  layout->addLayout(placementRow);
  m_weight = new CToggleBoxZELT("Weight results based on residual error", IDC_WEIGHT, this);
  layout->addWidget(m_weight);
  auto* factorRow = new QHBoxLayout;
  factorRow->addWidget(new QLabel("Weighting factor:", this));
  m_factor = new CEditZELTFloat(IDC_FACTOR, this);
  factorRow->addWidget(m_factor);
  layout->addLayout(factorRow);

  for (QButtonGroup* group : {m_durations, m_weakSinks})
    connect(group, &QButtonGroup::idClicked, this, [this] { UpdateControls(); });
  connect(m_weight, &QCheckBox::clicked, this, [this] { UpdateControls(); });
  connect(m_select, &QAbstractButton::clicked, this, [this] { OnSelectPlacement(); });
}

// Runs on each activation of the page, so the controls are reloaded from the sheet whenever the
// user comes back to it.
bool CDlgRiskWizCap2::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  m_targets->button(m_sheet->m_wellGroups ? 1 : 0)->setChecked(true);
  m_starts->button(m_sheet->m_withinCells ? 1 : 0)->setChecked(true);
  m_durations->button(m_sheet->m_specifiedDuration ? 1 : 0)->setChecked(true);
  // Without the clamp a number outside the group would make button() return null. A stored 5
  // selects the third choice, a stored -1 the first.
  m_weakSinks->button(std::clamp(m_sheet->m_weakSinkOption, 0, 2))->setChecked(true);
  m_weight->setChecked(m_sheet->m_weightResults);
  // The range is set before the value here and for the duration, so that the value meets the
  // limits that apply to it.
  m_factor->SetDoubleRange(1.0, 1000.0);
  m_factor->SetDouble(m_sheet->m_weightingFactor, -1);
  m_duration->SetDoubleRange(0.0, LARGEST_FLOAT);
  m_duration->SetDouble(m_sheet->m_duration, -1);
  m_slider->SetDecimals(2);
  m_slider->SetRange(0.0, 1.0);
  m_fraction->SetDoubleRange(0.0, 1.0);
  dlgPairControls(this, IDC_FRACTION, IDC_FRACTION_SLIDER);
  // The placement dialog belongs to the particle-tracking side; without it there is nothing to open.
  m_select->setEnabled(fnHasParticlePlacementEditor());
  // Checking buttons from code emits no clicked signal, so the enabled states have to be brought
  // up to date by hand.
  UpdateControls();
  m_sheet->setWindowTitle("Capture Zone Analysis");
  return true;
}

// Enables each number only while the choice that uses it is selected. Disabled fields keep their
// contents, so switching back shows the earlier number.
void CDlgRiskWizCap2::UpdateControls() {
  m_factor->setEnabled(m_weight->isChecked());
  m_duration->setEnabled(m_durations->checkedId() == 1);
  const bool fraction = m_weakSinks->checkedId() == WEAK_SINK_STOP_ABOVE;
  m_fraction->setEnabled(fraction);
  m_slider->setEnabled(fraction);
}

void CDlgRiskWizCap2::OnSelectPlacement() {
  // The editor works on a copy, so cancelling leaves the sheet's placement, including its mode,
  // unchanged.
  ParticlePlacement placement = m_sheet->m_placement;
  // The mode follows the radio button as it stands on the page, because the sheet's m_withinCells
  // is not updated until Back. Water table gives 2, within cells gives 0.
  placement.mode = m_starts->checkedId() == 0 ? 2 : 0;
  if (!fnEditParticlePlacement(placement)) return;
  m_sheet->m_placement = placement;
  if (const auto& modified = fnGetDataSetItemServices().setProjectModified) modified();
}

void CDlgRiskWizCap2::StoreChoices() {
  m_sheet->m_wellGroups = m_targets->checkedId() == 1;
  m_sheet->m_withinCells = m_starts->checkedId() == 1;
  m_sheet->m_weightResults = m_weight->isChecked();
  m_sheet->m_weightingFactor = m_factor->GetDouble();
  m_sheet->m_specifiedDuration = m_durations->checkedId() == 1 ? 1 : 0;
  // The duration is stored even when "To end" is selected, so the number reappears when the page
  // is opened again.
  m_sheet->m_duration = m_duration->GetDouble();
  m_sheet->m_weakSinkOption = checkedIndex(m_weakSinks);
}

int CDlgRiskWizCap2::OnWizardBack() {
  // The choices are stored before the page changes, since the next activation of this page reloads
  // them from the sheet.
  StoreChoices();
  m_sheet->SetWizardButtons(WIZARD_NEXT);
  m_sheet->SetActivePage(RISK_PAGE_MODEL);
  return 0;
}

bool CDlgRiskWizCap2::OnWizardFinish() {
  m_wellGroups = m_targets->checkedId() == 1;
  m_withinCells = m_starts->checkedId() == 1;
  m_weightResults = m_weight->isChecked();
  m_weightingFactor = m_factor->GetDouble();
  // Folds choice and number into one value: "Specified duration" with 365 gives 365, while "To
  // end" gives -1 whatever the field holds.
  m_durationValue = m_durations->checkedId() == 1 ? m_duration->GetDouble() : -1.0;
  m_weakSinkOption = checkedIndex(m_weakSinks);
  // The fraction counts only for the third weak-sink choice. With "Stop in cells with weak sinks"
  // and 0.5 still in the field, the result is 0.
  m_fractionValue = m_weakSinkOption == WEAK_SINK_STOP_ABOVE ? m_fraction->GetDouble() : 0.0;
  return true;
}
