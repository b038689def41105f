#pragma once
#include "core/prefs/ui/CPrefsPage.h"

class CDlgPrefsScat : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsScat(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

 private:
  QDoubleSpinBox* value2d_;
  QCheckBox* confirm2d_;
  QDoubleSpinBox* z3d_;
  QDoubleSpinBox* value3d_;
  QCheckBox* confirm3d_;
};
