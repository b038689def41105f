#pragma once
// "MODFLOW SIP Package": the strongly implicit procedure's record edited in place on OK; the seed
// edit is enabled only while the seed is entered by the user. Reset shows the record's values again.
#include "uikit/ui/DialogZELT.h"

struct mfsiprec;

class CDlgModflowSIPPackage : public CDialogZELT {
 public:
  explicit CDlgModflowSIPPackage(mfsiprec& sip, QWidget* parent = nullptr);

  void OnSeedChange();
  void OnReset();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  mfsiprec& m_sip;
  int m_seedIndex = 0;  // radio index: 0 entered by user, 1 calculated
};

// The solver command with SIP chosen: the dialog on the simulation's record; OK marks the project
// modified; either way the record's values become the next defaults.
void mfEditSIPPackage();
