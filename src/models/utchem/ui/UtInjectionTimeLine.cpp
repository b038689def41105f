/*
 * Draws the injection periods as ticks on a horizontal axis and turns a mouse press into a period
 * index for the clicked callback. Drawing and hit testing share the axis limits and one time
 * record, which is held by reference and must outlive the widget.
 */
#include "models/utchem/ui/UtInjectionTimeLine.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "models/utchem/UtchemInjectionPeriods.h"

CUtInjectionTimeLine::CUtInjectionTimeLine(chtimerec& time, QWidget* parent) : QWidget(parent), m_time(time) {
  setMinimumHeight(40);
}

std::vector<int> CUtInjectionTimeLine::TickPositions() const {
  const int n = static_cast<int>(m_time.periods.size());
  const double total = chPeriodStart(m_time, n);
  const int left = axisLeft(), span = axisRight() - axisLeft();
  std::vector<int> ticks;
  for (int k = 0; k <= n; ++k) {
    // Ticks are spaced by elapsed time, or evenly when the total is zero. At width 400 the axis
    // runs from 20 to 380, so a start at a quarter of the total falls at 20 + 90 = 110.
    const double share = total > 0.0 ? chPeriodStart(m_time, k) / total : (n > 0 ? double(k) / n : 0.0);
    ticks.push_back(left + static_cast<int>(share * span + 0.5));
  }
  return ticks;
}

int CUtInjectionTimeLine::PeriodAt(int x) const {
  // A widget too narrow for an axis would otherwise divide by zero.
  const int span = std::max(1, axisRight() - axisLeft());
  return chPeriodAtPosition(m_time, double(x - axisLeft()) / span);
}

void CUtInjectionTimeLine::paintEvent(QPaintEvent*) {
  // This changes the shared record itself, so it must come before TickPositions.
  chClampPeriodDurations(m_time);
  QPainter painter(this);
  const std::vector<int> ticks = TickPositions();
  const int middle = height() / 2, tick = std::max(3, height() / 4);
  for (int period : highlighted)
    if (period >= 0 && period + 1 < static_cast<int>(ticks.size()))
      painter.fillRect(QRect(ticks[period], middle - tick, ticks[period + 1] - ticks[period], 2 * tick),
                       palette().highlight());
  painter.setPen(palette().windowText().color());
  painter.drawLine(axisLeft(), middle, axisRight(), middle);
  for (int x : ticks) painter.drawLine(x, middle - tick, x, middle + tick);
}

void CUtInjectionTimeLine::mousePressEvent(QMouseEvent* event) {
  const int period = PeriodAt(static_cast<int>(event->position().x()));
  if (period >= 0 && clicked) clicked(period);
}
