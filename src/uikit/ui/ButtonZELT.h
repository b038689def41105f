#pragma once
// The kit's push buttons: hovering is reported to the dialog and each can be shown or hidden in one
// call. The reflecting kind reports its clicks to the window it works for (KitNotices.h).
#include <QPushButton>

class CButtonZELT : public QPushButton {
 public:
  CButtonZELT(const QString& text, int id, QWidget* parent);
  virtual void Show(bool show) { setVisible(show); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

class CButtonZELTReflect : public CButtonZELT {
 public:
  CButtonZELTReflect(const QString& text, int id, QWidget* parent);
  // The window that hears the clicks (not owned); nullptr: the parent.
  void SetOwner(QWidget* owner) { m_owner = owner; }
  // Sends the click notice; answers the receiver's answer.
  long ReportClick();

 private:
  QWidget* m_owner = nullptr;
};
