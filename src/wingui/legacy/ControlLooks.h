#pragma once
// How the layer's own controls look, worked out without a display: the glyph of a check box or
// radio button, where glyph and caption go, the grey checkerboard over disabled pictures, and the
// press, move and release of an icon button.
#include <cstdint>

#include "wingui/legacy/SheetGeometry.h"

struct controlrec;

enum CheckGlyphLook { GLYPH_CLEAR = 0, GLYPH_CHECKED = 1, GLYPH_DISABLED_CLEAR = 2, GLYPH_DISABLED_CHECKED = 3, GLYPH_SHADED = 4 };

int wnCheckBoxLook(bool checked, int enableState, bool disabled);
// A shaded radio button shows no mark.
int wnRadioLook(bool checked, int enableState, bool disabled);

constexpr int kCheckGlyphSize = 13;

struct CheckControlLayout {
  SheetRect glyph;  // vertically centred
  SheetRect text;   // one line, vertically centred over the whole height
};
// Glyph at the left and text from 18 pixels; with the caption on the left the glyph sits at the
// right edge and the text ends 19 pixels short of it.
CheckControlLayout wnCheckControlLayout(int width, int height, bool textOnLeft);

// Brightens every other pixel (a one-pixel checkerboard, the top-left one included) by OR-ing light
// grey into it; 0xAARRGGBB pixels, stride in pixels. A block that starts at odd x + y within a
// larger pattern passes phase 1, which leaves its top-left pixel alone.
void wnBlendDisableMask(std::uint32_t* pixels, int width, int height, int stride, int phase = 0);

// A canvas or icon button shows its picture when its record owns one, its binding says it has
// one, and there is one.
bool wnShowsPicture(controlrec* control);

enum IconButtonLook { ICON_UP = 0, ICON_PRESSED = 1, ICON_LATCHED = 2 };

// The icon button's state between press and release. A button with a picture that does not latch
// is pressed while the mouse is held over it and makes its event on a release inside; a latching
// button, and one without a picture, makes it on the press.
class IconButtonState {
 public:
  struct Press {
    bool capture = false;     // follow the mouse until the release
    bool clickEvent = false;  // queue the control-click now
  };
  Press Pressed(bool showsPicture, bool latching);
  // True when the look changed.
  bool Moved(bool inside);
  // True when the release makes the button's command event.
  bool Released(bool inside);
  int look() const { return m_look; }
  void setLook(int look) { m_look = look; }
  bool capturing() const { return m_capture; }

 private:
  int m_look = ICON_UP;
  bool m_capture = false;
};
