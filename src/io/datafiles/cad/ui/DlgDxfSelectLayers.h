#pragma once
// "Select CAD Layers": the drawing's layers in a grid with a tick box each and an "All" row above
// them, a prompt, and a name edit with its label (hidden when the dialog chooses layers to delete,
// whose OK button then reads "Delete").
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class CEditZELT;
class QLabel;

class CDlgDxfSelectLayers : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgDxfSelectLayers(const std::vector<std::string>& names, const std::vector<unsigned char>& flags,
                      const std::string& title, const std::string& prompt, const std::string& label,
                      const std::string& defaultName, bool deleteMode, QWidget* parent = nullptr);
  // One byte per layer: 1 when its box is ticked.
  std::vector<unsigned char> GetFlags() const;
  // The edit's text once OK was pressed.
  const std::string& GetName() const { return m_name; }
  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  // The "All" box (row 1) ticks or unticks every layer.
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  bool ticked(int row) const;
  void tick(int row, bool on);

  std::vector<std::string> m_names;
  std::vector<unsigned char> m_flags;
  std::string m_title, m_prompt, m_label, m_name;
  bool m_deleteMode;
  CSpreadSheetZELT* m_sheet;
  QLabel* m_promptText;
  QLabel* m_labelText;
  CEditZELT* m_edit;
};

// Offers every layer in the dialog in delete mode and deletes the ticked ones but "0" from the
// table; false on Cancel or without CAD data.
bool dxSelectAndDeleteCADLayers();
