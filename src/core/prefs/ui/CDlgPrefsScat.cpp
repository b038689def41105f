/*
 * Binds the scatter point defaults to two group boxes, one for 2D sets and one for 3D sets. Load
 * and Store exchange the values with record_.scatter2d and record_.scatter3d. An installed query,
 * shared by every page through a static function object, tells Load which groups to enable.
 */
#include "core/prefs/ui/CDlgPrefsScat.h"

#include <limits>

namespace {

// A local static is built on first use, so the query can be installed before this file's own
// globals would have been set up.
std::function<bool(bool)>& scatterSetsExist() {
  static std::function<bool(bool)> query;
  return query;
}

// The query is tested before the call, because calling an empty std::function throws.
bool scatterSetExists(bool threeD) { return scatterSetsExist() && scatterSetsExist()(threeD); }

// Does the work of AddDouble for a group's own form, since AddDouble adds its row to the page's
// form.
QDoubleSpinBox* addScatterDefault(QFormLayout* form, QWidget* parent, const QString& label) {
  constexpr double kNoLimit = std::numeric_limits<double>::max();
  auto* edit = new QDoubleSpinBox(parent);
  edit->setDecimals(6);
  edit->setRange(-kNoLimit, kNoLimit);
  form->addRow(label, edit);
  return edit;
}

}  // namespace

// Replaces any earlier query; an empty function brings back the state in which no set exists.
void SetScatterSetsExistQuery(std::function<bool(bool threeD)> exists) { scatterSetsExist() = std::move(exists); }

CDlgPrefsScat::CDlgPrefsScat(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  group2d_ = new QGroupBox("2D Scatter Point Sets", this);
  auto* form2d = new QFormLayout(group2d_);
  value2d_ = addScatterDefault(form2d, group2d_, "Default data set value:");
  confirm2d_ = new QCheckBox("Confirm data set value", group2d_);
  form2d->addRow(confirm2d_);
  form_->addRow(group2d_);

  group3d_ = new QGroupBox("3D Scatter Point Sets", this);
  auto* form3d = new QFormLayout(group3d_);
  z3d_ = addScatterDefault(form3d, group3d_, "Default Z value:");
  value3d_ = addScatterDefault(form3d, group3d_, "Default data set value:");
  confirm3d_ = new QCheckBox("Confirm data set value", group3d_);
  form3d->addRow(confirm3d_);
  form_->addRow(group3d_);
}

void CDlgPrefsScat::Load() {
  value2d_->setValue(record_.scatter2d.defaultValue);
  confirm2d_->setChecked(record_.scatter2d.confirmDefaultValue);
  z3d_->setValue(record_.scatter3d.defaultZ);
  value3d_->setValue(record_.scatter3d.defaultValue);
  confirm3d_->setChecked(record_.scatter3d.confirmDefaultValue);
  // A group's defaults are offered only while a set of its kind exists.
  group2d_->setEnabled(scatterSetExists(false));
  group3d_->setEnabled(scatterSetExists(true));
}

bool CDlgPrefsScat::Store() {
  // Both groups are stored even when disabled; a greyed group writes back the values its controls
  // were loaded with.
  record_.scatter2d.defaultValue = value2d_->value();
  record_.scatter2d.confirmDefaultValue = confirm2d_->isChecked();
  record_.scatter3d.defaultZ = z3d_->value();
  record_.scatter3d.defaultValue = value3d_->value();
  record_.scatter3d.confirmDefaultValue = confirm3d_->isChecked();
  return true;
}
