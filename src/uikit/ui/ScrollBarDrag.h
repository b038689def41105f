#pragma once
// The resize grip in the corner of a resizable kit dialog: the diagonal sizing cursor, and double
// clicks on it do nothing (they would otherwise count as a second press).
#include <QSizeGrip>

class CScrollBarDrag : public QSizeGrip {
 public:
  explicit CScrollBarDrag(QWidget* parent);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {}
};
