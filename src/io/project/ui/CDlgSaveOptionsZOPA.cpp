/*
 * Edits copies of the compression switch and level, which the constructor takes from prefsrec().
 * DoDataExchange links the copies with the controls, and OnUseCompression lets the level be edited
 * only while the box is checked. OnOK writes both back to the shared record once the base class
 * has accepted the dialog.
 */
#include "io/project/ui/CDlgSaveOptionsZOPA.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "core/prefs/Preferences.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum { IDD_SAVE_OPTIONS_ZOPA = 4686, IDC_USE_COMPRESSION = 2315, IDC_LEVEL = 2818 };

}  // namespace

CDlgSaveOptionsZOPA::CDlgSaveOptionsZOPA(const std::string& extension, QWidget* parent)
    : CDialogZELT(IDD_SAVE_OPTIONS_ZOPA, parent),
      m_bUseCompression(prefsrec().general.useCompression ? 1 : 0),
      m_nCompressionLevel(prefsrec().general.compressionFactor),
      m_extension(extension),
      m_useCompression(new CToggleBoxZELT("Use compression with ZOPA files", IDC_USE_COMPRESSION, this)),
      m_level(new CEditZELTInt(IDC_LEVEL, this)) {
  setWindowTitle("Save Options");
  auto* form = new QFormLayout;
  form->addRow(m_useCompression);
  form->addRow("Compression factor:", m_level);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_useCompression, &QCheckBox::toggled, this, [this] { OnUseCompression(); });
}

bool CDlgSaveOptionsZOPA::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_level->SetIntRange(1, 9);
  UpdateData(false);
  // QCheckBox::toggled fires only on a change. A box that starts unchecked and is filled with 0
  // sends nothing, so without this call the level would stay enabled.
  OnUseCompression();
  return true;
}

void CDlgSaveOptionsZOPA::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_USE_COMPRESSION, m_bUseCompression);
  dlgDDXInt(dx, IDC_LEVEL, m_nCompressionLevel);
}

void CDlgSaveOptionsZOPA::OnUseCompression() { m_level->setEnabled(m_useCompression->isChecked()); }

void CDlgSaveOptionsZOPA::OnOK() {
  CDialogZELT::OnOK();
  // Without the accepted result 1 the shared record is left alone.
  if (result() != 1) return;
  GeneralPreferences& general = prefsrec().general;
  // The check box exchange works on a byte, so the preference is turned into 0 or 1 in the
  // constructor and back into a bool here.
  general.useCompression = m_bUseCompression != 0;
  general.compressionFactor = m_nCompressionLevel;
  ExchangePreferences(prefsrec(), 1);
}
