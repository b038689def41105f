#pragma once
// "GCG Solver": iteration limits, preconditioner, dispersion cross terms, relaxation factor,
// convergence criterion and print interval of the transport model's implicit solver. With no or
// linear sorption only one outer iteration is allowed, so its spinner is locked.
#include "models/mt3d/TransportPackages.h"
#include "uikit/ui/DialogZELT.h"

class CDlgGCGPackage : public CDialogZELT {
 public:
  CDlgGCGPackage(const gcgrec& record, bool outerLocked, QWidget* parent = nullptr);

  gcgrec record;  // the working copy; after OK it holds the result

  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void updateEnabling();
  bool m_outerLocked;
};

// The GCG Package command: the record (made when missing) edited in the dialog.
void mtGCGDialog();
