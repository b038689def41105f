#include "core/prefs/ui/CDlgPrefsImagesCad.h"

#include <limits>

CDlgPrefsImagesCad::CDlgPrefsImagesCad(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  scale_ = AddDouble("Bitmap scale factor:", 0.1, 10);
  confirmScale_ = AddCheck("Confirm scale factor before copying");
  asPoints_ = new QRadioButton("Draw points and symbols as points", this);
  asShapes_ = new QRadioButton("Draw points and symbols as shapes", this);
  form_->addRow(asPoints_);
  form_->addRow(asShapes_);
  specifySize_ = AddCheck("Specify CAD symbols size");
  size_ = AddDouble("Size:", 0, std::numeric_limits<double>::max());
  askPyramids_ = AddCheck("Ask to build image pyramids when importing");
  connect(asShapes_, &QRadioButton::toggled, this, &CDlgPrefsImagesCad::UpdateEnabling);
  connect(specifySize_, &QCheckBox::toggled, this, &CDlgPrefsImagesCad::UpdateEnabling);
}

void CDlgPrefsImagesCad::UpdateEnabling() {
  const bool shapes = asShapes_->isChecked();
  specifySize_->setEnabled(shapes);
  const bool sized = shapes && specifySize_->isChecked();
  size_->setEnabled(sized);
  form_->labelForField(size_)->setEnabled(sized);
}

void CDlgPrefsImagesCad::Load() {
  const ImagesCadPreferences& i = record_.images;
  scale_->setValue(i.copyBitmapScale);
  confirmScale_->setChecked(i.showCopyScaleDialog);
  (i.cadPointDrawing == 1 ? asShapes_ : asPoints_)->setChecked(true);
  specifySize_->setChecked(i.specifyCadSymbolSize);
  size_->setValue(i.cadSymbolSize);
  askPyramids_->setChecked(i.askToBuildPyramids);
  UpdateEnabling();
}

bool CDlgPrefsImagesCad::Store() {
  ImagesCadPreferences& i = record_.images;
  i.copyBitmapScale = scale_->value();
  i.showCopyScaleDialog = confirmScale_->isChecked();
  i.cadPointDrawing = asShapes_->isChecked() ? 1 : 0;
  i.specifyCadSymbolSize = specifySize_->isChecked();
  i.cadSymbolSize = size_->value();
  i.askToBuildPyramids = askPyramids_->isChecked();
  return true;
}
