#pragma once
// Integer and real spreadsheet cells: the text always shows a number or nothing, and an empty
// entry typed into either keeps the previous value (the spreadsheet enforces that).
#include <optional>

#include "uikit/sheet/GridCell.h"

class CGridCellIntCtrl : public CGridCell {
 public:
  // Blanks trimmed; empty empties the cell; a number beyond the int range becomes the nearer
  // limit; otherwise the leading integer ("12abc" and "3.9" give 12 and 3); no number keeps the text.
  void SetText(std::string_view text) override;
  void SetData(std::optional<int> value);
  // Nothing for an empty cell.
  std::optional<int> GetData() const;
  bool KeepsValueOnEmptyEntry() const override { return true; }
};

class CGridCellFltCtrl : public CGridCell {
 public:
  // decimals -1 is automatic; maximumDecimals 0 or more caps the decimals and drops trailing zeros.
  void SetNumberFormat(int decimals, bool single, int maximumDecimals);
  // An empty text, or one that is not a number, empties the cell; a number is shown formatted.
  void SetText(std::string_view text) override;
  // Single precision rounds the value to a float first.
  void SetData(std::optional<double> value);
  std::optional<double> GetData() const;
  bool KeepsValueOnEmptyEntry() const override { return true; }

  int decimals() const { return m_decimals; }
  int maximumDecimals() const { return m_maximumDecimals; }
  bool single() const { return m_single; }

 private:
  int m_decimals = -1;
  int m_maximumDecimals = -1;
  bool m_single = false;
};
