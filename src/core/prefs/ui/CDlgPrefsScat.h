#pragma once
#include <functional>

#include <QGroupBox>

#include "core/prefs/ui/CPrefsPage.h"

// Whether a 2D (false) or a 3D (true) scatter point set exists; the scatter module installs it at
// start-up. Without it no set exists.
void SetScatterSetsExistQuery(std::function<bool(bool threeD)> exists);

class CDlgPrefsScat : public CPrefsPage {
  Q_OBJECT
 public:
  explicit CDlgPrefsScat(PreferencesRecord& record, QWidget* parent = nullptr);
  void Load() override;
  bool Store() override;

  QGroupBox* Group2D() const { return group2d_; }
  QGroupBox* Group3D() const { return group3d_; }

 private:
  QGroupBox* group2d_;
  QDoubleSpinBox* value2d_;
  QCheckBox* confirm2d_;
  QGroupBox* group3d_;
  QDoubleSpinBox* z3d_;
  QDoubleSpinBox* value3d_;
  QCheckBox* confirm3d_;
};
