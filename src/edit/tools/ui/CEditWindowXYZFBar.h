#pragma once
// The coordinate bar's four fields X, Y, Z and F: they show the selection of the current tool as the
// selection information describes it, and a value typed into one goes to the selection when the field
// loses the focus. A refused value puts the field's old text back.
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
struct XYZFInfo;

class CEditWindowXYZFBar final : public QWidget {
 public:
  enum Field { FieldX, FieldY, FieldZ, FieldF };

  explicit CEditWindowXYZFBar(QWidget* parent = nullptr);
  ~CEditWindowXYZFBar() override;

  // Refills the four fields from the record.
  void OnRefresh(const XYZFInfo& info);
  QLineEdit* edit(Field field) const { return edits_[field]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyField(int field);

  std::array<QLabel*, 4> labels_{};
  std::array<QLineEdit*, 4> edits_{};
  std::array<QString, 4> focusTexts_;
  // What the bar itself last put into a field that has the focus: leaving it with that text applies nothing.
  std::array<QString, 4> shownTexts_;
  std::array<bool, 4> focused_{};
};
