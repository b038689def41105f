/*
 * Implements an integer slider and a real-valued one built on it, each paired with a buddy
 * control. User moves reach the virtual PushToBuddy, which sends the position to the buddy's id
 * through the parent. Values from the buddy enter by TakeBuddyValue, which zeroes m_nBuddyId while
 * it sets the position. The real slider keeps its range and value as doubles beside the scaled
 * integers, so that a change of decimals can rescale from them.
 */
#include "uikit/ui/SliderCtrlZELT.h"

#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"
#include "uikit/ControlRules.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

CSliderCtrlZELT::CSliderCtrlZELT(int id, QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
  // Only the user's moves push; a value set by the buddy comes with the link cut.
  connect(this, &QSlider::actionTriggered, this, [this] {
    // Qt emits actionTriggered before value() takes the new position, so the push is queued to run
    // after the slider has updated.
    QMetaObject::invokeMethod(this, [this] { PushToBuddy(); }, Qt::QueuedConnection);
  });
  connect(this, &QSlider::sliderMoved, this, [this] { PushToBuddy(); });
}

void CSliderCtrlZELT::LinkBuddy(int buddyId) {
  m_nBuddyId = buddyId;
  // The current position is sent at once, without waiting for a first move.
  PushToBuddy();
}

void CSliderCtrlZELT::PushToBuddy() {
  BuddyValue value;
  value.integer = this->value();
  dlgPushBuddyValue(parentWidget(), m_nBuddyId, value);
}

void CSliderCtrlZELT::TakeBuddyValue(const BuddyValue& value) {
  const int saved = m_nBuddyId;
  m_nBuddyId = 0;
  switch (value.kind) {
    case BuddyValue::Integer: setValue(value.integer); break;
    case BuddyValue::Real: setValue(static_cast<int>(std::trunc(value.real))); break;
    case BuddyValue::Text: setValue(value.text ? std::atoi(value.text) : 0); break;
  }
  m_nBuddyId = saved;
}

void CSliderCtrlZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QSlider::mouseMoveEvent(event);
}

CSliderCtrlZELTFloat::CSliderCtrlZELTFloat(int id, QWidget* parent) : CSliderCtrlZELT(id, parent) {
  // The range goes in before the value, because setValue clamps to the range in force.
  SetRange(m_dMinimum, m_dMaximum);
  SetPos(m_dValue);
  connect(this, &QSlider::sliderMoved, this, [this] { showValueTip(); });
}

double CSliderCtrlZELTFloat::GetPos() const { return ::sliderValue(value(), m_nDecimals); }

void CSliderCtrlZELTFloat::SetPos(double x) {
  // Keeps x in full, though the slider holds a truncated position: at 1 decimal, 2.57 becomes
  // position 25 and GetPos answers 2.5.
  m_dValue = x;
  setValue(::sliderPosition(x, m_nDecimals));
}

double CSliderCtrlZELTFloat::GetLineSize() const { return ::sliderValue(singleStep(), m_nDecimals); }

double CSliderCtrlZELTFloat::SetLineSize(double x) {
  const double old = GetLineSize();
  // A step finer than the scale would truncate to 0 and move nothing; 0.05 at 1 decimal is raised
  // to one position, 0.1.
  setSingleStep(std::max(1, ::sliderPosition(x, m_nDecimals)));
  return old;
}

double CSliderCtrlZELTFloat::GetPageSize() const { return ::sliderValue(pageStep(), m_nDecimals); }

double CSliderCtrlZELTFloat::SetPageSize(double x) {
  const double old = GetPageSize();
  setPageStep(std::max(1, ::sliderPosition(x, m_nDecimals)));
  return old;
}

void CSliderCtrlZELTFloat::GetRange(double& minimum, double& maximum) const {
  minimum = m_dMinimum;
  maximum = m_dMaximum;
}

void CSliderCtrlZELTFloat::SetRangeMin(double x) {
  m_dMinimum = x;
  setMinimum(::sliderPosition(x, m_nDecimals));
}

void CSliderCtrlZELTFloat::SetRangeMax(double x) {
  m_dMaximum = x;
  setMaximum(::sliderPosition(x, m_nDecimals));
}

void CSliderCtrlZELTFloat::SetTicFreq(double x) {
  setTickInterval(std::max(1, ::sliderPosition(x, m_nDecimals)));
  if (tickPosition() == QSlider::NoTicks) setTickPosition(QSlider::TicksBelow);
}

void CSliderCtrlZELTFloat::SetRange(double a, double b) {
  m_dMinimum = std::min(a, b);
  m_dMaximum = std::max(a, b);
  setRange(::sliderPosition(m_dMinimum, m_nDecimals), ::sliderPosition(m_dMaximum, m_nDecimals));
}

void CSliderCtrlZELTFloat::SetDecimals(int decimals) {
  // The steps are read as real numbers first, since their getters convert with the current
  // decimals. The value comes from m_dValue rather than GetPos, so 2.5 set at 0 decimals stands at
  // 2 and returns to 2.5 at 1 decimal.
  const double line = GetLineSize(), page = GetPageSize(), value = m_dValue;
  m_nDecimals = decimals;
  SetRange(m_dMinimum, m_dMaximum);
  SetLineSize(line);
  SetPageSize(page);
  SetPos(value);
}

void CSliderCtrlZELTFloat::PushToBuddy() {
  // A user's move changes only the integer position, so m_dValue is refreshed here; otherwise
  // SetDecimals would bring back an older value.
  m_dValue = GetPos();
  BuddyValue value;
  value.kind = BuddyValue::Real;
  value.real = m_dValue;
  value.decimals = m_nDecimals;
  dlgPushBuddyValue(parentWidget(), m_nBuddyId, value);
}

void CSliderCtrlZELTFloat::TakeBuddyValue(const BuddyValue& value) {
  const int saved = m_nBuddyId;
  m_nBuddyId = 0;
  switch (value.kind) {
    case BuddyValue::Integer: SetPos(value.integer); break;
    case BuddyValue::Real:
      // The sender's scale is adopted before the position is set, so its digits are not cut off on
      // the old one; -1 leaves the scale alone.
      if (value.decimals != m_nDecimals && value.decimals != -1) SetDecimals(value.decimals);
      SetPos(value.real);
      break;
    case BuddyValue::Text: SetPos(value.text ? std::atof(value.text) : 0.0); break;
  }
  m_nBuddyId = saved;
  update();
}

void CSliderCtrlZELTFloat::showValueTip() {
  const QString text = QString::fromStdString(ouFormatReal(GetPos(), m_nDecimals, 0, 0));
  QToolTip::showText(mapToGlobal(QPoint(width(), height() / 2)), text, this);
}
