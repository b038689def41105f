/*
 * Keeps the process-wide table of font records and, apart from it, the one default font. A handle
 * is a table position shifted past the stock handles, so lookups and the settings text first undo
 * that shift. The default font enters the table only as a copy, so choosing another default leaves
 * handles already given out unchanged.
 */
#include "wingui/draw/Fonts.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace {
std::mutex fontMutex;
// A deque keeps the records in place as the table grows, so returned pointers stay valid.
std::deque<drFont> fontTable;

drFont makeDefaultFont() {
  drFont font;
  // Integer arithmetic: 768 / 72 truncates to 10, so the height is -10.
  font.height = -(8 * 96 / 72);
  font.weight = 400;
  font.outPrecision = 3;   // stroke
  font.clipPrecision = 2;  // stroke
  font.quality = 1;        // draft
  font.pitchAndFamily = 0x10 | 2;  // roman family, variable pitch
  font.faceName = "Arial";
  return font;
}

drFont defaultFont = makeDefaultFont();
bool defaultFontSet = false;
}  // namespace

FontHandle drNewFont(const drFont& font) {
  std::lock_guard lock(fontMutex);
  drFont record = font;
  if (record.faceName.size() > 32) record.faceName.resize(32);
  fontTable.push_back(record);
  // The size is read after the push, so the first record gets handle 3 + 1 - 1 = 3.
  return kStockFontCount + static_cast<FontHandle>(fontTable.size()) - 1;
}

// The pointer refers to the table's own record and is good until drFreeFonts clears the table.
const drFont* drGetFont(FontHandle handle) {
  std::lock_guard lock(fontMutex);
  const long index = static_cast<long>(handle) - kStockFontCount;
  if (index < 0 || index >= static_cast<long>(fontTable.size())) return nullptr;
  return &fontTable[static_cast<size_t>(index)];
}

std::string drFontToText(FontHandle handle) {
  const drFont* font = drGetFont(handle);
  if (!font) return handle == 2 ? "2" : "1";
  char text[512];
  // With 32-bit ints and a face name cut to 32 characters, the text needs at most 126 characters.
  std::snprintf(text, sizeof text, "%d %d %d %d %d %d %d %d %d %d %d %d %d \"%s\"", font->height, font->width,
                font->escapement, font->orientation, font->weight, font->italic, font->underline, font->strikeOut,
                font->charSet, font->outPrecision, font->clipPrecision, font->quality, font->pitchAndFamily,
                font->faceName.c_str());
  return text;
}

void drFreeFonts() {
  std::lock_guard lock(fontMutex);
  fontTable.clear();
}

const drFont& drDefaultFont() { return defaultFont; }

void drInitDefaultFont() { drSetDefaultFont(makeDefaultFont()); }

void drSetDefaultFont(const drFont& font) {
  defaultFont = font;
  defaultFontSet = true;
}

bool drIsDefaultFontSet() { return defaultFontSet; }

FontHandle drAddFont() { return drNewFont(defaultFont); }

void drResetDefaultFont() {
  defaultFont = makeDefaultFont();
  defaultFontSet = false;
}
