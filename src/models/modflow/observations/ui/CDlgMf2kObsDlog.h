#pragma once
// "Observations": the six group weights of the simulation's observations and, for every coverage of
// a MODFLOW conceptual model that measures heads, whether MODFLOW uses its observation points.
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CSpreadSheetZELT;
class QGroupBox;
class QLabel;

enum {
  IDD_MF2K_OBSERVATIONS = 107,
  IDC_OBS_HEAD_WEIGHT = 83,
  IDC_OBS_CHD_WEIGHT = 130,
  IDC_OBS_RIVER_WEIGHT = 128,
  IDC_OBS_GHB_WEIGHT = 129,
  IDC_OBS_DRAIN_WEIGHT = 132,
  IDC_OBS_STREAM_WEIGHT = 133,
  IDC_OBS_COVERAGES_BOX = 2404,
  IDC_OBS_COVERAGES = 2086,
  IDC_OBS_NO_COVERAGES = 2087,
};

class CDlgMf2kObsDlog : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgMf2kObsDlog(double head, double river, double generalHead, double drain, double stream, double specifiedHead,
                  QWidget* parent = nullptr);

  // The six weights out; the use marks of the listed coverages that still exist take the rows'
  // check states.
  void GetResults(double& head, double& river, double& generalHead, double& drain, double& stream,
                  double& specifiedHead) const;
  CSpreadSheetZELT* Grid() const { return m_grid; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillList();

  double m_weights[6];  // head, river, general head, drain, stream, specified head
  std::vector<int> m_coverageIds, m_checks;
  std::vector<std::string> m_names, m_measurements;
  CSpreadSheetZELT* m_grid;
  QLabel* m_none;
  QGroupBox* m_box;
  CButtonZELT* m_help;
  CButtonZELT* m_ok;
  CButtonZELT* m_cancel;
};

// MODFLOW > Observations...: nothing without a simulation; OK stores the weights and use marks and
// marks the project modified.
void mfEditObservations();
// Routes the command and fills the package set writer's observation slot.
void mfInstallObservationCommands();
