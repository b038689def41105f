#pragma once
// The kit's bitmap button: a push button whose face is a bitmap resource (KitBitmaps.h) for its
// normal, pressed and disabled states, drawn inside a raised or sunken edge. Hovering is reported
// to the dialog; the reflecting kind reports its clicks like CButtonZELTReflect.
#include <QPushButton>

#include "uikit/BitmapFace.h"

class CBitmapButtonZELT : public QPushButton {
 public:
  CBitmapButtonZELT(int id, QWidget* parent);

  // Each id of 0 or more replaces the stored one (-1 keeps it); the button then draws the bitmaps.
  void SetBitmaps(int normal, int pressed = -1, int disabled = -1);
  // Where the picture sits; no flag of an axis centres it on that axis.
  void SetFaceAlignment(Qt::Alignment alignment);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  BitmapButtonIds m_ids;
  Qt::Alignment m_alignment;
  bool m_ownerDraw = false;
};

class CBitmapButtonZELTReflect : public CBitmapButtonZELT {
 public:
  CBitmapButtonZELTReflect(int id, QWidget* parent);
  // The window that hears the clicks (not owned); nullptr: the parent.
  void SetOwner(QWidget* owner) { m_owner = owner; }
  long ReportClick();

 private:
  QWidget* m_owner = nullptr;
};
