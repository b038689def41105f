#pragma once
// "Edit Data Set Values": the values of a dataset's current step beside the rows of its object, with
// their activity flags. With values editable the typed values are written on OK by rebuilding the
// dataset, which then takes the old one's place.
#include "data/tools/DataSetValueTable.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;
class CSpreadSheetZELT;
class QGroupBox;
class QLabel;

class CDlgFnEditDataSet : public CDialogZELT, public GridNotifyHandler {
 public:
  // valueKind 1000 scalar, 2000 vector; the counts are the owning object's.
  CDlgFnEditDataSet(functionrec* dataset, int valueKind, int numValues, int numCells, bool valuesEditable,
                    QWidget* parent = nullptr);

  // The dataset after OK: the rebuilt one when the values were written. The old one is gone then.
  functionrec* GetDataSet() const { return m_dataset; }

  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  QGroupBox* DisplayChoice() const { return m_display; }
  CRadioButtonZELT* ValuesChoice() const { return m_values; }
  CRadioButtonZELT* ActivityChoice() const { return m_activity; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void Fill();

  functionrec* m_dataset;
  ValueTableSource m_source;
  bool m_cellCentred = false;
  EDataSetValueTable m_table;
  QLabel* m_object;
  QLabel* m_name;
  QLabel* m_time;
  QGroupBox* m_display;
  CRadioButtonZELT* m_values;
  CRadioButtonZELT* m_activity;
  CSpreadSheetZELT* m_sheet;
};
