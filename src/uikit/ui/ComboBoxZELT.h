#pragma once
// The kit's combo box: reports hovering, and its drop-down list grows to its widest item (measured
// again at every drop-down once items were added through AddString or InsertString).
#include <QComboBox>

class CComboBoxZELT : public QComboBox {
 public:
  CComboBoxZELT(int id, QWidget* parent);
  virtual void Show(bool show) { setVisible(show); }
  int AddString(const QString& text);
  int InsertString(int index, const QString& text);
  // The width the drop-down list gets.
  int DropDownWidth() const;

  bool m_bFitWidth = true;

 protected:
  void showPopup() override;
  void mouseMoveEvent(QMouseEvent* event) override;
};
