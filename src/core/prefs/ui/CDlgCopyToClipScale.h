#pragma once
// Asks for the scale of a bitmap copy of the graphics window, and whether to ask again. Both are
// preferences ("Copy Bitmap Scale", "Show Copy Scale Dlg").
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>

class CDlgCopyToClipScale : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgCopyToClipScale(QWidget* parent = nullptr);
  void accept() override;

  QDoubleSpinBox* scale;
  QCheckBox* dontShowAgain;
};

// Before a copy to the clipboard: shows the dialog while the preference asks for it. Returns the
// scale to copy at, or a value of 0 or less when the user cancelled (then nothing is copied).
double ConfirmCopyScale(QWidget* parent = nullptr);
