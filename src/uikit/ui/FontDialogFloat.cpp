/*
 * Combines Qt's font chooser with settings for number precision, scientific notation and text
 * fill. The members hold the settings: OnInitDialog copies them into the controls and OnOK copies
 * them back, so a cancelled dialog leaves them as they were given. In between, a change of the
 * automatic box, the fill box or the fill list runs enableExtras, which decides which of the extra
 * controls can be used.
 */
#include "uikit/ui/FontDialogFloat.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDC_AUTOMATIC = 2465, IDC_PRECISION_LABEL = 2346, IDC_PRECISION = 2466, IDC_SCIENTIFIC = 2467, IDC_FILL = 2854,
  IDC_FILL_LIST = 2856, IDC_FILL_COLOUR = 2855, IDC_FILL_COLOUR_LABEL = 2857,
};
constexpr int kMaxPrecision = 15;

}  // namespace

CFontDialogFloat::CFontDialogFloat(bool automatic, bool scientific, int precision, int fillMode, uint32_t fillColour,
                                   const QFont& font, QWidget* parent)
    : CDialogZELT(-1, parent),
      m_bAutomatic(automatic),
      m_bScientific(scientific),
      m_nPrecision(precision),
      m_nFillMode(fillMode),
      m_crFill(fillColour),
      m_font(font),
      m_fonts(new QFontDialog(this)),
      m_automatic(new CToggleBoxZELT("Automatic precision", IDC_AUTOMATIC, this)),
      m_scientific(new CToggleBoxZELT("Scientific notation", IDC_SCIENTIFIC, this)),
      m_precision(new CEditZELTInt(IDC_PRECISION, this)),
      m_fill(new CToggleBoxZELT("Fill", IDC_FILL, this)),
      m_fillList(new CComboBoxZELT(IDC_FILL_LIST, this)),
      m_fillColour(new CColorButton(IDC_FILL_COLOUR, this)) {
  setWindowTitle("Font");
  // The chooser is embedded as a page of this dialog, whose own OK and Cancel end it.
  m_fonts->setWindowFlags(Qt::Widget);
  // The chooser's own buttons are left out, and Qt's dialog is used because a native one could not
  // be embedded as a child widget.
  m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  // The order matters: position 1 means a specified colour in enableExtras, OnInitDialog and OnOK.
  m_fillList->AddString("Background");
  m_fillList->AddString("Specified");
  auto* precisionLabel = new QLabel("Precision:", this);
  setKitControlId(precisionLabel, IDC_PRECISION_LABEL);
  auto* colourLabel = new QLabel("Fill color:", this);
  setKitControlId(colourLabel, IDC_FILL_COLOUR_LABEL);
  auto* extras = new QGridLayout;
  extras->addWidget(m_automatic, 0, 0);
  extras->addWidget(precisionLabel, 0, 1);
  extras->addWidget(m_precision, 0, 2);
  extras->addWidget(m_scientific, 1, 0);
  extras->addWidget(m_fill, 2, 0);
  extras->addWidget(m_fillList, 2, 1);
  extras->addWidget(colourLabel, 3, 1);
  extras->addWidget(m_fillColour, 3, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_fonts);
  layout->addLayout(extras);
  layout->addLayout(kitOkCancelRow(this));
  for (QAbstractButton* check : {static_cast<QAbstractButton*>(m_automatic), static_cast<QAbstractButton*>(m_fill)})
    connect(check, &QAbstractButton::toggled, this, [this] { enableExtras(); });
  connect(m_fillList, &QComboBox::currentIndexChanged, this, [this] { enableExtras(); });
}

// Works from the current state of the controls, not from the members, which stay unchanged until
// OK. Each label is switched together with its field.
void CFontDialogFloat::enableExtras() {
  const FontExtraEnables on = fontExtraEnables(m_automatic->isChecked(), m_fill->isChecked(), m_fillList->currentIndex() == 1);
  dlgEnableItem(this, IDC_PRECISION_LABEL, on.precision);
  dlgEnableItem(this, IDC_PRECISION, on.precision);
  dlgEnableItem(this, IDC_FILL_LIST, on.fillList);
  dlgEnableItem(this, IDC_FILL_COLOUR, on.fillColour);
  dlgEnableItem(this, IDC_FILL_COLOUR_LABEL, on.fillColour);
}

bool CFontDialogFloat::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_fonts->setCurrentFont(m_font);
  m_automatic->setChecked(m_bAutomatic);
  m_scientific->setChecked(m_bScientific);
  // The range of 0 to 15 is set first, so that the precision is entered under its limits.
  m_precision->SetIntRange(0, kMaxPrecision);
  m_precision->SetInt(m_nPrecision);
  // One fill mode is spread over two controls: no fill clears the box and leaves the list at
  // "Background", while TEXT_FILL_SPECIFIED checks the box and selects position 1. textFillMode
  // joins them again in OnOK.
  m_fill->setChecked(m_nFillMode != TEXT_NO_FILL);
  m_fillList->setCurrentIndex(m_nFillMode == TEXT_FILL_SPECIFIED ? 1 : 0);
  m_fillColour->SetColor(m_crFill);
  // Needed even though the signals are connected: setting a box or list to the state it already
  // has sends no signal, and the controls would keep their initial enabling.
  enableExtras();
  return true;
}

// Collects the results before the base class ends the dialog. The precision is read with GetInt,
// which takes the live text if the field still has the focus.
void CFontDialogFloat::OnOK() {
  m_bAutomatic = m_automatic->isChecked();
  m_bScientific = m_scientific->isChecked();
  m_nPrecision = m_precision->GetInt();
  m_nFillMode = textFillMode(m_fill->isChecked(), m_fillList->currentIndex() == 1);
  m_crFill = m_fillColour->GetColor();
  m_font = m_fonts->currentFont();
  CDialogZELT::OnOK();
}
