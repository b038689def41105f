#pragma once
// "WASH123D Initial Conditions": one page per switched-on domain, each on a copy of its record;
// the 3D transport page also edits the chemicals' initial concentrations and files, and the 1D page
// can have its starting stage generated from a 2D scatter set when the files are written.
#include <vector>

#include "models/wash123d/WashOptions.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/PropertyPageZELT.h"

class CSpreadSheetZELT;
class CTabDialogZELT;
class EWsSimulation;

// The controls every page has.
enum {
  IDC_IC_COLD = 1001, IDC_IC_HOT, IDC_IC_TIME, IDC_IC_ASCII, IDC_IC_BINARY,
};

class CDlgInitConds3DFlow : public CPropertyPageZELT {
 public:
  enum {
    IDC_HEAD_FROM_FILE = 1010, IDC_PRESSURE_HEAD, IDC_TOTAL_HEAD, IDC_HEAD_VALUE, IDC_HEAD_VALUE_LABEL, IDC_HEAD_FILE,
    IDC_VELOCITY_FROM_FILE, IDC_VX, IDC_VY, IDC_VZ, IDC_VX_LABEL, IDC_VY_LABEL, IDC_VZ_LABEL, IDC_VELOCITY_FILE,
    IDC_MOISTURE_FROM_FILE, IDC_MOISTURE_VALUE, IDC_MOISTURE_VALUE_LABEL, IDC_MOISTURE_FILE,
  };
  explicit CDlgInitConds3DFlow(const EWs3DFlowInitConds& record);
  EWs3DFlowInitConds ic;
  // The update rule, run on the clicks of the page's radios and checks.
  void UpdateControlsNow() { UpdateControls(); }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateControls();
};

class CDlgInitConds3DTrans : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  enum { IDC_FROM_FILE = 1010, IDC_GRID };
  enum { COL_NAME, COL_CONCENTRATION, COL_BROWSE, COL_PATH };
  CDlgInitConds3DTrans(const EWs3DTransInitConds& record, const std::vector<EWsChemical>& list);
  EWs3DTransInitConds ic;
  std::vector<EWsChemical> chemicals;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  CSpreadSheetZELT* Grid() const { return m_grid; }
  void UpdateControlsNow() { UpdateControls(); }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateControls();
  void Browse(int row);

  CSpreadSheetZELT* m_grid;
};

// The 2D and 1D pages: water level and velocity. The scatter selection is the 1D page's alone.
class CDlgInitCondsFlow : public CPropertyPageZELT {
 public:
  enum {
    IDC_LEVEL_FROM_FILE = 1010, IDC_DEPTH, IDC_STAGE, IDC_LEVEL_VALUE, IDC_LEVEL_VALUE_LABEL, IDC_LEVEL_FILE,
    IDC_GENERATE, IDC_SELECT_SCATTER, IDC_VELOCITY_FROM_FILE, IDC_VX, IDC_VY, IDC_VX_LABEL, IDC_VY_LABEL,
    IDC_VELOCITY_FILE,
  };
  CDlgInitCondsFlow(int templateId, const char* caption);
  void UpdateControlsNow() { UpdateControls(); }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  virtual void GetScatterSelection(Guid&, std::string&) const {}
  virtual void SetScatterSelection(const Guid&, const std::string&) {}
  virtual void UpdateControls();
  virtual bool IsOneD() const { return false; }
  // The page's copy of its record.
  virtual EWsFlowInitConds& Record() = 0;

 private:
  void OnSelectScatter();
};

class CDlgInitConds2DFlow : public CDlgInitCondsFlow {
 public:
  explicit CDlgInitConds2DFlow(const EWs2DFlowInitConds& record);
  EWs2DFlowInitConds ic;

 protected:
  EWsFlowInitConds& Record() override { return ic; }
};

class CDlgInitConds1DFlow : public CDlgInitCondsFlow {
 public:
  explicit CDlgInitConds1DFlow(const EWs1DFlowInitConds& record);
  EWs1DFlowInitConds ic;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void GetScatterSelection(Guid& setId, std::string& dataSetName) const override;
  void SetScatterSelection(const Guid& setId, const std::string& dataSetName) override;
  void UpdateControls() override;
  bool IsOneD() const override { return true; }
  EWsFlowInitConds& Record() override { return ic; }
};

class CDlgInitConds : public CDialogZELT {
 public:
  enum { IDD = 3740, IDC_TABS = 1010 };
  explicit CDlgInitConds(const EWsSimulation& sim, QWidget* parent = nullptr);

  CDlgInitConds3DFlow* flow3D;
  CDlgInitConds3DTrans* transport3D;
  CDlgInitConds2DFlow* flow2D;
  CDlgInitConds1DFlow* flow1D;

 private:
  CTabDialogZELT* m_tabs;
};

// WASH123D > Initial Conditions...
bool wsDoInitialConditions();
