#include "core/prefs/ui/CDlgCopyToClipScale.h"

#include <QDialogButtonBox>
#include <QFormLayout>

#include "core/prefs/Preferences.h"

CDlgCopyToClipScale::CDlgCopyToClipScale(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Copy To Clipboard");
  const ImagesCadPreferences& images = prefsrec().images;
  scale = new QDoubleSpinBox(this);
  scale->setRange(0.1, 10);
  scale->setDecimals(3);
  scale->setValue(images.copyBitmapScale);
  dontShowAgain = new QCheckBox("Don't show this dialog again (available in Edit|Preferences)", this);
  dontShowAgain->setChecked(!images.showCopyScaleDialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCopyToClipScale::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCopyToClipScale::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow("Bitmap scale factor:", scale);
  layout->addRow(dontShowAgain);
  layout->addRow(buttons);
}

void CDlgCopyToClipScale::accept() {
  ImagesCadPreferences& images = prefsrec().images;
  images.copyBitmapScale = scale->value();
  images.showCopyScaleDialog = !dontShowAgain->isChecked();
  QDialog::accept();
}

double ConfirmCopyScale(QWidget* parent) {
  if (prefsrec().images.showCopyScaleDialog) {
    CDlgCopyToClipScale dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return 0;
  }
  return prefsrec().images.copyBitmapScale;
}
