#pragma once
// "Transport Observation Package": the two switches of the TOB package and the observation
// coverages of the MODFLOW conceptual models that take part in its concentration observations.
#include <string>
#include <vector>

#include "models/mt3d/TransportPackages.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QGroupBox;
class QLabel;

class CDlgMtTobsPackage : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgMtTobsPackage(const mttransportobsrec& record, QWidget* parent = nullptr);

  unsigned char concAtObsPoints, massFluxAtSourceSinks;

  void OnOK() override;
  CSpreadSheetZELT* Coverages() const { return m_grid; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnResize(int dx, int dy) override;

 private:
  void FillList();
  std::vector<std::string> m_names;
  std::vector<int> m_coverageIds;
  std::vector<unsigned char> m_use;
  CSpreadSheetZELT* m_grid;
  QLabel* m_none;
  QGroupBox* m_box;
};

// The Transport Observation Package command: true after OK, the switches stored.
bool mtTransportObservationDialog();
