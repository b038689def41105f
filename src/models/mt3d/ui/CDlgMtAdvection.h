#pragma once
// "Advection Package" and its "Particles" dialog: the solution scheme of the advection term (TVD,
// finite differences or a particle-tracking method, which SEAM3D does not offer) with its
// weighting, tracking and particle settings. Both work on copies.
#include "models/mt3d/TransportPackages.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMtAdvection : public CDialogZELT {
 public:
  CDlgMtAdvection(const advectionrec& record, int flavour, QWidget* parent = nullptr);

  advectionrec record;  // the working copy; after OK it holds the result

  void OnReset();
  void OnParticles();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void fillSchemes();
  void updateScheme();
  int m_flavour;
};

class CDlgMtParticlesPackage : public CDialogZELT {
 public:
  explicit CDlgMtParticlesPackage(const advectionrec& record, QWidget* parent = nullptr);

  advectionrec record;

  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void updateEnabling();
};

// The Advection Package command: the record (made when missing) edited in the dialog.
void mtAdvectionDialog();
