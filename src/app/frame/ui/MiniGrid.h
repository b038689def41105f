#pragma once
// The Mini Grid bar: a small picture of the 3D grid (canvas 63), the slice label, the slice
// number field (66) and the step buttons (64, 65) of the ortho view. The field follows the ortho
// view's slice facts; without a 3D grid in ortho mode it is disabled.
#include <QWidget>

class QLabel;
class QSpinBox;
class QToolButton;

class CMiniGrid final : public QWidget {
 public:
  explicit CMiniGrid(QWidget* parent);

  // Takes the label, the field's range (1 to the slice count) and value from the ortho view, and
  // repaints the bar.
  void RefreshMiniGrid();
  QWidget* canvas() const { return m_canvas; }
  QLabel* label() const { return m_label; }
  QSpinBox* field() const { return m_field; }
  QToolButton* stepButton(int button) const { return m_step[button]; }

 private:
  void step(int button);

  QWidget* m_canvas;
  QLabel* m_label;
  QSpinBox* m_field;
  QToolButton* m_step[2];
};
