#pragma once
// The kit's check box and radio button: hovering is reported to the dialog, and each can be shown
// or hidden in one call.
#include <QCheckBox>
#include <QRadioButton>

class CToggleBoxZELT : public QCheckBox {
 public:
  CToggleBoxZELT(const QString& text, int id, QWidget* parent);
  virtual void Show(bool show) { setVisible(show); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

class CRadioButtonZELT : public QRadioButton {
 public:
  CRadioButtonZELT(const QString& text, int id, QWidget* parent);
  virtual void Show(bool show) { setVisible(show); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
