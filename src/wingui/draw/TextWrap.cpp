#include "wingui/draw/TextWrap.h"

#include "wingui/draw/TextExtent.h"

namespace {
constexpr const char* kIndent = "     ";
}

int utWrapText(const std::string& text, std::vector<std::string>* lines, int width, bool indent, FontHandle font) {
  lines->assign(1, std::string());
  // Where the current line's own text starts: blanks of the indent are no place to break, or a
  // word too long for an indented line would be moved to the next line for ever.
  size_t lineStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    std::string& line = lines->back();
    line += text[i];
    if (drGetTextWidth(line, font) <= width) continue;
    const size_t blank = line.rfind(' ');
    if (blank != std::string::npos && blank >= lineStart) {
      i -= line.size() - 1 - blank;  // go on after the blank
      line.erase(blank);
    }
    lines->emplace_back(indent ? kIndent : "");
    lineStart = lines->back().size();
  }
  return static_cast<int>(text.size());
}
