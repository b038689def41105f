#pragma once
// The legacy layer's spreadsheet control (window class "SpreadSheetCls"): headers, cells, two scroll
// bars and one in-place editor moved over the current cell. The cells and their bindings live in
// the LegacySheet; this window paints them and turns clicks and keys into edits and moves.
#include <QWidget>

#include "wingui/legacy/LegacySheet.h"
#include "wingui/legacy/SheetGeometry.h"
#include "wingui/legacy/ui/LegacyWidget.h"

class QLineEdit;
class QScrollBar;

class SpreadSheetWindow : public LegacyWidget<QWidget> {
 public:
  static constexpr const char* kWindowClass = "SpreadSheetCls";

  // Attached as item of dialog number (none when number is 0).
  SpreadSheetWindow(int number, int item, QWidget* parent);
  ~SpreadSheetWindow() override;

  LegacyClass controlClass() const override { return LegacyClass::SpreadSheet; }
  int nextInGroup() const override { return m_item; }
  LegacySheet* sheet() override { return &m_sheet; }
  // The in-place editor's text, which a read takes while the editor is open.
  std::string text() const override;
  // Lays the control out again after its table changed, keeping the scroll unless the size did.
  void redraw() override;
  // Scrolls as far as the scroll ranges allow.
  void setSheetOrigin(int column, int row) override;

  const SheetGeometry& geometry() const { return m_geometry; }
  QLineEdit* editor() const { return m_editor; }
  bool editing() const { return m_sheet.flags() & SHEET_EDITING; }
  // Places and shows the editor over the cell (made current); a cell that cannot be edited leaves
  // the editor hidden and the focus on the spreadsheet.
  void BeginEdit(int row, int column, bool selectAll);
  // Navigation by key code (9, 37, 38, 39, 40), as the editor passes its keys on.
  void Key(int key);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void commitEditor();
  // After a commit: the user may not leave a cell whose value lies outside its range.
  bool holdOutOfRange();
  void notify();
  void placeChildren();
  void scrolled(bool vertical, int action);

  int m_number, m_item;
  LegacySheet m_sheet;
  SheetGeometry m_geometry;
  QLineEdit* m_editor;
  QScrollBar* m_vertical;
  QScrollBar* m_horizontal;
  int m_laidOutColumns = 0, m_laidOutRows = 0;  // the table's size at the last layout
  bool m_changed = false;
  bool m_syncing = false;
};
