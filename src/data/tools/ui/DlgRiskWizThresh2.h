#pragma once
// The wizard's threshold page: the conditions (a result, ">" or "<", a value), one per row, joined
// by AND or OR, and the title of the probability dataset. The current row carries a marker; Add
// appends a row, Delete removes the current one but never the last.
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CRiskWiz;
class CSpreadSheetZELT;
class QAbstractButton;
class QLineEdit;
class QRadioButton;

// Column 0's text of the current row: the marker before the row number.
inline constexpr const char* RISK_ROW_MARKER = "\u25B8 ";

class CDlgRiskWizThresh2 : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  explicit CDlgRiskWizThresh2(CRiskWiz* sheet);

  CSpreadSheetZELT* Grid() const { return m_grid; }
  QAbstractButton* AddButton() const { return m_add; }
  QAbstractButton* DeleteButton() const { return m_delete; }
  QLineEdit* Title() const { return m_title; }
  QRadioButton* UseAnd() const { return m_and; }
  QRadioButton* UseOr() const { return m_or; }
  int CurrentRow() const { return m_currentRow; }
  void SetCurrentRow(int row);
  // The names column 1 offers.
  const std::vector<std::string>& Names() const { return m_names; }

  bool OnSetActive() override;
  int OnWizardBack() override;
  bool OnWizardFinish() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

  // What Finish read.
  std::string m_titleText;
  bool m_useAnd = true;

 protected:
  bool OnInitDialog() override;

 private:
  void OnAdd();
  void OnDelete();
  void SetRow(int row, const std::string& name, bool greater, double value);
  void DrawMarkers();
  void UpdateLogic();
  // The sheet's conditions from the rows: name, ">" or "<", the value (0 when it is no number).
  void ReadConditions();

  CRiskWiz* m_sheet;
  CSpreadSheetZELT* m_grid;
  QAbstractButton* m_add;
  QAbstractButton* m_delete;
  QLineEdit* m_title;
  QRadioButton* m_and;
  QRadioButton* m_or;
  std::vector<std::string> m_names;
  int m_currentRow = 1;
};
