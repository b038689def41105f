#pragma once
// "Areal Source/Sink": the recharge (kind 0) or evapotranspiration (kind 1) concentration of one
// species, cell by cell of a grid layer, period by period, with the reuse of the previous period,
// a constant for the whole layer and the exchange with 2D grid datasets. OK writes the copies back.
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayControl.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgMtArealSS : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgMtArealSS(int kind, int species, QWidget* parent = nullptr);

  int kind;
  int species;
  std::vector<EArrayControl> workingArrays;
  std::vector<unsigned char> reuseFlags;
  std::vector<double> periodLengths;
  int stressPeriod = 1;
  int currentPeriod = 0;
  std::string editText;
  int timeStepChoice = -1;
  bool firstFill = true;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnStressPeriodChange();
  void OnUsePrevious();
  void OnConstantToArray();
  void OnDatasetToArray();
  void OnArrayToDataset();
  void OnConstantChange();
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  void LoadArrays();
  void FillSpreadsheet();
  void UpdateControls();
  void showPeriodTimes();
  bool periodReuses() const;
  void copyPreviousValues();
  // The per-cell values of the current array, made present.
  mfmatrix* currentValues();

  int m_rows = 0, m_columns = 0;
  CSpreadSheetZELT* m_grid;
};
