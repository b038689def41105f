#pragma once
// A date (and time) cell, edited with a date picker; its value is an automation date it owns.
#include <optional>

#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/GridCell.h"

class CGridCellTimeCtrl : public CGridCell {
 public:
  void SetShowButton(bool show) { m_showButton = show; }
  bool GetShowButton() const { return m_showButton; }
  void SetWithTime(bool withTime) { m_withTime = withTime; }
  bool GetWithTime() const { return m_withTime; }

  // Empty removes the value and keeps the shown text; "^..." means now; any other text replaces
  // the value when it reads as a date and is shown as typed either way.
  void SetText(std::string_view text) override;
  // Copies the record and shows it with date and time; nothing changes for no record.
  void SetData(const std::optional<GridDateTime>& value);
  const std::optional<GridDateTime>& GetData() const { return m_value; }

  CellEditor editorKind() const override { return CellEditor::DatePicker; }
  // The mouse opens the picker only through the drop button or a double click; a cell without a
  // value gets the current date and time first.
  bool Edit(int key) override;
  GridRect GetTextRect(int width, int height, const GridButtonMetrics& metrics) const override;
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
  bool OnDblClick() override;

 private:
  std::optional<GridDateTime> m_value;
  bool m_inClick = false;
  bool m_showButton = true;
  bool m_withTime = false;
};
