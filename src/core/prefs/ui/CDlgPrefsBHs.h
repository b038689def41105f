#pragma once
#include <QRadioButton>

#include "core/prefs/ui/CPrefsPage.h"

class CDlgPrefsBHs : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsBHs(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

 private:
  // The overlap must stay below the rows per lift; a wrong one is corrected with an error.
  void CheckOverlap();

  QSpinBox* rowsPerLift_;
  QSpinBox* overlap_;
  QSpinBox* setsRetained_;
  QRadioButton* spacing_[3];
  QDoubleSpinBox* slope_;
  QDoubleSpinBox* gapWeight_;
  QDoubleSpinBox* slopeWeight_;
  QDoubleSpinBox* lensRatio_;
  QDoubleSpinBox* spacingRatio_;
  QCheckBox* slopeFromTops_;
};
