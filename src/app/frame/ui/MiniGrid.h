#pragma once
// The Mini Grid bar: a small picture of the 3D grid (canvas 63), the slice label and the slice
// number field (66) of the ortho view. The field follows the ortho view's slice facts; without a
// 3D grid it is disabled.
#include <QWidget>

class QLabel;
class QSpinBox;

class CMiniGrid final : public QWidget {
 public:
  explicit CMiniGrid(QWidget* parent);

  // Takes the label, the field's range (1 to the slice count) and value from the ortho view, and
  // repaints the bar.
  void RefreshMiniGrid();
  QWidget* canvas() const { return m_canvas; }
  QLabel* label() const { return m_label; }
  QSpinBox* field() const { return m_field; }

 private:
  QWidget* m_canvas;
  QLabel* m_label;
  QSpinBox* m_field;
};
