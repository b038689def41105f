/*
 * Moves display attributes between program data and dialog controls, in the direction that
 * m_bSaveAndValidate gives. Each DDX function hands its attribute, its button class and a lambda
 * for the extra values to one shared template, which exchanges the flag and the colour itself and
 * then runs the lambda. On loading the lambda fills the button; on saving it fills the attribute.
 */
#include "core/drawing/ui/DispAttExchange.h"

#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kButtonNoFill = 1;  // the text button's "no fill"; the attribute's is 0

// The common steps; extras(button, save) exchanges the button class's own values when the button
// control is of that class.
template <class Att, class Button, class Extras>
void exchange(CDataExchange& dx, int buttonId, int checkId, Att& att, Extras extras) {
  // Taken before anything is written, since the dirty test at the end compares the attribute with
  // this copy.
  const Att before = att;
  unsigned char on = att.IsOn();
  drColor color = att.GetColor();
  if (checkId != -1) dlgDDXCheckByte(dx, checkId, on);
  Button* button = nullptr;
  if (buttonId != -1) {
    dlgDDXColor(dx, buttonId, color.red, color.green, color.blue);
    // The cast gives null for a button of another class; the flag and the colour are then still
    // exchanged and the extra values stay as they are.
    button = dynamic_cast<Button*>(kitDialogItem(dx.dialog, buttonId));
  }
  // When loading, the calls above have already filled the check box and the colour, so only the
  // extras remain and the attribute is not written.
  if (!dx.m_bSaveAndValidate) {
    if (button) extras(*button, false);
    return;
  }
  if (checkId != -1) att.SetOn(on);
  if (buttonId != -1) {
    att.SetColor(color);
    if (button) extras(*button, true);
  }
  // Has to follow the extras, so that their new values take part in the comparison. An unchanged
  // attribute keeps whatever dirty state it had.
  if (att != before) att.SetDirty(1);
}

}  // namespace

void DDX_DispAtt(CDataExchange& dx, int buttonId, int checkId, EDispAtt& att) {
  // The plain attribute has no extra values, hence the empty lambda.
  exchange<EDispAtt, CColorButton>(dx, buttonId, checkId, att, [](CColorButton&, bool) {});
}

void DDX_DispAttPoint(CDataExchange& dx, int buttonId, int checkId, EDispAttPoint& att) {
  exchange<EDispAttPoint, CColorButtonPoint>(dx, buttonId, checkId, att, [&att](CColorButtonPoint& b, bool save) {
    if (save)
      att.radius = b.m_nRadius;
    else
      b.m_nRadius = att.radius;
  });
}

void DDX_DispAttSymbol(CDataExchange& dx, int buttonId, int checkId, EDispAttSymbol& att) {
  exchange<EDispAttSymbol, CColorButtonSymbol>(dx, buttonId, checkId, att, [&att](CColorButtonSymbol& b, bool save) {
    if (save) {
      att.size = b.m_nSize;
      att.id = b.m_nSymbol;
    } else {
      b.m_nSize = att.size;
      b.m_nSymbol = att.id;
    }
  });
}

void DDX_DispAttLine(CDataExchange& dx, int buttonId, int checkId, EDispAttLine& att) {
  exchange<EDispAttLine, CColorButtonLine>(dx, buttonId, checkId, att, [&att](CColorButtonLine& b, bool save) {
    if (save) {
      att.width = b.m_nWidth;
      att.style = b.m_nStyle;
    } else {
      b.m_nWidth = att.width;
      b.m_nStyle = att.style;
    }
  });
}

void DDX_DispAttFill(CDataExchange& dx, int buttonId, int checkId, EDispAttFill& att) {
  exchange<EDispAttFill, CColorButtonPattern>(dx, buttonId, checkId, att, [&att](CColorButtonPattern& b, bool save) {
    if (save)
      att.pattern = b.m_nPattern;
    else
      b.m_nPattern = att.pattern;
  });
}

void DDX_DispAttFont(CDataExchange& dx, int buttonId, int checkId, EDispAttFontKVX& att) {
  exchange<EDispAttFontKVX, CColorButtonText>(dx, buttonId, checkId, att, [&att](CColorButtonText& b, bool save) {
    if (!save) {
      b.SetFontHandle(att.font);
      b.m_nPrecision = att.precision;
      b.m_bAutoPrecision = att.autoformat != 0;
      b.m_bScientific = att.scientific != 0;
      b.m_crFill = drColorToRGB(att.fillColor);
      // Modes 2 and 3 are the same on both sides; others show as no fill. An attribute with 0
      // gives the button 1, and saving turns that 1 back into 0.
      b.m_nFillMode = att.fillMode == 2 || att.fillMode == 3 ? att.fillMode : kButtonNoFill;
      return;
    }
    att.font = b.FontHandleFor(att.font);
    att.precision = b.m_nPrecision;
    att.autoformat = b.m_bAutoPrecision ? 1 : 0;
    att.scientific = b.m_bScientific ? 1 : 0;
    drSetColorFromRGB(&att.fillColor, b.m_crFill);
    att.fillMode = b.m_nFillMode == kButtonNoFill ? 0 : b.m_nFillMode;
  });
}
