/*
 * Copies a text attribute into a button before editing and back afterwards. The two functions
 * mirror each other except for the fill mode, where the button and the attribute use different
 * numbers for no fill.
 */
#include "display/ui/TextStyleButton.h"

#include "core/drawing/DispAtt.h"
#include "uikit/ui/ColorButtonStyles.h"

namespace {

// The button shows no fill as mode 1; the attribute keeps any mode other than 2 and 3 as none.
constexpr int kButtonNoFill = 1;

}  // namespace

void dpLoadTextStyleButton(CColorButtonText& button, const EDispAttFontKVX& att) {
  button.SetColor(att.GetColorRef());
  if (const drFont* font = drGetFont(att.font)) button.m_font = *font;
  button.m_bAutoPrecision = att.autoformat != 0;
  button.m_bScientific = att.scientific != 0;
  button.m_nPrecision = att.precision;
  // Modes 2 and 3 pass both ways unchanged. Any other mode loads as 1 and is stored as 0, so an
  // attribute holding 5 comes back as 0.
  button.m_nFillMode = att.fillMode == 2 || att.fillMode == 3 ? att.fillMode : kButtonNoFill;
  button.m_crFill = drColorToRGB(att.fillColor);
}

void dpStoreTextStyleButton(const CColorButtonText& button, EDispAttFontKVX& att) {
  // Skips the setter when the colour is unchanged.
  if (button.GetColor() != att.GetColorRef()) att.SetColorRef(button.GetColor());
  if (button.m_font) att.font = drNewFont(*button.m_font);
  att.autoformat = button.m_bAutoPrecision ? 1 : 0;
  att.scientific = button.m_bScientific ? 1 : 0;
  att.precision = button.m_nPrecision;
  att.fillMode = button.m_nFillMode == kButtonNoFill ? 0 : button.m_nFillMode;
  drSetColorValue(&att.fillColor, button.m_crFill);
  att.SetDirty(1);
}
