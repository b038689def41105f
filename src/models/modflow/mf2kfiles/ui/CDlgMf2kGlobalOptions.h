#pragma once
// "MODFLOW Global/Basic Package": the headings, the run method with the process flags it sets, the
// model type and the no-flow head, with the stress periods, packages, units and the global arrays
// (IBOUND, starting heads, top and bottom elevations, layer 1) a click away.
#include <string>

#include "uikit/ui/DialogZELT.h"

class EMfSimulation;
struct mfbasicrec;

class CDlgMf2kGlobalOptions : public CDialogZELT {
 public:
  CDlgMf2kGlobalOptions(EMfSimulation& simulation, mfbasicrec& basic, QWidget* parent = nullptr);

  void OnRunMethod(int method);
  void OnModelType();
  void OnPackages();
  // An accepted edit marks the project's data modified; IBOUND also the grid's drawing, and an
  // elevation without BCF the neighbouring layers' elevations and the grid nodes.
  void OnArrayButton(int id);
  // The radios set the process flags as they are clicked: Cancel puts back the run method and flags
  // the dialog opened on, or those "Packages..." stored since.
  void OnCancel() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void showRunMethod(int method, bool sensitivityEnabled);
  void keepStoredRunMethod();

  EMfSimulation& m_simulation;
  mfbasicrec& m_basic;
  std::string m_heading1, m_heading2;
  double m_noFlowHead;
  // The run method, process flags and stochastic method as stored outside the radios.
  int m_storedRunMethod = 0, m_storedStochasticMethod = 0;
  bool m_storedRunFlags[3] = {false, false, false};
};

// The Global Options... command: nothing without a simulation; OK marks the project modified and
// answers true.
bool mfEditGlobalOptions();
