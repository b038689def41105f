#pragma once
// "MODFLOW SSOR Package": the slice-successive over-relaxation record edited in place on OK; Reset
// shows the record's values again.
#include "uikit/ui/DialogZELT.h"

struct mfssorrec;

class CDlgModflowSSORPackage : public CDialogZELT {
 public:
  explicit CDlgModflowSSORPackage(mfssorrec& ssor, QWidget* parent = nullptr);

  void OnReset();

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  mfssorrec& m_ssor;
};

// The solver command with SSOR chosen; as mfEditSIPPackage.
void mfEditSSORPackage();
