/*
 * Edits the units, the drawing scale and the scale legend in the layout shared by the sheet's
 * pages. OnSetActive reloads the controls each time the page comes up, because another page may
 * have changed the layout meanwhile. The unit and scale handlers change the layout first, then
 * show the values it now holds and redraw the preview.
 */
#include "wingui/output/ui/CDlgPrintSetup3.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "base/text/FormatReal.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/KitControl.h"

namespace {

// 1 means centimetres and every other value inches, just as OnSetActive sets the buttons.
const char* scaleLabel(int units) { return units == 1 ? "1 cm. =" : "1 in. ="; }

}  // namespace

CDlgPrintSetup3::CDlgPrintSetup3(drPrintSetupContext* context, QWidget* parent)
    : CPrintSetupPage(4523, "&Options", context, parent),
      m_inches(new QRadioButton("Inches", this)),
      m_centimetres(new QRadioButton("Centimeters", this)),
      m_scaleLabel(new QLabel(this)),
      m_scale(new QLineEdit(this)),
      m_legend(new QCheckBox("Display scale legend", this)),
      m_legendFont(new CColorButtonText(IDC_LEGEND_FONT, this)) {
  m_legendFont->m_bPlainFont = true;
  m_legendFont->m_strSample = "AaBbZz";
  setKitControlId(m_inches, IDC_INCHES);
  setKitControlId(m_centimetres, IDC_CENTIMETERS);
  setKitControlId(m_scaleLabel, IDC_SCALE_LABEL);
  setKitControlId(m_scale, IDC_DRAWING_SCALE);
  setKitControlId(m_legend, IDC_SCALE_LEGEND);
  QGridLayout* grid = Controls();
  grid->addWidget(m_inches, 0, 0);
  grid->addWidget(m_centimetres, 0, 1);
  grid->addWidget(m_scaleLabel, 1, 0);
  grid->addWidget(m_scale, 1, 1);
  grid->addWidget(m_legend, 2, 0);
  grid->addWidget(m_legendFont, 2, 1);
  connect(m_inches, &QRadioButton::clicked, this, [this] { SetUnits(0); });
  connect(m_centimetres, &QRadioButton::clicked, this, [this] { SetUnits(1); });
  connect(m_scale, &QLineEdit::editingFinished, this, [this] { OnScaleEntered(); });
  connect(m_legend, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_filling) Layout().showScaleLegend = on;
  });
}

bool CDlgPrintSetup3::OnSetActive() {
  // setChecked raises toggled on the legend box; the flag keeps loading the controls from writing
  // back into the layout.
  m_filling = true;
  m_inches->setChecked(Layout().units != 1);
  m_centimetres->setChecked(Layout().units == 1);
  m_scaleLabel->setText(scaleLabel(Layout().units));
  ShowScale();
  FitPicture();
  m_legend->setChecked(Layout().showScaleLegend);
  ShowLegendFont();
  m_filling = false;
  RedrawPreview();
  return CPrintSetupPage::OnSetActive();
}

void CDlgPrintSetup3::ShowScale() {
  // OnSetActive calls this with the flag already set. Restoring the former value, instead of
  // clearing it, keeps the guard up for the controls loaded afterwards.
  const bool filling = m_filling;
  m_filling = true;
  m_scale->setText(QString::fromStdString(ouFormatReal(Layout().scale, -1, 15, 0)));
  m_filling = filling;
}

void CDlgPrintSetup3::SetUnits(int units) {
  if (Layout().units == units) return;
  drSetPrintUnits(&Layout(), units);
  m_scaleLabel->setText(scaleLabel(units));
  ShowScale();
  ShowPictureSize();
  RedrawPreview();
}

void CDlgPrintSetup3::OnScaleEntered() {
  if (m_filling) return;
  double entry = 0.0;
  if (!drParseLength(m_scale->text(), &entry)) entry = 0.0;  // raised to the fitting scale
  drApplyDrawingScale(&Layout(), entry, m_context->worldWidth, m_context->printer);
  // The scale in force can differ from the one typed, so the box is rewritten from the layout.
  ShowScale();
  ShowPictureSize();
  RedrawPreview();
}

void CDlgPrintSetup3::ShowLegendFont() {
  const drFont* font = drGetFont(Layout().legendFont);
  // Without a font the button holds none, and OnColourPickerNotice then leaves legendFont as it
  // is.
  m_legendFont->m_font = font ? std::optional<drFont>(*font) : std::nullopt;
  m_legendFont->SetColor(Layout().legendColour);
}

void CDlgPrintSetup3::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int controlId) {
  // Either selection notice updates the layout, but only when it comes from the legend font
  // button.
  if (controlId != IDC_LEGEND_FONT || (notice != CPN_SELCHANGE && notice != CPN_SELENDOK)) return;
  // A font left at the kit's default keeps the legend on the layer's default font.
  if (m_legendFont->m_font) Layout().legendFont = drNewFont(*m_legendFont->m_font);
  Layout().legendColour = m_legendFont->ShownColor();
  RedrawPreview();
}
