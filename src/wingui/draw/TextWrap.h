#pragma once
// Wrapping a text into lines that fit a width in pixels of a font.
#include <string>
#include <vector>

#include "wingui/draw/Fonts.h"

// Replaces the lines with the text cut at its last blank before each line grows wider than the
// width (a word wider than the line is cut where it overflows, keeping the character that did).
// With indent, every line after the first starts with five blanks. Returns the text's length.
int utWrapText(const std::string& text, std::vector<std::string>* lines, int width, bool indent, FontHandle font);
