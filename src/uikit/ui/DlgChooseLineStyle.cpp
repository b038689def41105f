/*
 * Edits a line's style, width and colour, and is the base for dialogs that add controls to m_body.
 * OnInitDialog moves the members into the controls and OnOK moves them back; in between,
 * CurrentStyle and CurrentWidth read the controls directly. Radio clicks, width edits and colour
 * selection notices all end in the virtual LineChanged, which does nothing here.
 */
#include "uikit/ui/DlgChooseLineStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum { IDC_SOLID = 9, IDC_DOTTED = 10, IDC_WIDTH = 5, IDC_WIDTH_LABEL = 6, IDC_SPIN = 17648, IDC_COLOUR = 17301 };

}  // namespace

CDlgChooseLineStyle::CDlgChooseLineStyle(int width, int style, uint32_t colour, QWidget* parent)
    : CDlgChooseLineStyle(4045, width, style, colour, parent) {}

CDlgChooseLineStyle::CDlgChooseLineStyle(int templateId, int width, int style, uint32_t colour, QWidget* parent)
    : CDialogZELT(templateId, parent),
      m_nWidth(width),
      m_nStyle(style),
      m_crColour(colour),
      m_body(new QVBoxLayout),
      m_colour(new CColorButton(IDC_COLOUR, this)),
      m_width(new CEditZELTInt(IDC_WIDTH, this)),
      m_solid(new CRadioButtonZELT("Solid", IDC_SOLID, this)),
      m_dotted(new CRadioButtonZELT("Dotted", IDC_DOTTED, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_widthLabel(new QLabel("Width:", this)) {
  setWindowTitle("Line Style");
  // enableWidth addresses its controls by id, so the label needs one although it takes no input.
  setKitControlId(m_widthLabel, IDC_WIDTH_LABEL);
  auto* grid = new QGridLayout;
  grid->addWidget(m_solid, 0, 0);
  grid->addWidget(m_dotted, 1, 0);
  grid->addWidget(m_widthLabel, 0, 1);
  auto* widthRow = new QHBoxLayout;
  widthRow->setSpacing(0);
  widthRow->addWidget(m_width);
  widthRow->addWidget(m_spin);
  grid->addLayout(widthRow, 0, 2);
  grid->addWidget(new QLabel("Color:", this), 1, 1);
  grid->addWidget(m_colour, 1, 2);
  m_colour->setMinimumSize(70, 24);
  m_body->addLayout(grid);
  auto* layout = new QVBoxLayout(this);
  // m_body goes in above the button row, so whatever a subclass adds to it later still lands
  // between the grid and the buttons.
  layout->addLayout(m_body);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_solid, &QRadioButton::clicked, this, [this] { enableWidth(); LineChanged(); });
  connect(m_dotted, &QRadioButton::clicked, this, [this] { enableWidth(); LineChanged(); });
  connect(m_width, &QLineEdit::textChanged, this, [this] { LineChanged(); });
}

// Only a solid line has a width to choose. Testing for "not dotted" keeps the width controls
// enabled while neither radio is checked.
void CDlgChooseLineStyle::enableWidth() {
  const bool solid = !m_dotted->isChecked();
  dlgEnableItem(this, IDC_WIDTH, solid);
  dlgEnableItem(this, IDC_WIDTH_LABEL, solid);
  dlgEnableItem(this, IDC_SPIN, solid);
}

bool CDlgChooseLineStyle::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  (m_nStyle == LINE_DOTTED ? m_dotted : m_solid)->setChecked(true);
  // setChecked does not emit clicked, so the radio handlers have not run. The call must follow
  // setChecked because enableWidth reads the radio.
  enableWidth();
  m_width->SetIntRange(kMinLineWidth, kMaxLineWidth);
  m_width->SetInt(m_nWidth);
  m_spin->SetRange(kMinLineWidth, kMaxLineWidth);
  dlgPairControls(this, IDC_WIDTH, IDC_SPIN);
  m_colour->SetColor(m_crColour);
  return true;
}

int CDlgChooseLineStyle::CurrentStyle() const { return m_dotted->isChecked() ? LINE_DOTTED : LINE_SOLID; }

// With Dotted chosen and 12 in the field this gives 1, so previews and OnOK get the width that
// goes with the style.
int CDlgChooseLineStyle::CurrentWidth() const { return lineWidthForStyle(CurrentStyle(), m_width->GetInt()); }

void CDlgChooseLineStyle::OnOK() {
  m_nStyle = CurrentStyle();
  m_nWidth = CurrentWidth();
  m_crColour = m_colour->GetColor();
  CDialogZELT::OnOK();
}

void CDlgChooseLineStyle::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int) {
  if (notice == CPN_SELCHANGE) LineChanged();
}
