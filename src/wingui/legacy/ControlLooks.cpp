#include "wingui/legacy/ControlLooks.h"

#include "wingui/legacy/ControlBindings.h"

int wnCheckBoxLook(bool checked, int enableState, bool disabled) {
  if (disabled) return checked ? GLYPH_DISABLED_CHECKED : GLYPH_DISABLED_CLEAR;
  if (enableState == ENABLE_READ_ONLY) return GLYPH_SHADED;
  return checked ? GLYPH_CHECKED : GLYPH_CLEAR;
}

int wnRadioLook(bool checked, int enableState, bool disabled) {
  const bool shown = checked && enableState != ENABLE_READ_ONLY;
  return (shown ? GLYPH_CHECKED : GLYPH_CLEAR) + (disabled ? 2 : 0);
}

CheckControlLayout wnCheckControlLayout(int width, int height, bool textOnLeft) {
  CheckControlLayout layout;
  const int top = (height - kCheckGlyphSize) / 2;
  if (textOnLeft) {
    layout.glyph = {width - kCheckGlyphSize, top, width, top + kCheckGlyphSize};
    layout.text = {0, 0, width - 19, height};
  } else {
    layout.glyph = {0, top, kCheckGlyphSize, top + kCheckGlyphSize};
    layout.text = {18, 0, width, height};
  }
  return layout;
}

void wnBlendDisableMask(std::uint32_t* pixels, int width, int height, int stride, int phase) {
  for (int y = 0; y < height; ++y)
    for (int x = ((y + phase) & 1); x < width; x += 2) pixels[y * stride + x] |= 0x00C0C0C0u;
}

bool wnShowsPicture(controlrec* control) {
  const ControlBinding* b = wnControlBinding(control);
  return b && (control->state & STATE_OWNS_PICTURE) && (b->binding & BIND_PICTURE) && b->picture;
}

IconButtonState::Press IconButtonState::Pressed(bool showsPicture, bool latching) {
  if (!showsPicture) return {false, true};
  if (latching) {
    m_look = ICON_LATCHED;
    return {false, true};
  }
  m_look = ICON_PRESSED;
  m_capture = true;
  return {true, false};
}

bool IconButtonState::Moved(bool inside) {
  if (!m_capture) return false;
  if (!inside && m_look == ICON_PRESSED) {
    m_look = ICON_UP;
    return true;
  }
  if (inside && m_look == ICON_UP) {
    m_look = ICON_PRESSED;
    return true;
  }
  return false;
}

bool IconButtonState::Released(bool inside) {
  if (!m_capture) return false;
  m_capture = false;
  m_look = ICON_UP;
  return inside;
}
