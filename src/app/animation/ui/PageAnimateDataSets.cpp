/*
 * Lays out the time range, spacing and clock controls and exchanges them with the sheet's options.
 * Typed values stay in the controls until an exchange saves them, so the canvas, which draws from
 * the options, shows the range last saved. The spacing buttons decide which of the two spacing
 * fields is enabled, and a time edit is clamped when the user finishes editing it.
 */
#include "app/animation/ui/PageAnimateDataSets.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/animation/ui/DataSetTimeLine.h"
#include "app/animation/ui/SheetAnimate.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

namespace {

enum {
  IDD_ANIMATE_DATA_SETS = 4479,
  IDC_TIME_LINE = 33,
  IDC_BEGIN_TIME = 35,
  IDC_END_TIME = 37,
  IDC_MATCH_STEPS = 94,
  IDC_CONSTANT_INTERVAL = 95,
  IDC_FRAMES_BETWEEN = 39,
  IDC_TIME_INTERVAL = 31,
  IDC_DISPLAY_CLOCK = 50,
};

constexpr int kTimeLineHeight = 40;

}  // namespace

CPageAnimateDataSets::CPageAnimateDataSets(CSheetAnimate* sheet)
    : CPageAnimateStep(IDD_ANIMATE_DATA_SETS, ANIMATE_DATA_SETS, sheet) {
  SetPageTitle("Animation Wizard - Data Sets");
  auto* layout = new QVBoxLayout(this);
  auto* canvas = new CCanvasWindowZELT(IDC_TIME_LINE, this);
  canvas->setMinimumHeight(kTimeLineHeight);
  layout->addWidget(canvas);
  auto* range = new QHBoxLayout;
  auto* begin = new CEditZELTFloat(IDC_BEGIN_TIME, this);
  auto* end = new CEditZELTFloat(IDC_END_TIME, this);
  range->addWidget(kitLabelledField(this, "Run simulation from time:", begin));
  range->addWidget(kitLabelledField(this, "to:", end));
  layout->addLayout(range);
  auto* match = new CRadioButtonZELT("Match time steps", IDC_MATCH_STEPS, this);
  auto* constant = new CRadioButtonZELT("Use constant interval", IDC_CONSTANT_INTERVAL, this);
  // A QButtonGroup is exclusive by default, so checking one button clears the other.
  auto* spacing = new QButtonGroup(this);
  spacing->addButton(match);
  spacing->addButton(constant);
  layout->addWidget(match);
  layout->addWidget(kitLabelledField(this, "Frames between time steps:", new CEditZELTInt(IDC_FRAMES_BETWEEN, this)));
  layout->addWidget(constant);
  layout->addWidget(kitLabelledField(this, "Time interval:", new CEditZELTFloat(IDC_TIME_INTERVAL, this)));
  layout->addWidget(new CToggleBoxZELT("Display clock", IDC_DISPLAY_CLOCK, this));
  // Setting a check from code does not emit clicked, so OnSetActive calls UpdateEnabling as well.
  for (auto* button : {match, constant}) connect(button, &QAbstractButton::clicked, this, [this] { UpdateEnabling(); });
  connect(begin, &QLineEdit::editingFinished, this, [this] { ClampTime(IDC_BEGIN_TIME); });
  connect(end, &QLineEdit::editingFinished, this, [this] { ClampTime(IDC_END_TIME); });
}

void CPageAnimateDataSets::DoDataExchange(CDataExchange& dx) {
  CPropertyPageZELT::DoDataExchange(dx);
  EAnimationOpts& o = m_sheet->Options();
  dlgDDXDouble(dx, IDC_BEGIN_TIME, o.beginTime, -1);
  dlgDDXDouble(dx, IDC_END_TIME, o.endTime, -1);
  // Both radio buttons share frameSpacing; the exchange is given the id of the first.
  dlgDDXRadio(dx, IDC_MATCH_STEPS, o.frameSpacing);
  dlgDDXInt(dx, IDC_FRAMES_BETWEEN, o.framesBetweenTimeSteps);
  dlgDDXDouble(dx, IDC_TIME_INTERVAL, o.timeInterval, -1);
  flExchangeCheck(dx, IDC_DISPLAY_CLOCK, o.displayClock);
}

bool CPageAnimateDataSets::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  UpdateEnabling();
  return true;
}

void CPageAnimateDataSets::UpdateEnabling() {
  const bool match = dlgIsChecked(this, IDC_MATCH_STEPS);
  dlgEnableItem(this, IDC_FRAMES_BETWEEN, match);
  dlgEnableItem(this, IDC_TIME_INTERVAL, !match);
}

// The limits come from the options, not from the other edit: with 0 to 100 held there, 120 becomes
// 100 and -5 becomes 0. Once an exchange saves a narrower range, that range is the new limit.
void CPageAnimateDataSets::ClampTime(int id) {
  auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, id));
  if (!edit) return;
  const EAnimationOpts& o = m_sheet->Options();
  const double value = edit->GetDouble();
  // std::clamp needs a low bound that is not above the high one, so the two times are ordered
  // first; begin 10 and end 2 give the limits 2 and 10.
  const double clamped = std::clamp(value, std::min(o.beginTime, o.endTime), std::max(o.beginTime, o.endTime));
  // A value already inside the limits is not written back, which keeps the text as typed.
  if (clamped != value) edit->SetDouble(clamped, -1);
}

void CPageAnimateDataSets::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  fliDrawDataSetTimeLine(*painter, m_sheet->Options(), width, height);
}
