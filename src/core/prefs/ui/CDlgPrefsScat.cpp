#include "core/prefs/ui/CDlgPrefsScat.h"

#include <limits>

CDlgPrefsScat::CDlgPrefsScat(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  constexpr double kNoLimit = std::numeric_limits<double>::max();
  value2d_ = AddDouble("2D: Default data set value:", -kNoLimit, kNoLimit);
  confirm2d_ = AddCheck("Confirm data set value");
  z3d_ = AddDouble("3D: Default Z value:", -kNoLimit, kNoLimit);
  value3d_ = AddDouble("3D: Default data set value:", -kNoLimit, kNoLimit);
  confirm3d_ = AddCheck("Confirm data set value");
}

void CDlgPrefsScat::Load() {
  value2d_->setValue(record_.scatter2d.defaultValue);
  confirm2d_->setChecked(record_.scatter2d.confirmDefaultValue);
  z3d_->setValue(record_.scatter3d.defaultZ);
  value3d_->setValue(record_.scatter3d.defaultValue);
  confirm3d_->setChecked(record_.scatter3d.confirmDefaultValue);
}

bool CDlgPrefsScat::Store() {
  record_.scatter2d.defaultValue = value2d_->value();
  record_.scatter2d.confirmDefaultValue = confirm2d_->isChecked();
  record_.scatter3d.defaultZ = z3d_->value();
  record_.scatter3d.defaultValue = value3d_->value();
  record_.scatter3d.confirmDefaultValue = confirm3d_->isChecked();
  return true;
}
