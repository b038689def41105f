#pragma once
// The kit's scroll bar: reports hovering and moves itself for a scroll code (ControlRules.h).
#include <QScrollBar>

class CScrollBarZELT : public QScrollBar {
 public:
  CScrollBarZELT(int id, Qt::Orientation orientation, QWidget* parent);
  void HandleScroll(int code, int thumbPosition);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
