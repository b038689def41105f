#pragma once
// The kit's push button: reports hovering to its dialog and can be shown or hidden in one call.
#include <QPushButton>

class CButtonZELT : public QPushButton {
 public:
  CButtonZELT(const QString& text, int id, QWidget* parent);
  virtual void Show(bool show) { setVisible(show); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
