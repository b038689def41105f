/*
 * Runs the curve generator dialog on a session that holds the parameters and the ids of the three
 * curve series. Controls are filled from the session when the dialog opens and read back before
 * computing or accepting. Two edits serve two meanings each, the height or head and the percent or
 * point count; m_heightType and m_pointRule record which meaning is on show, so a switch can store
 * the old value before showing the other. On OK the caller's series ids are taken from the curve
 * buttons.
 */
#include "data/materials/ui/CDlgCurveGenerator.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cfloat>

#include "base/text/FormatReal.h"
#include "base/Messages.h"
#include "plots/series/XYSeries.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum { IDD_CURVE_GENERATOR = 1490 };

// The lower limit for typed parameters that must stay above zero.
constexpr double kSmallestPositive = 0.0001;

struct CurveView {
  const char* label;
  const char* yTitle;
};
// Moisture, conductivity, capacity: the id arrays, the buttons and the targets in mlGenerateCurves
// use the same order, so a change here has to be made in all of them.
const CurveView kCurveViews[3] = {{"Moisture content", "moist. content"},
                                  {"Relative conductivity", "rel. cond."},
                                  {"Water capacity", "water capac."}};

std::string realText(double value) { return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS); }

QRadioButton* radio(const char* text, int id, QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  setKitControlId(button, id);
  return button;
}

}  // namespace

// Builds, lays out and connects the controls; apart from the curve buttons, the session's values
// are put in later by LoadControls.
CDlgCurveGenerator::CDlgCurveGenerator(const std::string& materialName, QWidget* parent)
    : CDialogZELT(IDD_CURVE_GENERATOR, parent),
      m_session(materialName),
      m_heightType(m_session.params.curveType),
      m_pointRule(m_session.params.pointRule),
      m_linear(radio("Linear front", IDC_CURVE_LINEAR, this)),
      m_vanGenuchten(radio("van Genuchten equations", IDC_CURVE_VAN_GENUCHTEN, this)),
      m_preset(radio("Preset parameter values", IDC_CURVE_PRESET, this)),
      m_manual(radio("Manual paramater input", IDC_CURVE_MANUAL, this)),
      m_totalPoints(radio("Specify total number of points", IDC_CURVE_TOTAL_POINTS, this)),
      m_percent(radio("Specify max percent change", IDC_CURVE_PERCENT, this)),
      m_heightLabel(new QLabel(this)),
      m_thirdLabel(new QLabel(this)),
      m_betaLabel(new QLabel("van Genuchten beta:", this)),
      m_pointLabel(new QLabel(this)),
      m_height(new CEditZELTFloat(IDC_CURVE_HEIGHT, this)),
      m_thetaS(new CEditZELTFloat(IDC_CURVE_THETA_S, this)),
      m_thetaR(new CEditZELTFloat(IDC_CURVE_THETA_R, this)),
      m_third(new CEditZELTFloat(IDC_CURVE_THIRD, this)),
      m_beta(new CEditZELTFloat(IDC_CURVE_BETA, this)),
      m_pointValue(new CEditZELTFloat(IDC_CURVE_POINT_VALUE, this)),
      m_soil(new CComboBoxZELT(IDC_CURVE_SOIL, this)) {
  setWindowTitle("van Genuchten Curve Generator");
  // Each pair is a choice of its own, though all six share the dialog as parent.
  for (auto [first, second] : {std::pair{m_linear, m_vanGenuchten}, {m_preset, m_manual}, {m_totalPoints, m_percent}}) {
    auto* group = new QButtonGroup(this);
    group->addButton(first);
    group->addButton(second);
  }
  for (int row = 0; row < kSoilTextureCount; ++row) m_soil->AddString(mlSoilTexture(row)->name);
  // The height and point edits are left out because their ranges change with their meaning;
  // ShowHeight and ShowPointValue set them.
  for (CEditZELTFloat* edit : {m_thetaS, m_thetaR, m_third, m_beta}) edit->SetDoubleRange(kSmallestPositive, DBL_MAX);

  auto* grid = new QGridLayout;
  // row moves on with the last widget of a grid line, so widgets that share a line use the same
  // number.
  int row = 0;
  grid->addWidget(new QLabel(QString::fromStdString(materialName), this), row++, 0, 1, 2);
  grid->addWidget(m_linear, row, 0);
  grid->addWidget(m_vanGenuchten, row++, 1);
  grid->addWidget(m_heightLabel, row, 0);
  grid->addWidget(m_height, row++, 1);
  grid->addWidget(m_preset, row, 0);
  grid->addWidget(m_manual, row++, 1);
  grid->addWidget(m_soil, row++, 0, 1, 2);
  grid->addWidget(new QLabel("Saturated water content:", this), row, 0);
  grid->addWidget(m_thetaS, row++, 1);
  grid->addWidget(new QLabel("Residual water content:", this), row, 0);
  grid->addWidget(m_thetaR, row++, 1);
  grid->addWidget(m_thirdLabel, row, 0);
  grid->addWidget(m_third, row++, 1);
  grid->addWidget(m_betaLabel, row, 0);
  grid->addWidget(m_beta, row++, 1);
  grid->addWidget(m_totalPoints, row, 0);
  grid->addWidget(m_percent, row++, 1);
  grid->addWidget(m_pointLabel, row, 0);
  grid->addWidget(m_pointValue, row++, 1);
  auto* compute = new CButtonZELT("Compute Curves", IDC_CURVE_COMPUTE, this);
  grid->addWidget(compute, row++, 0, 1, 2);
  const int* ids[3] = {&m_session.moistureId, &m_session.relCondId, &m_session.waterCapId};
  for (int c = 0; c < 3; ++c) {
    // The curve's picture; a click opens the editor on it.
    m_curveButtons[c] = new CButtonXYSeries(IDC_CURVE_VIEW + c, this);
    m_curveButtons[c]->setToolTip(kCurveViews[c].label);
    m_curveButtons[c]->setMinimumSize(120, 60);
    m_curveButtons[c]->SetSeries(*ids[c], "press. head", kCurveViews[c].yTitle, XY_NO_LIST, 0, -1, nullptr, nullptr);
    m_summaries[c] = new QLabel(this);
    grid->addWidget(m_curveButtons[c], row, 0);
    grid->addWidget(m_summaries[c], row++, 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));

  connect(compute, &QPushButton::clicked, this, [this] { OnCompute(); });
  for (QRadioButton* button : {m_linear, m_vanGenuchten, m_totalPoints, m_percent})
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      // A switch toggles two buttons, one off and one on; acting on the one that goes on runs the
      // update once.
      if (on) UpdateControlStates();
    });
  for (QRadioButton* button : {m_preset, m_manual})
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      UpdateControlStates();
      ReshowTypedHeight();
    });
  // Connected after the rows are added, because a QComboBox selects its first row when an empty
  // box is filled, and that would put row 0 over the session's soil. An index of -1, no selection,
  // is stored as row 0.
  connect(m_soil, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    m_session.params.soilTexture = std::max(index, 0);
  });
  connect(m_height, &CEditZELTFloat::editingFinished, this, [this] { ReshowTypedHeight(); });
}

bool CDlgCurveGenerator::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Loading comes first, so that the update below finds type and rule unchanged and stores
  // nothing, and just sets labels and enabled states.
  LoadControls();
  UpdateControlStates();
  ShowCurveSummaries();
  return true;
}

void CDlgCurveGenerator::LoadControls() {
  const curvegenparams& p = m_session.params;
  {
    // The buttons are set one by one; a state change in between would store values not yet shown.
    const QSignalBlocker blockers[] = {QSignalBlocker(m_linear),      QSignalBlocker(m_vanGenuchten),
                                       QSignalBlocker(m_preset),      QSignalBlocker(m_manual),
                                       QSignalBlocker(m_totalPoints), QSignalBlocker(m_percent)};
    (p.curveType == CURVE_VAN_GENUCHTEN ? m_vanGenuchten : m_linear)->setChecked(true);
    (p.source == PARAMS_PRESET ? m_preset : m_manual)->setChecked(true);
    (p.pointRule == POINTS_PERCENT_CHANGE ? m_percent : m_totalPoints)->setChecked(true);
  }
  m_soil->setCurrentIndex(p.soilTexture);
  m_thetaS->SetDouble(p.thetaS, -1);
  m_thetaR->SetDouble(p.thetaR, -1);
  m_third->SetDouble(p.alphaOrMinKr, -1);
  m_beta->SetDouble(p.beta, -1);
  // Both must be set before the two calls below, which pick label, range and value by them.
  m_heightType = p.curveType;
  m_pointRule = p.pointRule;
  ShowHeight();
  ShowPointValue();
}

// The height edit belongs to the type it shows: the van Genuchten height or the linear front's head.
void CDlgCurveGenerator::StoreHeight() {
  // Goes by m_heightType and not by the radio buttons: during a switch those already show the new
  // type while the edit still holds the old type's number.
  if (m_heightType == CURVE_VAN_GENUCHTEN)
    m_session.params.maxHeight = m_height->GetDouble();
  else
    m_session.params.minHead = m_height->GetDouble();
}

void CDlgCurveGenerator::ShowHeight() {
  const bool vg = m_heightType == CURVE_VAN_GENUCHTEN;
  m_heightLabel->setText(vg ? "Max. height above water table:" : "Minimum pressure head:");
  // The two ranges do not overlap, so the range is changed before the value is set. The negative
  // range stops short of 0, by which the linear front's capacity would be divided.
  if (vg)
    m_height->SetDoubleRange(kSmallestPositive, DBL_MAX);
  else
    m_height->SetDoubleRange(-DBL_MAX, -0.00001);
  m_height->SetDouble(vg ? m_session.params.maxHeight : m_session.params.minHead, 1);
}

// The point edit belongs to the rule it shows: a percent (0.1 to 25) or a number of points (2 to 500).
// A number of points is shown whole, so that a typed fraction leaves the number the curves will get.
void CDlgCurveGenerator::ShowPointValue() {
  // The percent limits bound the work of the thinning: 25 percent gives 3 levels and 0.1 percent
  // gives 999.
  if (m_pointRule == POINTS_PERCENT_CHANGE) {
    m_pointValue->SetMaxDecimals(-1);
    m_pointValue->SetDoubleRange(0.1, 25);
    m_pointValue->SetDouble(m_session.params.maxPercentChange, -1);
  } else {
    m_pointValue->SetMaxDecimals(0);
    m_pointValue->SetIntRange(2, 500);
    m_pointValue->SetInt(m_session.params.maxPoints);
  }
}

// The typed height is the user's until it is stored: only its format changes, never its value.
void CDlgCurveGenerator::ReshowTypedHeight() { m_height->SetDouble(m_height->GetDouble(), 1); }

// Brings the dialog in line with the radio buttons: first it swaps the contents of the two shared
// edits where their meaning changed, then it sets labels and enabled states. Calling it again
// without a switch stores nothing.
void CDlgCurveGenerator::UpdateControlStates() {
  const int type = m_vanGenuchten->isChecked() ? CURVE_VAN_GENUCHTEN : CURVE_LINEAR_FRONT;
  if (type != m_heightType) {
    // Store, switch, show, in this order. A height of 20 typed for van Genuchten goes to
    // maxHeight, then the edit shows minHead, -10 by default. Setting the type first would put the
    // 20 into minHead.
    StoreHeight();
    m_heightType = type;
    ShowHeight();
  }
  const int rule = m_percent->isChecked() ? POINTS_PERCENT_CHANGE : POINTS_TOTAL;
  // The same exchange for the point edit, with m_pointRule still naming the old rule while its
  // value is stored.
  if (rule != m_pointRule) {
    if (m_pointRule == POINTS_PERCENT_CHANGE)
      m_session.params.maxPercentChange = m_pointValue->GetDouble();
    else
      m_session.params.maxPoints = static_cast<int>(m_pointValue->GetDouble());
    m_pointRule = rule;
    ShowPointValue();
  }
  const bool vg = type == CURVE_VAN_GENUCHTEN, manual = m_manual->isChecked();
  m_pointLabel->setText(rule == POINTS_PERCENT_CHANGE ? "Max percent change:" : "Max total points:");
  // The point rule matters to the van Genuchten curves alone; a linear front has two points per
  // curve whatever is set here.
  for (QWidget* w : {static_cast<QWidget*>(m_totalPoints), static_cast<QWidget*>(m_percent),
                     static_cast<QWidget*>(m_pointLabel), static_cast<QWidget*>(m_pointValue)})
    w->setEnabled(vg);
  m_soil->setEnabled(!manual);
  for (QWidget* w : {static_cast<QWidget*>(m_thetaS), static_cast<QWidget*>(m_thetaR), static_cast<QWidget*>(m_third),
                     static_cast<QWidget*>(m_thirdLabel)})
    w->setEnabled(manual);
  // Beta has no part in a typed linear front, and a preset takes its n from the soil table.
  m_beta->setEnabled(manual && vg);
  m_betaLabel->setEnabled(manual && vg);
  // The third edit feeds alphaOrMinKr, which is a minimum conductivity just for a typed linear
  // front.
  m_thirdLabel->setText(manual && !vg ? "Minimum Kr:" : "van Genuchten alpha");
}

// Copies all controls into the session's parameters, the disabled ones too. Typed values therefore
// survive while a preset is chosen, and mlResolveVanGenuchten passes over them for a valid soil
// row.
void CDlgCurveGenerator::ReadControls() {
  curvegenparams& p = m_session.params;
  // m_heightType agrees with the radio buttons here, since a change of type has already gone
  // through UpdateControlStates.
  StoreHeight();
  p.curveType = m_vanGenuchten->isChecked() ? CURVE_VAN_GENUCHTEN : CURVE_LINEAR_FRONT;
  p.source = m_preset->isChecked() ? PARAMS_PRESET : PARAMS_MANUAL;
  p.soilTexture = std::max(m_soil->currentIndex(), 0);
  p.thetaS = m_thetaS->GetDouble();
  p.thetaR = m_thetaR->GetDouble();
  p.alphaOrMinKr = m_third->GetDouble();
  p.beta = m_beta->GetDouble();
  p.pointRule = m_percent->isChecked() ? POINTS_PERCENT_CHANGE : POINTS_TOTAL;
  if (p.pointRule == POINTS_PERCENT_CHANGE)
    p.maxPercentChange = m_pointValue->GetDouble();
  else
    p.maxPoints = static_cast<int>(m_pointValue->GetDouble());
}

void CDlgCurveGenerator::OnCompute() {
  // The session computes from its own parameters, so what is typed has to be read first.
  ReadControls();
  utWaitCursor(1);
  m_session.Compute(m_soil->currentText().toStdString());
  utWaitCursor(0);
  // Run after computing, so that the summaries and buttons take up the ids the session holds now.
  ShowCurveSummaries();
}

// Reads the points back from the series instead of keeping them, and points the buttons at the
// session's ids again.
void CDlgCurveGenerator::ShowCurveSummaries() {
  const int ids[3] = {m_session.moistureId, m_session.relCondId, m_session.waterCapId};
  for (int c = 0; c < 3; ++c) {
    std::vector<double> y;
    xyGetYValues(ids[c], y);
    // The range labels stand even while the curve has no points; only their values are left out.
    std::string low, high;
    // The test also guards the dereferencing below: for an empty range minmax_element returns end
    // iterators.
    if (!y.empty()) {
      const auto [least, most] = std::minmax_element(y.begin(), y.end());
      low = realText(*least);
      high = realText(*most);
    }
    const std::string text = "Num pts.: " + std::to_string(y.size()) + "  Min Y: " + low + "  Max Y: " + high;
    m_summaries[c]->setText(QString::fromStdString(text));
    m_curveButtons[c]->SetSeries(ids[c], "press. head", kCurveViews[c].yTitle, XY_NO_LIST, 0, -1, nullptr, nullptr);
  }
}

// Asks the button, not the session, so a change made through the curve's editor counts. An index
// outside 0 to 2 gives -1, like a button without a series.
int CDlgCurveGenerator::ShownSeriesId(int c) const { return c >= 0 && c < 3 ? m_curveButtons[c]->SeriesId() : -1; }

void CDlgCurveGenerator::OnOK() {
  // Values typed since the last computation are stored as parameters, but OnCompute is not called,
  // so pressing OK does not by itself bring the curves up to date with them.
  ReadControls();
  m_session.Accept();
  CDialogZELT::OnOK();
}

void CDlgCurveGenerator::OnCancel() {
  // The controls are not read here, so what was typed last does not reach the session.
  m_session.Discard();
  CDialogZELT::OnCancel();
}

bool mlGenerateCurves(const std::string& materialName, int& moistureId, int& relCondId, int& waterCapId) {
  CDlgCurveGenerator generator(materialName);
  // 1 is the result for OK; any other leaves the three ids as they were. The generator outlives
  // DoModal, so its buttons can still be asked below.
  if (generator.DoModal() != 1) return false;
  // The material takes the curves as the buttons show them: one emptied in its editor keeps the old.
  int* const targets[3] = {&moistureId, &relCondId, &waterCapId};
  // Shown ids of 12, -1 and 14 set the moisture and capacity ids and leave the conductivity id
  // unchanged.
  for (int c = 0; c < 3; ++c)
    if (const int shown = generator.ShownSeriesId(c); shown != -1) *targets[c] = shown;
  return true;
}
