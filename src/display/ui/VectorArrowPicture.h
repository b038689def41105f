#pragma once
// The arrow sketch of the "Vector Options" dialog: one arrow with its length (a), head width (b),
// head length (c) and stem width (d) marked, the letters the dialog's fields are named by.
#include <QWidget>

class VectorArrowPicture : public QWidget {
  Q_OBJECT

 public:
  explicit VectorArrowPicture(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
