/*
 * Implements loading, saving, setting, comparing and legend drawing for the display attributes,
 * plus the rebuild switch they share. Exchange runs down the class chain: a derived class first
 * lets its base handle the on flag and colour, then adds its own keys under the same prefix.
 * Legend samples compute a swatch box, then draw with the current colour and line style, so the
 * order of those calls matters. The switch makes IsDirty and dpTestRebuildFlag report pending
 * work, and both write that answer back, so it outlasts the switch.
 */
#include "core/drawing/DispAtt.h"

#include <cmath>

#include "core/drawing/DrawCallbacks.h"
#include "core/settings/SettingsExchange.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"

namespace {

unsigned char rebuildAll = 0;
EDispAttLine editLineAtt;

// Builds a settings key by replacing the first "%s": "%s Line Width" with prefix "River" gives
// "River Line Width". The pattern must contain "%s"; without it find returns npos and replace
// throws std::out_of_range.
std::string key(const char* pattern, const std::string& prefix) {
  std::string text(pattern);
  return text.replace(text.find("%s"), 2, prefix);
}

void exchangeInt(const std::string& section, const std::string& name, int& value, int mode) {
  stExchangeInt(section, name, &value, static_cast<unsigned char>(mode), 0);
}

void exchangeColor(const std::string& section, const std::string& name, drColor& color, int mode) {
  stExchangeDrawColor(section, name, &color, static_cast<unsigned char>(mode), 0);
}

bool exchanging(int mode) { return mode == 0 || mode == 1; }

bool sameRGB(const drColor& a, const drColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// Halves go away from zero: 5 pixels at scale 1.5 is 7.5 and becomes 8, and -2.5 becomes -3.
int roundAway(double v) { return static_cast<int>(std::round(v)); }


}  // namespace

// ---------------------------------------------------------------- EDispAtt

void EDispAtt::Exchange(const std::string& section, const std::string& prefix, int mode) {
  // Tested here and again in the overrides, because they go on to exchange their own keys after
  // the base call returns.
  if (!exchanging(mode)) return;
  // The flag is a byte but the exchange works on an int, so it travels through a local that starts
  // with the current value. Coming back, any nonzero number is folded to 1, so a stored 5 turns
  // the kind on as plain 1.
  int on = on_;
  exchangeInt(section, key("Display %s", prefix), on, mode);
  on_ = on != 0 ? 1 : 0;
  exchangeColor(section, key("%s Color", prefix), color_, mode);
}

// Leaves the dirty flag alone, as do the other colour, on and set-all methods; a caller that wants
// a rebuild must also call SetDirty.
void EDispAtt::SetOnAndColor(unsigned char on, uint32_t color) {
  on_ = on;
  drSetColorValue(&color_, color);
}

void EDispAtt::SetDirty(unsigned char dirty) { dirty_ = dirty; }

unsigned char EDispAtt::IsDirty() {
  // The switch is copied into the object's own flag, so the attribute stays dirty after the switch
  // goes off, until SetDirty(0) is called.
  if (rebuildAll) dirty_ = 1;
  return dirty_;
}

void EDispAtt::SetColorRef(uint32_t colorRef) { drSetColorValue(&color_, colorRef); }
void EDispAtt::SetColor(const drColor& color) { color_ = color; }
drColor EDispAtt::GetColor() const { return color_; }
uint32_t EDispAtt::GetColorRef() const { return drColorToRGB(color_); }
void EDispAtt::SetOn(unsigned char on) { on_ = on; }
unsigned char EDispAtt::IsOn() const { return on_; }
int EDispAtt::GetKind() const { return kind_; }
void EDispAtt::SetAll(unsigned char on, uint32_t color) { SetOnAndColor(on, color); }

bool EDispAtt::operator==(const EDispAtt& other) const {
  return sameRGB(color_, other.color_) && kind_ == other.kind_ && on_ == other.on_;
}

// Places the box so that it ends a gap left of the text and 4 pixels below y. At scale 1, (100,
// 50) gives left 100 - 5 - 24 = 71 and top 50 + 4 - 24 = 30, 24 pixels square.
EDispAtt::SwatchBox EDispAtt::legendSwatch(int x, int y) {
  const int w = roundAway(24 * drGetOutputScaleX()), h = roundAway(24 * drGetOutputScaleY());
  const int gap = roundAway(5 * drGetOutputScaleX());
  return {x - gap - w, y + 4 - h, w, h};
}

// Leaves the contrast colour and a solid one-pixel line style current. Samples drawn after it must
// set their own colour again. The background colour is passed as the text's fill.
void EDispAtt::drawFramedText(const SwatchBox& box, int x, int y, const std::string& text) {
  drColor background;
  drGetBackgroundColor(&background);
  dpSetColorIndex(dpGetLegendContrastColor());
  dpSetLineStyle(0, 1);
  drFrameRectangle(box.left, box.top, box.width, box.height);
  drClosePrimitive();
  dpDrawTextRotated(text, {static_cast<double>(x), static_cast<double>(y), 0.0}, &background, nullptr, 0, 0, 0);
}

void EDispAtt::DrawLegendSample(int x, int y, const std::string& text) {
  const SwatchBox box = legendSwatch(x, y);
  dpSetColor(color_);
  // The fill comes before the frame, so the outline is drawn over the edge of the filled area.
  drFillRectangle(box.left, box.top, box.width, box.height);
  drClosePrimitive();
  drawFramedText(box, x, y, text);
}

int dpGetLegendContrastColor() {
  drColor background;
  drGetBackgroundColor(&background);
  // White frames and text over a black background, black over anything else.
  return drNearestStandardColor(background) == 1 ? 0 : 1;
}

// ---------------------------------------------------------------- concrete kinds

void EDispAttPoint::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAtt::Exchange(section, prefix, mode);
  exchangeInt(section, key("%s Point Radius", prefix), radius, mode);
}

void EDispAttPoint::SetAll(unsigned char on, uint32_t color, int newRadius) {
  SetOnAndColor(on, color);
  radius = newRadius;
}

void EDispAttLine::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAtt::Exchange(section, prefix, mode);
  exchangeInt(section, key("%s Line Width", prefix), width, mode);
  exchangeInt(section, key("%s Line Style", prefix), style, mode);
}

void EDispAttLine::SetAll(unsigned char on, uint32_t color, int newWidth, int newStyle) {
  SetOnAndColor(on, color);
  width = newWidth;
  style = newStyle;
}

void EDispAttLine::DrawLegendSample(int x, int y, const std::string& text) {
  const SwatchBox box = legendSwatch(x, y);
  drawFramedText(box, x, y, text);
  // Needed because drawFramedText left the contrast colour current; without it the line would be
  // drawn in the frame's colour.
  dpSetColor(color_);
  dpSetLineStyle(0, 1);
  // Dividing by 2.0 keeps the half pixel of an odd height: top 30 and height 25 give 42.5.
  const double middle = box.top + box.height / 2.0;
  drMoveTo(box.left, middle);
  drLineTo(box.left + box.width, middle);
  drClosePrimitive();
}

void EDispAttSymbol::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAtt::Exchange(section, prefix, mode);
  exchangeInt(section, key("%s Symbol ID", prefix), id, mode);
  exchangeInt(section, key("%s Symbol Size", prefix), size, mode);
}

void EDispAttSymbol::SetAll(unsigned char on, uint32_t color, int newSize, int newId) {
  SetOnAndColor(on, color);
  size = newSize;
  id = newId;
}

void EDispAttSymbol::DrawLegendSample(int x, int y, const std::string& text) {
  const SwatchBox box = legendSwatch(x, y);
  drawFramedText(box, x, y, text);
  dpSetColor(color_);
  // Centred in the box: left 71, top 30 and 24 pixels square give (83, 42).
  dpDrawSymbol(box.left + box.width / 2.0, box.top + box.height / 2.0, 0.0, id, size);
}

void EDispAttFill::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAtt::Exchange(section, prefix, mode);
  exchangeInt(section, key("%s Fill Pattern", prefix), pattern, mode);
}

void EDispAttFill::SetAll(unsigned char on, uint32_t color, int newPattern) {
  SetOnAndColor(on, color);
  pattern = newPattern;
}

// Takes a snapshot of the background; a later change of the window's colour does not reach
// attributes already constructed.
EDispAttFont::EDispAttFont() : EDispAtt(kAttFont) { fillColor = drState().background; }

void EDispAttFont::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAtt::Exchange(section, prefix, mode);
  stExchangeFont(section, key("%s Text Font", prefix), &font, static_cast<unsigned char>(mode), 0);
  exchangeColor(section, key("%s Text Fill", prefix), fillColor, mode);
  exchangeInt(section, key("%s Text Use Fill", prefix), fillMode, mode);
}

// The fill colour and fill mode keep their values; SetAllFormat of the derived class is the call
// that replaces them too.
void EDispAttFont::SetAll(unsigned char on, uint32_t color, FontHandle newFont) {
  SetOnAndColor(on, color);
  font = newFont;
}

bool EDispAttFont::operator==(const EDispAttFont& other) const {
  return EDispAtt::operator==(other) && sameRGB(fillColor, other.fillColor) && font == other.font &&
         fillMode == other.fillMode;
}

void EDispAttFontKVX::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAttFont::Exchange(section, prefix, mode);
  exchangeInt(section, key("%s Text Autoformat", prefix), autoformat, mode);
  exchangeInt(section, key("%s Text in Scientific Notation", prefix), scientific, mode);
  exchangeInt(section, key("%s Text Precision", prefix), precision, mode);
}

void EDispAttFontKVX::SetAllFormat(unsigned char on, uint32_t color, FontHandle newFont, int newAutoformat,
                                   int newScientific, int newPrecision, int newFillMode, const drColor* fill) {
  SetOnAndColor(on, color);
  font = newFont;
  autoformat = newAutoformat;
  scientific = newScientific;
  precision = newPrecision;
  fillMode = newFillMode;
  fillColor = fill ? *fill : drState().background;
}

void EDispAttRiver::Exchange(const std::string& section, const std::string& prefix, int mode) {
  if (!exchanging(mode)) return;
  EDispAttSymbol::Exchange(section, prefix, mode);
  exchangeInt(section, key("%s Ext Size", prefix), extSize, mode);
  exchangeInt(section, key("%s Ext Id", prefix), extId, mode);
}

// Overrides the four-argument SetAll of both parts, so a call through symbol() or line() lands
// here as well. SetAll(1, c, 12, 3) sets extSize 12 and extId 3, while the symbol's size and id
// and the line's width and style stay as they were.
void EDispAttRiver::SetAll(unsigned char on, uint32_t color, int newExtSize, int newExtId) {
  riverOn = on;
  drSetColorValue(&riverColor, color);
  extSize = newExtSize;
  extId = newExtId;
}

bool EDispAttRiver::operator==(const EDispAttRiver& other) const {
  // The casts pick each part's own comparison; the object holds two EDispAtt bases, so an uncast
  // call would be ambiguous.
  return static_cast<const EDispAttSymbol&>(*this) == static_cast<const EDispAttSymbol&>(other) &&
         static_cast<const EDispAttLine&>(*this) == static_cast<const EDispAttLine&>(other) &&
         extSize == other.extSize && extId == other.extId;
}

// ---------------------------------------------------------------- family state

void dpSetRebuildAll(unsigned char on) { rebuildAll = on; }
unsigned char dpGetRebuildAll() { return rebuildAll; }

// With the switch on, word 1 and bits 4 leave word at 5 and return true, and the bit stays set
// until the caller clears it. With the switch off the word is only read: 1 against 4 is false.
// Bits of 0 return false either way.
bool dpTestRebuildFlag(unsigned& word, unsigned bits) {
  if (rebuildAll) word |= bits;
  return (word & bits) != 0;
}

// Hands out the shared object itself, so changes made through the reference are seen by later
// callers.
EDispAttLine& dpGetEditLineAtt() { return editLineAtt; }

void dpInitEditLineAtt() {
  drColor grey;
  drGetStandardColor(18, &grey);
  editLineAtt.SetAll(1, drColorToRGB(grey), 1, 0);
}

// Returns the edit line to the class defaults, not to the grey; dpInitEditLineAtt has to run again
// for that.
void dpResetDispAttState() {
  rebuildAll = 0;
  editLineAtt = EDispAttLine{};
}
