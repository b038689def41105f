#pragma once
// "File Import Wizard - Step 2 of 2": the data kind, a type per column, the header row, the
// no-data value and the new object's name; Finish checks the mapping against the kind's rules.
#include "io/textimport/ui/CDlgTextImportWiz2Base.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"

class CButtonZELT;
class CComboBoxZELT;
class CEditZELT;
class CEditZELTFloat;
class CStaticZELT;
class CToggleBoxZELT;

class CDlgTextImportWiz2 : public CDlgTextImportWiz2Base, public GridNotifyHandler {
 public:
  explicit CDlgTextImportWiz2(QWidget* parent = nullptr);

  bool OnSetActive() override;
  bool OnWizardFinish() override;
  int OnWizardBack() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

  CComboBoxZELT* KindList() const { return m_kindList; }
  // Selects a kind as the user would.
  void SelectKind(int index);
  // Gives file column `column` the type, as the Type cell's list would.
  void SetColumnType(int column, const std::string& type);
  void SetHeaderText(int column, const std::string& text);

 protected:
  void SetupGrid() override;
  void FillGrid() override;
  bool ReadHeaderRow() override;
  void InitializePage() override;

 private:
  const EImportDataType* CurrentKind() const;
  void UpdateKindControls();
  void UpdateHeaderRow();
  void UpdateHeaderCell(int column);
  // The columns' types proposed from the headers of the current kind.
  void GuessMapping();
  void ApplyStoredMapping();
  void OnFilterOptions();

  CComboBoxZELT* m_kindList;
  CToggleBoxZELT* m_noData;
  CEditZELTFloat* m_noDataValue;
  CStaticZELT* m_nameLabel;
  CEditZELT* m_name;
  CToggleBoxZELT* m_append;
  CButtonZELT* m_filter;
  CStaticZELT* m_firstLines;
};
