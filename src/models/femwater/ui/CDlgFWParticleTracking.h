#pragma once
// "FEMWATER Particle Tracking": FEMWATER's own element tracking (sub-grids per element in x, y and
// z) and its tracking pattern, edited on the simulation record's fields themselves. The program's
// own pathlines do not use them.
#include "models/femwater/FemwaterRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFWParticleTracking : public CDialogZELT {
 public:
  enum {
    IDD = 4501, IDC_GRIDS_X = 8, IDC_GRIDS_Y = 9, IDC_GRIDS_Z = 10, IDC_AVERAGE_VELOCITY = 12,
    IDC_STARTING_VELOCITY = 13,
  };
  explicit CDlgFWParticleTracking(femwaterrec& record, QWidget* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  femwaterrec& m_record;
};

// FEMWATER > Particle Tracking...: after OK the project is marked modified.
bool fwEditParticleTracking();
