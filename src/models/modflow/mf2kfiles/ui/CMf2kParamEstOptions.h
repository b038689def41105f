#pragma once
// "Parameter Estimation": the options of MODFLOW-2000's estimation process ("MF2K") and of PEST
// ("PEST"). The pages edit the simulation directly and store every field on OK.
#include "uikit/ui/PropertyPageZELT.h"
#include "uikit/ui/PropertySheetZELT.h"

class EMfSimulation;

class CDlgMf2kParamEstMF2K : public CPropertyPageZELT {
 public:
  explicit CDlgMf2kParamEstMF2K(EMfSimulation& simulation, QWidget* parent = nullptr);
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  EMfSimulation& m_simulation;
};

class CDlgMf2kParamEstPEST : public CPropertyPageZELT {
 public:
  explicit CDlgMf2kParamEstPEST(EMfSimulation& simulation, QWidget* parent = nullptr);
  void OnOK() override;

  // The regularisation rules, run as each edit is left.
  void OnLeavePhimlim();
  void OnLeavePhimaccept();
  void OnLeavePowerFactor();

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  bool OnInitDialog() override;

 private:
  double Value(int id) const;
  void SetValue(int id, double value);

  EMfSimulation& m_simulation;
  double m_keptPhimlim = 0.0;
};

class CMf2kParamEstOptions : public CPropertySheetZELT {
 public:
  // Opens on the PEST page when PEST is the simulation's estimation engine.
  explicit CMf2kParamEstOptions(EMfSimulation& simulation, QWidget* parent = nullptr);

 private:
  CDlgMf2kParamEstMF2K m_mf2k;
  CDlgMf2kParamEstPEST m_pest;
};

// The Parameter Estimation... command: nothing without a simulation; OK marks the project modified.
void mfEditParamEstOptions();
