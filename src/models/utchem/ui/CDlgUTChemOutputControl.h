#pragma once
// "Output Control": which results UTCHEM writes, thirteen flags edited on a copy.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemOutputControl : public CDialogZELT {
 public:
  explicit CDlgUTChemOutputControl(const choutputrec& output, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  choutputrec record;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// UTCHEM > Output Control...
void chOutputControlCommand();
