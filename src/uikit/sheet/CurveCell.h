#pragma once
// A cell for a quantity that is a constant, a time-varying curve (by id) or a dataset (by name).
// It shows the number in black or the mode's label in blue; a drop button at its right edge lists
// the modes and a "..." button above it asks the owner to edit the curve or dataset.
#include <string>
#include <vector>

#include "uikit/sheet/GridCell.h"

enum CurveCellMode { CURVE_CONSTANT = 0, CURVE_TRANSIENT = 1, CURVE_DATASET = 2 };

class CGridCellFltXYCrv : public CGridCell {
 public:
  CGridCellFltXYCrv();

  virtual int GetMode() const { return m_mode; }
  // Ignored outside the labels; otherwise shows the stored value of that mode.
  virtual void SetMode(int mode);
  // The label's position, -1 (nothing changed) when no label matches.
  virtual int SetModeByName(std::string_view label);
  // The position of the first label equal to the text, -1 when none.
  int IndexOfMode(std::string_view text) const;
  // Position 0 labels the constant, 1 the curve, 2 the dataset.
  void SetOptions(const std::vector<std::string>& labels) { m_labels = labels; }

  // A number makes the cell a constant; after the mode list opened, a label switches to its mode;
  // other texts show the stored constant (or, for a label, the label in blue).
  void SetText(std::string_view text) override;
  // Store a value of the current mode and show it; a value of another mode is ignored.
  void SetConstant(double value);
  void SetCurveId(int id);
  void SetDatasetName(std::string_view name);
  double GetConstant() const { return m_constant; }
  int GetCurveId() const { return m_curveId; }
  const std::string& GetDatasetName() const { return m_datasetName; }

  bool Edit(int key) override { return !(key == GRID_KEY_MOUSE && IsDisabled()); }
  GridRect GetTextRect(int width, int height, const GridButtonMetrics& metrics) const override;
  GridExtent GetCellExtent(GridExtent text, const GridButtonMetrics& metrics) const override {
    return extentBesideButton(text, metrics);
  }
  GridRect GetEditRect(int width, int height, const GridButtonMetrics& metrics) const override;
  std::vector<std::string> GetListOptions() const override { return m_labels; }
  // The "..." button presses; the drop button opens the mode list and lets the next label switch.
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
  // The "..." button over the top half of the right edge, the drop button below it.
  static GridRect UpperButton(int width, int height, const GridButtonMetrics& metrics);
  static GridRect LowerButton(int width, int height, const GridButtonMetrics& metrics);

 private:
  void ShowStoredValue();
  void ShowConstant();

  int m_curveId = -1;
  double m_constant = 0.0;
  std::string m_datasetName;
  std::vector<std::string> m_labels;
  int m_mode = CURVE_CONSTANT;
  bool m_adoptMode = false;
};
