/*
 * Ties a page's members to its controls. The first OnSetActive runs OnInitDialog, which fills the
 * controls and units labels; later activations leave the controls alone, and OnOK reads them back.
 * Hints are looked up under the page key and the control id.
 */
#include "uikit/ui/PropertyPageZELT.h"

#include "base/units/Units.h"
#include "platform/UserInterface.h"
#include "uikit/KitFrame.h"
#include "uikit/ui/PropertySheetZELT.h"

CPropertyPageZELT::CPropertyPageZELT(int templateId, QWidget* parent) : QWidget(parent), m_nPageKey(templateId) {
  setMouseTracking(true);
}

// The child controls still exist here, so their ids can be read; the QWidget destructor deletes
// them afterwards.
CPropertyPageZELT::~CPropertyPageZELT() { kitClearControlHints(this, m_nPageKey); }

bool CPropertyPageZELT::OnSetActive() {
  m_hints.reset();
  if (!m_initialised) {
    // Set before OnInitDialog, so a SetPageTitle call made from there already has no effect.
    m_initialised = true;
    OnInitDialog();
  }
  return true;
}

bool CPropertyPageZELT::OnInitDialog() {
  UpdateData(false);
  kitSetUnitsLabels(this, [this](int id, char* text) { return GetUnitsText(id, text); });
  return true;
}

void CPropertyPageZELT::OnOK() {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* sheet = dynamic_cast<CPropertySheetZELT*>(w)) {
      // The sheet is told which page was active before the data is read.
      sheet->m_nLastActivePage = sheet->GetActiveIndex();
      break;
    }
  UpdateData(true);
}

bool CPropertyPageZELT::UpdateData(bool save) {
  CDataExchange dx{this, save, false};
  DoDataExchange(dx);
  // DoDataExchange reports a failure through dx.failed.
  return !dx.failed;
}

bool CPropertyPageZELT::GetUnitsText(int id, char* text) { return gnGetUnitsLabel(id, text); }

void CPropertyPageZELT::ShowControlHint(int id) {
  if (!m_hints.changeTo(id)) return;
  userInterface().setStatusBarPrompt(kitFrame().controlHint(m_nPageKey, id));
}

void CPropertyPageZELT::SetPageTitle(const std::string& title) {
  if (!m_initialised) setWindowTitle(QString::fromStdString(title));
}

void CPropertyPageZELT::mouseMoveEvent(QMouseEvent* event) {
  // Over the background the hint is changed to that of id -1, which stands for no control.
  if (!kitMoveOverHoveredControl(this, event)) ShowControlHint(-1);
  QWidget::mouseMoveEvent(event);
}
