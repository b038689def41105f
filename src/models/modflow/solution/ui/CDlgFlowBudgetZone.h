#pragma once
// The "Zones" page of the flow budget dialog: the zone budget report of one zone-budget zone or
// of all zones, at the current step or at every step of the flow function.
#include <string>
#include <vector>

#include "uikit/ui/PropertyPageZELT.h"

class CComboBoxZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class ECcfFunction;

enum {
  IDD_FLOW_BUDGET_ZONES = 4535,
  IDC_BUDGET_ZONE = 3071,
  IDC_BUDGET_ALL_STEPS = 3078,
  IDC_BUDGET_ZONE_GRID = 1783,
};

class CDlgFlowBudgetZone : public CPropertyPageZELT {
 public:
  explicit CDlgFlowBudgetZone(QWidget* parent = nullptr);

  // The zone list is the distinct zone numbers, ascending.
  void SetFlowFunction(const ECcfFunction* function, const std::vector<int>& zones);
  void FillZoneList();
  // Rewrites the report for the selected zone and the check box.
  void BuildReport();
  // Appends one budget block (step -1: the current step).
  void AddZoneBudget(int zone, int step);
  void OnZoneChanged();

 protected:
  bool OnInitDialog() override;

 private:
  int ZoneOfText(const std::string& text) const;
  int NumSteps() const;

  const ECcfFunction* m_function = nullptr;
  std::vector<int> m_zones;
  std::vector<std::string> m_timeLabels;
  int m_selectedZone = 0;
  int m_nextRow = 0;
  CComboBoxZELT* m_zone;
  CToggleBoxZELT* m_allSteps;
  CSpreadSheetZELT* m_grid;
};
