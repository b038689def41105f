#pragma once
// A cell that takes one of a list of options, picked from a drop-down list; in drop-down style (2)
// free text is allowed too.
#include <string>
#include <vector>

#include "uikit/sheet/GridCell.h"

enum ComboCellStyle { COMBO_DROPDOWN = 2, COMBO_DROPDOWN_LIST = 3 };

class CGridCellCombo : public CGridCell {
 public:
  void SetOptions(const std::vector<std::string>& options) { m_options = options; }
  const std::vector<std::string>& GetOptions() const { return m_options; }
  void SetStyle(int style) { m_style = style; }
  int GetStyle() const { return m_style; }
  void SetShowButton(bool show) { m_showButton = show; }
  bool GetShowButton() const { return m_showButton; }

  // Drop-down list style takes only an option (exact match) or the empty text.
  void SetText(std::string_view text) override;
  // -1 empties the text; a valid index shows that option; anything else changes nothing.
  void SetData(int index);
  // The position of the text among the options, -1 when absent.
  int GetData() const;

  CellEditor editorKind() const override { return CellEditor::List; }
  std::vector<std::string> GetListOptions() const override { return m_options; }
  // The mouse opens the list only through the drop button or a double click.
  bool Edit(int key) override;
  GridRect GetTextRect(int width, int height, const GridButtonMetrics& metrics) const override;
  GridExtent GetCellExtent(GridExtent text, const GridButtonMetrics& metrics) const override {
    return extentBesideButton(text, metrics);
  }
  CellClickAction OnClickDown(int x, int y, int width, int height, const GridButtonMetrics& metrics) override;
  bool OnDblClick() override;

 private:
  std::vector<std::string> m_options;
  int m_style = COMBO_DROPDOWN_LIST;
  bool m_openedByClick = false;
  bool m_showButton = true;
};
