/*
 * Binds the bitmap copying, CAD symbol and image pyramid settings to one form. Load and Store
 * exchange the values with record_.images. UpdateEnabling keeps a chain of dependent controls in
 * step: drawing as shapes opens the size check box, which in turn opens the size field with its
 * label and units.
 */
#include "core/prefs/ui/CDlgPrefsImagesCad.h"

#include <QHBoxLayout>
#include <limits>
#include <string>

#include "base/units/Units.h"

namespace {
constexpr int kCadSymbolSizeUnitsLabel = 20000;
}

CDlgPrefsImagesCad::CDlgPrefsImagesCad(PreferencesRecord& record, QWidget* parent) : CPrefsPage(record, parent) {
  scale_ = AddDouble("Bitmap scale factor:", 0.1, 10);
  confirmScale_ = AddCheck("Confirm scale factor before copying");
  asPoints_ = new QRadioButton("Draw points and symbols as points", this);
  asShapes_ = new QRadioButton("Draw points and symbols as shapes", this);
  form_->addRow(asPoints_);
  form_->addRow(asShapes_);
  specifySize_ = AddCheck("Specify CAD symbols size");
  // The size is in the project's length units, named after it.
  size_ = new QDoubleSpinBox(this);
  // This field is built by hand because its row also holds the units label; decimals and range are
  // set as AddDouble would set them.
  size_->setDecimals(6);
  size_->setRange(0, std::numeric_limits<double>::max());
  std::string units;
  gnGetUnitsLabel(kCadSymbolSizeUnitsLabel, units);
  sizeUnits_ = new QLabel(QString::fromStdString(units), this);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(size_, 1);
  sizeRow->addWidget(sizeUnits_);
  sizeLabel_ = new QLabel("Size:", this);
  form_->addRow(sizeLabel_, sizeRow);
  askPyramids_ = AddCheck("Ask to build image pyramids when importing");
  // The two radio buttons share a parent and so exclude each other; watching one of them catches a
  // switch in either direction.
  connect(asShapes_, &QRadioButton::toggled, this, &CDlgPrefsImagesCad::UpdateEnabling);
  connect(specifySize_, &QCheckBox::toggled, this, &CDlgPrefsImagesCad::UpdateEnabling);
}

void CDlgPrefsImagesCad::UpdateEnabling() {
  const bool shapes = asShapes_->isChecked();
  specifySize_->setEnabled(shapes);
  // A ticked size box does not count while points are chosen, yet its tick is kept for a return to
  // shapes.
  const bool sized = shapes && specifySize_->isChecked();
  for (QWidget* control : {static_cast<QWidget*>(size_), static_cast<QWidget*>(sizeLabel_),
                            static_cast<QWidget*>(sizeUnits_)})
    control->setEnabled(sized);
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
  // Values other than 1 load as points, so a stored 5, for example, is written back as 0.
  i.cadPointDrawing = asShapes_->isChecked() ? 1 : 0;
  i.specifyCadSymbolSize = specifySize_->isChecked();
  i.cadSymbolSize = size_->value();
  i.askToBuildPyramids = askPyramids_->isChecked();
  return true;
}
