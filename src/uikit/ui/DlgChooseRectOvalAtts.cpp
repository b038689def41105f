#include "uikit/ui/DlgChooseRectOvalAtts.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

enum { IDC_FILLED = 2128, IDC_OUTLINE = 11, IDC_FILL_COLOUR = 17302 };

}  // namespace

CDlgChooseRectOvalAtts::CDlgChooseRectOvalAtts(int width, int style, bool filled, int pattern, uint32_t fillColour,
                                               bool outline, uint32_t lineColour, QWidget* parent)
    : CDlgChooseLineStyle(3391, width, style, lineColour, parent),
      m_bFilled(filled),
      m_nPattern(pattern),
      m_crFill(fillColour),
      m_bOutline(outline),
      m_filled(new CToggleBoxZELT("Filled", IDC_FILLED, this)),
      m_outline(new CToggleBoxZELT("Outline", IDC_OUTLINE, this)),
      m_fill(new CColorButtonPattern(IDC_FILL_COLOUR, this)) {
  setWindowTitle("Rectangle/Oval Attributes");
  m_fill->setMinimumSize(70, 24);
  auto* form = new QFormLayout;
  form->addRow(m_outline);
  form->addRow(m_filled);
  form->addRow("Fill:", m_fill);
  m_body->addLayout(form);
}

bool CDlgChooseRectOvalAtts::OnInitDialog() {
  CDlgChooseLineStyle::OnInitDialog();
  m_filled->setChecked(m_bFilled);
  m_outline->setChecked(m_bOutline);
  m_fill->m_nPattern = m_nPattern;
  m_fill->SetColor(m_crFill);
  return true;
}

void CDlgChooseRectOvalAtts::OnOK() {
  m_bFilled = m_filled->isChecked();
  m_bOutline = m_outline->isChecked();
  m_nPattern = shapeFillPattern(m_bFilled, m_fill->m_nPattern);
  m_crFill = m_fill->GetColor();
  CDlgChooseLineStyle::OnOK();
}
