/*
 * Binds the general preferences to a form: Load copies record_.general into the controls and Store
 * copies them back. The compression factor follows its check box through UpdateEnabling, which
 * runs on each toggle and at the end of Load.
 */
#include "core/prefs/ui/CDlgPrefsGeneral.h"

CDlgPrefsGeneral::CDlgPrefsGeneral(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  welcome_ = AddCheck("Show welcome dialog on startup");
  compress_ = AddCheck("Compress project files");
  factor_ = AddInt("Compression factor:", 1, 9);
  confirmDeletions_ = AddCheck("Confirm deletions");
  changeModule_ = AddCheck("Change module when Project Explorer selection changes");
  scrollToModule_ = AddCheck("Scroll Project Explorer when changing the module");
  tolerance_ = AddDouble("Filled contour tolerance:", 0.001, 0.5);
  connect(compress_, &QCheckBox::toggled, this, &CDlgPrefsGeneral::UpdateEnabling);
}

void CDlgPrefsGeneral::UpdateEnabling() {
  const bool on = compress_->isChecked();
  factor_->setEnabled(on);
  // The form made the label from plain text, so it is looked up through its field to be greyed
  // along with it.
  form_->labelForField(factor_)->setEnabled(on);
}

void CDlgPrefsGeneral::Load() {
  const GeneralPreferences& g = record_.general;
  welcome_->setChecked(g.showWelcomeDialog);
  compress_->setChecked(g.useCompression);
  factor_->setValue(g.compressionFactor);
  confirmDeletions_->setChecked(g.confirmDeletions);
  changeModule_->setChecked(g.changeModuleOnTreeSelection);
  scrollToModule_->setChecked(g.scrollTreeOnModuleChange);
  tolerance_->setValue(g.filledContourTolerance);
  // The toggled signal is sent on a change of state alone, so loading "off" into a box that is
  // already off would leave the factor enabled without this call.
  UpdateEnabling();
}

bool CDlgPrefsGeneral::Store() {
  GeneralPreferences& g = record_.general;
  g.showWelcomeDialog = welcome_->isChecked();
  g.useCompression = compress_->isChecked();
  // Stored even while compression is off, so the chosen factor is still there when it is turned on
  // again.
  g.compressionFactor = factor_->value();
  g.confirmDeletions = confirmDeletions_->isChecked();
  g.changeModuleOnTreeSelection = changeModule_->isChecked();
  g.scrollTreeOnModuleChange = scrollToModule_->isChecked();
  g.filledContourTolerance = tolerance_->value();
  return true;
}
