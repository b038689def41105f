#pragma once
// The "Particles" page of the display options: starting and ending locations, pathlines and their
// direction arrows, and, with MODPATH data, the capture zones with the colours of their zone codes.
#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/GridDisplayOptions.h"
#include "uikit/ui/PropertyPageZELT.h"

class CGridCtrl;
class QGroupBox;

class CDlgDispOptsParticles : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsParticles(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, ptdisprec& record);
  void OnOK() override;

  ptdisprec m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void updateEnabled();
  void onAutoCompute();
  void fillZoneColors();
  void readZoneColors();

  CGridCtrl* m_zoneColors;
  QGroupBox* m_captureZones;
  QGroupBox* m_zoneGroup;
};
