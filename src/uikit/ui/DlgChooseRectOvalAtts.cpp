/*
 * Adds a fill choice and a fill button, holding both pattern and colour, to the line dialog. The
 * base handles the outline's width, style and colour; OnInitDialog and OnOK here move just the
 * fill values and leave the rest to the base versions.
 */
#include "uikit/ui/DlgChooseRectOvalAtts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

// None of these repeats an id of the base dialog, whose radios are 9 and 10 and whose colour
// button is 17301.
enum { IDC_FILLED = 2128, IDC_NOT_FILLED = 11, IDC_FILL_COLOUR = 17302 };

}  // namespace

CDlgChooseRectOvalAtts::CDlgChooseRectOvalAtts(int width, int style, bool filled, int pattern, uint32_t fillColour,
                                               bool outline, uint32_t lineColour, QWidget* parent)
    : CDlgChooseLineStyle(3391, width, style, lineColour, parent),
      m_bFilled(filled),
      m_nPattern(pattern),
      m_crFill(fillColour),
      m_bOutline(outline),
      m_filled(nullptr),
      m_notFilled(nullptr),
      m_fill(new CColorButtonPattern(IDC_FILL_COLOUR, this)) {
  setWindowTitle("Rectangle/Oval Attributes");
  // The two fill choices in a box of their own, apart from the solid and dotted radios.
  auto* fillBox = new QGroupBox(this);
  // Created here because fillBox has to exist first. Qt makes radio buttons with the same parent
  // exclude one another, so under fillBox a click on "Filled" leaves "Solid" or "Dotted" checked.
  m_filled = new CRadioButtonZELT("Filled", IDC_FILLED, fillBox);
  m_notFilled = new CRadioButtonZELT("No fill", IDC_NOT_FILLED, fillBox);
  auto* choices = new QHBoxLayout(fillBox);
  choices->addWidget(m_notFilled);
  choices->addWidget(m_filled);
  m_fill->setMinimumSize(70, 24);
  auto* form = new QFormLayout;
  form->addRow(fillBox);
  form->addRow("Fill:", m_fill);
  m_body->addLayout(form);
}

bool CDlgChooseRectOvalAtts::OnInitDialog() {
  CDlgChooseLineStyle::OnInitDialog();
  (m_bFilled ? m_filled : m_notFilled)->setChecked(true);
  m_fill->m_nPattern = m_nPattern;
  m_fill->SetColor(m_crFill);
  return true;
}

void CDlgChooseRectOvalAtts::OnOK() {
  m_bFilled = m_filled->isChecked();
  // Uses the m_bFilled just read from the radio, so that line has to come first.
  m_nPattern = shapeFillPattern(m_bFilled, m_fill->m_nPattern);
  m_crFill = m_fill->GetColor();
  CDlgChooseLineStyle::OnOK();
}
