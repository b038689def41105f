#pragma once
// "MODPATH General Options": the weak-sink rule, zone termination, the time units conversion factor
// and where the MODPATH files are written, edited on a copy of the particle options.
#include "models/modpath/data/ModpathData.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CRadioButtonZELT;
class CSliderCtrlZELTFloat;
class CStaticFileName;
class CToggleBoxZELT;

class CDlgMPGeneralOptions : public CDialogZELT {
 public:
  explicit CDlgMPGeneralOptions(const mpParticleOptions& options, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  mpParticleOptions record;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The fraction only with the third weak-sink rule, the zone choices only with zone termination,
  // the file name only with "Specified filename".
  void updateEnabling();

  CRadioButtonZELT* m_weakSink[3];
  CEditZELTFloat* m_fraction;
  CSliderCtrlZELTFloat* m_fractionSlider;
  CToggleBoxZELT* m_stopInZone;
  CEditZELTInt* m_zone;
  CRadioButtonZELT* m_allEndpoints;
  CRadioButtonZELT* m_zoneEndpoints;
  CEditZELTFloat* m_timeFactor;
  CRadioButtonZELT* m_tempFolder;
  CRadioButtonZELT* m_specifiedFile;
  CStaticFileName* m_fileName;
};

// MODPATH > General Options...: on OK the options are stored, every set's pathlines are out of date
// and the sets are redrawn.
void mpGeneralOptionsCommand();
