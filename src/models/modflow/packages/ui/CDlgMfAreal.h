#pragma once
// The areal package dialog: the package option, one of the package's arrays per stress period with
// its multiplier and "Use previous", edited cell by cell, by a constant, or from and to 2D grid
// datasets, in a working copy that OK writes back into the store. The recharge and ET dialogs give
// it their option texts, array list and titles.
#include <memory>
#include <string>
#include <vector>

#include "data/RefTime.h"
#include "models/modflow/packages/ArealEdit.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELTFloat;
class CEditZELTInt;
class CSpinButtonCtrlZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class QGroupBox;
class QPushButton;

class CDlgMfAreal : public CDialogZELT, public GridNotifyHandler {
 public:
  enum {
    IDC_OPTION_GROUP = 3038, IDC_OPTION = 3039, IDC_MULTIPLIER = 13, IDC_PERIOD = 16, IDC_PERIOD_SPIN = 17,
    IDC_USE_PREVIOUS = 19, IDC_START_TIME = 1995, IDC_END_TIME = 1996, IDC_ARRAY = 24, IDC_CONSTANT = 41,
    IDC_FROM_DATASET = 42, IDC_TO_DATASET = 43, IDC_SHEET = 1783, IDC_RESET = 4
  };

  // The working object belongs to the launcher and outlives the dialog.
  CDlgMfAreal(int kind, std::unique_ptr<EMfBcAreal> working, QWidget* parent = nullptr);

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

  int m_option = 0;
  EArealEdit& Edit() const { return *m_edit; }
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

 protected:
  bool OnInitDialog() override;
  virtual void FillOptionList() = 0;
  virtual void FillArrayList() = 0;
  // The array kind of a list index of the "View/Edit:" list.
  virtual int GetArrayKind(int listIndex) = 0;
  virtual int ListIndexOfKind(int kind) = 0;
  // The package record's option, 0-based.
  virtual int RecordOption() const = 0;

  // The kind's list index selected, or the first array when the list lacks it.
  void SelectArrayListItem();
  void BuildSheet();
  void ShowArray();
  void UpdateControls();
  void OnPeriodChange();
  void OnUsePrevious();
  void OnArrayChange(int kind);
  void OnOptionChange();
  void OnConstantToArray();
  void OnDatasetToArray();
  void OnArrayToDataset();
  void OnReset();

  std::unique_ptr<EArealEdit> m_edit;
  reftimerec m_timeReference;
  QGroupBox* m_optionGroup;
  CComboBoxZELT* m_optionList;
  CComboBoxZELT* m_arrayList;

 private:
  CEditZELTFloat* m_multiplier;
  CEditZELTInt* m_period;
  CSpinButtonCtrlZELT* m_spin;
  CToggleBoxZELT* m_usePrevious;
  CSpreadSheetZELT* m_sheet;
  QPushButton* m_constant;
  QPushButton* m_fromDataset;
  QPushButton* m_toDataset;
  bool m_sheetIntegers = false;
  bool m_ready = false;
};
