#pragma once
// "Initialize Time Steps": generates a whole list of times from an initial step, a bias, a maximum
// step and a maximum time; settings that would not give a sound list keep the dialog open.
#include <vector>

#include "models/mt3d/TransportTimeLists.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMtInitTimeSteps : public CDialogZELT {
 public:
  explicit CDlgMtInitTimeSteps(const mttimegeneration& settings, QWidget* parent = nullptr);

  // After OK: the settings as typed and the list they generate.
  mttimegeneration settings;
  std::vector<double> times;

  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
