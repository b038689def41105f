/*
 * Edits a point's radius and colour. OnInitDialog copies the members into the controls, and OnOK
 * copies them back before the base handles OK. There is no preview, so nothing has to follow
 * changes while the dialog is open.
 */
#include "uikit/ui/DlgChoosePointRadius.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum { IDC_RADIUS = 17303, IDC_SPIN = 17648, IDC_COLOUR = 17302 };

}  // namespace

CDlgChoosePointRadius::CDlgChoosePointRadius(int radius, uint32_t colour, QWidget* parent)
    : CDialogZELT(46, parent),
      m_nRadius(radius),
      m_crColour(colour),
      m_radius(new CEditZELTInt(IDC_RADIUS, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_colour(new CColorButton(IDC_COLOUR, this)) {
  setWindowTitle("Point Style");
  auto* radiusRow = new QHBoxLayout;
  radiusRow->setSpacing(0);
  radiusRow->addWidget(m_radius);
  radiusRow->addWidget(m_spin);
  auto* form = new QFormLayout;
  form->addRow("Radius:", radiusRow);
  form->addRow("Color:", m_colour);
  m_colour->setMinimumSize(70, 24);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgChoosePointRadius::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_radius->SetIntRange(kMinPointRadius, kMaxPointRadius);
  m_radius->SetInt(m_nRadius);
  m_spin->SetRange(kMinPointRadius, kMaxPointRadius);
  // The field and the spin buttons get the same limits before they are linked by control id, so
  // both cover the same radii.
  dlgPairControls(this, IDC_RADIUS, IDC_SPIN);
  m_colour->SetColor(m_crColour);
  return true;
}

// The members are written nowhere else after construction, so until OK they keep the values the
// caller gave.
void CDlgChoosePointRadius::OnOK() {
  m_nRadius = m_radius->GetInt();
  m_crColour = m_colour->GetColor();
  CDialogZELT::OnOK();
}
