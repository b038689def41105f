#pragma once
// "Generate Particles at Wells": particles per well, their distance from the well, the well type
// and where to search for wells. A negative distance hides the distance.
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CRadioButtonZELT;
class CSpinButtonCtrlZELT;
class QLabel;

// Well types and search scopes.
enum : int { kInjectionWells = 0, kExtractionWells = 1 };
enum : int { kSearchAllCells = 0, kSearchSelectedCells = 1 };

class CDlgGenParticlesAtWells : public CDialogZELT {
 public:
  CDlgGenParticlesAtWells(int particlesPerWell, int wellType, int injectionWells, int extractionWells,
                          int searchScope, double distance, QWidget* parent = nullptr);

  // The choices; after OK they hold the result.
  int particlesPerWell;
  int wellType;
  int searchScope;
  double distance;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int m_injectionWells;
  int m_extractionWells;
  bool m_scopeChoice;
  CEditZELTInt* m_count;
  CSpinButtonCtrlZELT* m_spin;
  QLabel* m_distanceLabel;
  CEditZELTFloat* m_distance;
  CRadioButtonZELT* m_injection;
  CRadioButtonZELT* m_extraction;
  CRadioButtonZELT* m_allCells;
  CRadioButtonZELT* m_selectedCells;
};
