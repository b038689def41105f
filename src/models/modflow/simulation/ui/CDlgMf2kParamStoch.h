#pragma once
// "Parameters": the table of the simulation's MODFLOW-2000 parameters and, under a stochastic
// simulation by parameter randomization, the "Stochastic Runs" area with each randomizing
// parameter's distribution and run values. The dialog edits a working copy (EMf2kParamEdits); the
// caller takes it after OK.
#include <string>
#include <vector>

#include "models/modflow/simulation/ParameterEdits.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CComboBoxZELT;
class CSpreadSheetZELT;
class QGroupBox;
class QSpinBox;

enum {
  IDD_MF2K_PARAMETERS = 4507,
  IDC_PARAM_GROUP = 2968, IDC_PARAM_GRID = 1018, IDC_SHOW_ALL_COLUMNS = 1010, IDC_USE_MULTIPLIERS = 1011,
  IDC_PARAM_NEW = 1005, IDC_PARAM_DELETE = 1006, IDC_PARAM_DELETE_ALL = 1007, IDC_PARAM_INITIALIZE = 1008,
  IDC_PARAM_IMPORT = 1009, IDC_STO_GROUP = 1021, IDC_STO_OPTION_LABEL = 1020, IDC_STO_OPTION = 1012,
  IDC_STO_INSTANCES_LABEL = 1019, IDC_STO_INSTANCES = 1013, IDC_STO_REPOPULATE = 1015, IDC_STO_GRID = 1784,
  IDC_STO_TOOL_BAR = 62, CMD_INSERT_RUN = 37765, CMD_DELETE_RUN = 37766,
};

// Rows of the stochastic table.
enum {
  kStoRowName = 0, kStoRowDeviation, kStoRowMean, kStoRowHistogram, kStoRowDistribution, kStoRowSegments,
  kStoFirstRun
};

class CDlgMf2kParamStoch : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgMf2kParamStoch(mfparameterlist parameters, const std::vector<std::vector<double>>& runValues,
                     const mfparameditsetup& setup, gnRandomGenerator& generator, QWidget* parent = nullptr);

  EMf2kParamEdits& Edits() { return m_edits; }
  CSpreadSheetZELT* ParameterGrid() const { return m_grid; }
  CSpreadSheetZELT* StochasticGrid() const { return m_stoGrid; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

  void OnNew();
  void OnDelete();
  void OnDeleteAll();
  void OnInitializeFromModel();
  mfparameterlist FindModelParameters() const;
  // Asks for the file, then imports it.
  void ImportOptimalValues();
  void ImportOptimalValuesFrom(const std::string& path);
  void RepopulateAll();
  void OnStochasticOption(int option);
  void OnInstances();
  void PopulateRuns(int index);
  void ResizeRuns();
  void RefreshColumn(int index);
  void RebuildColumns();
  // The tool bar of the run rows: a run inserted before the current one, or the current one deleted.
  void OnInsertRun();
  void OnDeleteRun();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillRow(int index);
  void FillRows();
  void ApplyColumnRules();
  void ApplyRowEnabling(int index);
  void UpdateControlStates();
  void RebuildTiedChoices();
  void RebuildMultiplierChoices();
  void OnParameterEdit(int row, int column);
  void OnParameterClick(int row, int column);
  void OnStochasticEdit(int row, int column);
  void OnHistogram(int index);
  void OnDataSetButton(int index);
  void AddParameterRows(int firstNew);
  void SetRunRowCount();
  void ShowInstances();
  bool CheckArrayPathsForOk();
  // The run (from 0) whose row the stochastic grid's selection starts on, or else its focus cell's
  // row; -1 when that is no run row.
  int CurrentRun() const;
  void ShowCurrentRun(int run);

  EMf2kParamEdits m_edits;
  CSpreadSheetZELT* m_grid;
  CSpreadSheetZELT* m_stoGrid;
  QGroupBox* m_stoGroup;
  CComboBoxZELT* m_option;
  QSpinBox* m_instances;
  CButtonZELT* m_insertRun;
  CButtonZELT* m_deleteRun;
  bool m_filling = false;
};

// Installs the dialog as the simulation's parameters dialog, and the count of pilot-point sets it
// and the writers use.
void mfInstallParametersDialog();
