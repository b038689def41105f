#pragma once
// Font records and font handles. A handle is either a stock font (0, 1, 2) or names a record in
// the process-wide font table, which keeps every record for the life of the process.
#include <string>

struct drFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 0;
  unsigned char italic = 0;
  unsigned char underline = 0;
  unsigned char strikeOut = 0;
  unsigned char charSet = 0;
  unsigned char outPrecision = 0;
  unsigned char clipPrecision = 0;
  unsigned char quality = 0;
  unsigned char pitchAndFamily = 0;
  std::string faceName;  // up to 32 characters
};

using FontHandle = int;
constexpr FontHandle kStockFontCount = 3;

// A new font record in the font table; returns its handle.
FontHandle drNewFont(const drFont& font);
// The record of a handle, or nullptr for a stock font or an unknown handle.
const drFont* drGetFont(FontHandle handle);
// Frees the font table; handles made before become unknown.
void drFreeFonts();
// The text form under which settings and project files keep a font: "1" for the stock fonts 0 and 1
// (and a handle the table does not know), "2" for stock font 2, else the record's thirteen numbers
// and its face name in double quotes.
std::string drFontToText(FontHandle handle);

// The default font: "Arial", 8 points at 96 pixels per inch, normal weight, draft quality,
// roman family with variable pitch. The stock fonts 0, 1 and 2 stand for it.
const drFont& drDefaultFont();
// Builds the default font and marks it set; the layer does so at start-up, so that the stock fonts
// are measured in the font they are drawn in.
void drInitDefaultFont();
// Replaces the default font (the user chose another one) and marks it set.
void drSetDefaultFont(const drFont& font);
bool drIsDefaultFontSet();
// A copy of the default font in the font table; returns its handle.
FontHandle drAddFont();
void drResetDefaultFont();
