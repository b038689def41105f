/*
 * Narrows the line style chooser to width and colour by passing style 0 and disabling two style
 * controls after the base class has set up the dialog.
 */
#include "display/ui/ColorButtonLineWOStyle.h"

#include "uikit/ui/DialogItems.h"

namespace {
enum { IDC_SOLID = 9, IDC_DOTTED = 10 };
}

CDlgChooseLineStyleWOStyle::CDlgChooseLineStyleWOStyle(int width, uint32_t colour, QWidget* parent)
    : CDlgChooseLineStyle(width, 0, colour, parent) {}

bool CDlgChooseLineStyleWOStyle::OnInitDialog() {
  CDlgChooseLineStyle::OnInitDialog();
  dlgEnableItem(this, IDC_SOLID, false);
  dlgEnableItem(this, IDC_DOTTED, false);
  return true;
}

void CColorButtonLineWOStyle::ChooseValue() {
  CDlgChooseLineStyleWOStyle dialog(m_nWidth, GetColor(), this);
  if (dialog.DoModal() != 1) return;
  m_nWidth = dialog.m_nWidth;
  SetColor(dialog.m_crColour);
  // Comes last, so whoever is told finds the new width and colour.
  ValueChosen();
}
