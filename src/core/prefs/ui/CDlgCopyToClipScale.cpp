#include "core/prefs/ui/CDlgCopyToClipScale.h"

#include <QVBoxLayout>

#include "core/prefs/Preferences.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/LabelledField.h"

CDlgCopyToClipScale::CDlgCopyToClipScale(QWidget* parent)
    : CDialogZELT(IDD, parent),
      m_scale(prefsrec().images.copyBitmapScale),
      m_dontShowAgain(prefsrec().images.showCopyScaleDialog ? 0 : 1) {
  setWindowTitle("Copy To Clipboard");
  auto* scale = new CEditZELTFloat(IDC_SCALE, this);
  // The range of the preference: a copy scaled to nothing would be an empty picture.
  scale->SetDoubleRange(0.1, 10);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kitLabelledField(this, "Bitmap scale factor:", scale));
  layout->addWidget(
      new CToggleBoxZELT("Don't show this dialog again (available in Edit|Preferences)", IDC_DONT_SHOW_AGAIN, this));
  layout->addLayout(kitOkCancelRow(this));
}

void CDlgCopyToClipScale::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_SCALE, m_scale, -1);
  dlgDDXCheckByte(dx, IDC_DONT_SHOW_AGAIN, m_dontShowAgain);
}

void CDlgCopyToClipScale::OnOK() {
  if (!UpdateData(true)) return;
  ImagesCadPreferences& images = prefsrec().images;
  images.copyBitmapScale = m_scale;
  images.showCopyScaleDialog = m_dontShowAgain == 0;
  // Kept at once, as the save options keep theirs: "Don't show this dialog again" holds past a restart.
  ExchangePreferences(prefsrec(), 1);
  EndDialog(1);
}

double ConfirmCopyScale(QWidget* parent) {
  if (prefsrec().images.showCopyScaleDialog) {
    CDlgCopyToClipScale dialog(parent);
    if (dialog.DoModal() != 1) return 0;
  }
  return prefsrec().images.copyBitmapScale;
}
