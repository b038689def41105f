/*
 * Shows one of three stored quantities, a constant, a curve id or a dataset name, and lets text or
 * the mode list switch between them. The mode selects which one is displayed, and the others keep
 * their values. A press on the drop button sets m_adoptMode, which the next SetText consumes to
 * decide whether a label may change the mode.
 */
#include "uikit/sheet/CurveCell.h"

#include <algorithm>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "uikit/sheet/ButtonCells.h"

CGridCellFltXYCrv::CGridCellFltXYCrv() : m_labels{"<constant>", "<transient>", "<data set>"} {}

void CGridCellFltXYCrv::SetMode(int mode) {
  // ShowStoredValue uses the mode as an index into m_labels, so a mode outside the list must not
  // get through.
  if (mode < 0 || mode >= int(m_labels.size())) return;
  m_mode = mode;
  ShowStoredValue();
}

int CGridCellFltXYCrv::SetModeByName(std::string_view label) {
  const int index = IndexOfMode(label);
  if (index >= 0) SetMode(index);
  return index;
}

int CGridCellFltXYCrv::IndexOfMode(std::string_view text) const {
  const auto found = std::find(m_labels.begin(), m_labels.end(), text);
  return found == m_labels.end() ? -1 : int(found - m_labels.begin());
}

void CGridCellFltXYCrv::SetText(std::string_view text) {
  // The flag is cleared even when the text matches no label, so one opening of the list allows one
  // switch at most.
  if (m_adoptMode) {
    const int index = IndexOfMode(text);
    if (index >= 0) m_mode = index;
    m_adoptMode = false;
  }
  SetTextColor(GRID_BLACK);
  const int labelIndex = IndexOfMode(text);
  // Picking label 0 empties the text, which skips the number test and ends in ShowConstant with
  // the stored number.
  if (m_mode == CURVE_CONSTANT && labelIndex >= 0) text = {};
  // The last condition serves labels that read as numbers: if the current mode's own label is "5",
  // it is shown as a label and the mode stays.
  if (!text.empty() && scanDouble(text, m_constant) == ScanResult::Converted && labelIndex != m_mode) {
    m_mode = CURVE_CONSTANT;
    ShowConstant();
    return;
  }
  if (labelIndex >= 1) {
    SetTextColor(GRID_BLUE);
    m_text = text;
  } else {
    ShowConstant();
  }
}

void CGridCellFltXYCrv::SetConstant(double value) {
  if (m_mode != CURVE_CONSTANT) return;
  m_constant = value;
  ShowStoredValue();
}

// The mode has to be set first: an id given in constant mode is dropped, not kept for later.
void CGridCellFltXYCrv::SetCurveId(int id) {
  if (m_mode != CURVE_TRANSIENT) return;
  m_curveId = id;
  ShowStoredValue();
}

void CGridCellFltXYCrv::SetDatasetName(std::string_view name) {
  if (m_mode != CURVE_DATASET) return;
  m_datasetName = name;
  ShowStoredValue();
}

void CGridCellFltXYCrv::ShowConstant() {
  m_text = ouFormatReal(m_constant, -1, 15, 0);
  SetTextColor(GRID_BLACK);
}

void CGridCellFltXYCrv::ShowStoredValue() {
  if (m_mode == CURVE_CONSTANT) {
    ShowConstant();
    return;
  }
  m_text = m_labels[m_mode];
  SetTextColor(GRID_BLUE);
}

// The two buttons meet at height / 2, so at height 21 the upper one covers 0 to 10 and the lower
// one, from 10 to 21, takes the odd pixel.
GridRect CGridCellFltXYCrv::UpperButton(int width, int height, const GridButtonMetrics& metrics) {
  return {width - metrics.buttonWidth(width), 0, width, height / 2};
}

GridRect CGridCellFltXYCrv::LowerButton(int width, int height, const GridButtonMetrics& metrics) {
  return {width - metrics.buttonWidth(width), height / 2, width, height};
}

GridRect CGridCellFltXYCrv::GetTextRect(int width, int height, const GridButtonMetrics& metrics) const {
  return {0, 0, width - metrics.buttonWidth(width), height};
}

GridRect CGridCellFltXYCrv::GetEditRect(int width, int height, const GridButtonMetrics& metrics) const {
  return editRectBesideButton(width, height, metrics);
}

CellClickAction CGridCellFltXYCrv::OnClickDown(int x, int y, int width, int height,
                                               const GridButtonMetrics& metrics) {
  if (IsDisabled()) return {};
  const GridRect upper = UpperButton(width, height, metrics);
  if (upper.contains(x, y)) return {CellClick::PressButton, upper};
  if (!LowerButton(width, height, metrics).contains(x, y)) return {};
  m_adoptMode = true;
  return {CellClick::OpenList, {}};
}
