#pragma once
// The properties of one conceptual model: its name, the simulator it serves and that simulator's
// options in a two-column sheet. It edits a working copy, which the caller copies back on OK.
#include <string>

#include "map/conmod/ConceptModel.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CComboBoxZELT;
class CEditZELT;
class CSpreadSheetZELT;

enum { IDD_CONMOD_PROP = 402, IDC_CONMOD_NAME = 125, IDC_CONMOD_TYPE = 2558, IDC_CONMOD_GRID = 1783 };

class CDlgConModProp : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgConModProp(const EConModKVX& model, QWidget* parent = nullptr);

  const EConModKVX& WorkingCopy() const { return m_model; }
  CSpreadSheetZELT* Grid() const { return m_grid; }
  CComboBoxZELT* TypeCombo() const { return m_type; }
  CEditZELT* NameEdit() const { return m_name; }

  void FillGrid();
  void UpdateRowStates();
  // The value cell of the row changed; true when the change affects the row states.
  bool OnCellChange(int row, int column);

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void OnResize(int dx, int dy) override;

 private:
  void OnTypeChange();
  void OnNameChange();
  // Empties the lists the chosen simulator does not use.
  void PruneUnusedLists();
  bool NameTakenByAnotherModel(const std::string& name) const;
  void AddComboRow(int row, const char* label, const std::vector<std::string>& options, const std::string& value);
  void AddCheckRow(int row, const char* label, unsigned char value, const char* caption = "");
  void AddButtonRow(int row, const char* label, const char* caption);
  void SetRowEditable(int row, bool editable);

  CEditZELT* m_name;
  CComboBoxZELT* m_type;
  CSpreadSheetZELT* m_grid;
  CButtonZELT* m_help;
  CButtonZELT* m_ok;
  CButtonZELT* m_cancel;
  EConModKVX m_model;
  std::string m_openingName;
};

// Runs the properties dialog on the model of the entry; on OK the model takes the edited copy.
bool fcConceptModelProperties(class ETreeItemConMod* item);
