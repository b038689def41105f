#pragma once
// "Output Control": how the transport model prints concentrations, particles, retardation and
// dispersion, when it prints or saves results (at given times, at the end, every n steps) and
// which result files it saves. Works on a copy of the record.
#include "models/mt3d/TransportPackages.h"
#include "models/mt3d/TransportTimeLists.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMtOutputControl : public CDialogZELT {
 public:
  explicit CDlgMtOutputControl(const mtoutputrec& record, QWidget* parent = nullptr);

  // The working copy and the time-generation settings; after OK they hold the result.
  mtoutputrec record;
  mttimegeneration settings;

  void OnTimes();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void updateEnabling();
};

// Runs the dialog on a copy of the record with the generation settings; on OK both take the result
// and the record is no longer the default one.
bool mtEditOutputControl(mtoutputrec& record, mttimegeneration& settings);
