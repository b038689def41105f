#pragma once
#include <QWidget>
#include <functional>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// The injection periods' time line: one tick per period boundary along an axis from 5% to 95% of the width.
class CUtInjectionTimeLine : public QWidget {
 public:
  CUtInjectionTimeLine(chtimerec& time, QWidget* parent);
  // The x of every period boundary, 0 and the end included.
  std::vector<int> TickPositions() const;
  // The period under x, as a click picks it.
  int PeriodAt(int x) const;
  std::vector<int> highlighted;
  std::function<void(int period)> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int axisLeft() const { return width() * 5 / 100; }
  int axisRight() const { return width() * 95 / 100; }
  chtimerec& m_time;
};
