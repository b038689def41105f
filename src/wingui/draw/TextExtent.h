#pragma once
// The size of a text in pixels. Font 0 is the default font's height, fonts 1 and 2 a 10-pixel plain
// font, both replaced by the default font at the font scale once the user has chosen one; any other
// value is a font handle whose height is multiplied by the font scale.
#include <string>

#include "wingui/draw/Fonts.h"

// Without exact: width (9 when it measures below 1), height = the font's ascent, depth = its
// descent. With exact: the width, depth 0 and height = the height of the ink of the text's glyphs
// (the font's line height for a text without ink). Returns 1, outputs untouched, when no system
// fonts are available; else 0.
int drGetTextExtent(const std::string& text, FontHandle font, int* width, int* height, int* depth, bool exact);
// The width alone; 0 when it cannot be measured.
int drGetTextWidth(const std::string& text, FontHandle font);
// drGetTextExtent without the exact measure.
int drGetTextSize(const std::string& text, FontHandle font, int* width, int* height, int* depth);
