#include "models/modflow/import/FormatStatement.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/Messages.h"

namespace {

struct FormatItems {
  std::vector<int>& kinds;
  std::vector<int>& widths;
  bool error = false;

  bool append(int kind, int width, long count) {
    if (count > kMaxFormatItems - static_cast<long>(kinds.size())) return false;
    kinds.insert(kinds.end(), count, kind);
    widths.insert(widths.end(), count, width);
    return true;
  }
};

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits from position at, at least one; false past the bound or the end of the text.
bool readCount(std::string_view text, std::size_t& at, long& count) {
  if (at >= text.size() || !isDigit(text[at])) return false;
  count = 0;
  while (at < text.size() && isDigit(text[at])) {
    count = count * 10 + (text[at++] - '0');
    if (count > kMaxFormatRepeat) return false;
  }
  return true;
}

// The position of the parenthesis that closes the group opened at open; npos when none does.
std::size_t closingParenthesis(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at;
  }
  return std::string_view::npos;
}

// The inside of one group; the items go to the end of the list. False on an unsupported statement.
bool parseGroup(std::string_view text, FormatItems& items, int depth) {
  if (depth > kMaxFormatDepth) return false;
  long repeat = 1;
  bool repeatGiven = false;
  for (std::size_t at = 0; at < text.size();) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
    if (isDigit(c)) {
      if (!readCount(text, at, repeat)) return false;
      repeatGiven = true;
      continue;
    }
    if (c == '(') {
      const std::size_t close = closingParenthesis(text, at);
      if (close == std::string_view::npos) return false;
      const std::size_t first = items.kinds.size();
      if (!parseGroup(text.substr(at + 1, close - at - 1), items, depth + 1)) return false;
      const std::vector<int> kinds(items.kinds.begin() + static_cast<long>(first), items.kinds.end());
      const std::vector<int> widths(items.widths.begin() + static_cast<long>(first), items.widths.end());
      for (long r = 1; r < repeat; ++r)
        for (std::size_t i = 0; i < kinds.size(); ++i)
          if (!items.append(kinds[i], widths[i], 1)) return false;
      at = close + 1;
    } else if (c == 'E' || c == 'F' || c == 'G' || c == 'I') {
      long width = 0;
      ++at;
      if (!readCount(text, at, width)) return false;
      if (at < text.size() && text[at] == '.') {
        long decimals = 0;
        ++at;
        if (!readCount(text, at, decimals)) return false;
      }
      if (!items.append(kFormatNumber, static_cast<int>(width), repeat)) return false;
    } else if (c == 'X') {
      ++at;
      if (!items.append(kFormatSkip, static_cast<int>(repeat), 1)) return false;
    } else if (c == '/') {
      if (repeatGiven) return false;
      ++at;
      if (!items.append(kFormatLineBreak, -1, 1)) return false;
    } else if (c == ',' || c == ' ') {
      ++at;
      continue;
    } else if (c == ')') {
      return true;
    } else {
      return false;
    }
    repeat = 1;
    repeatGiven = false;
  }
  // A count that the statement ends after repeats nothing: the statement is cut short.
  return !repeatGiven;
}

}  // namespace

int mfiParseFormatStatement(const std::string& format, std::vector<int>& kinds, std::vector<int>& widths,
                            bool& error) {
  kinds.clear();
  widths.clear();
  FormatItems items{kinds, widths};
  // The opening parenthesis and the last character close the statement and are not examined.
  // Fixed-column records pad the statement with blanks.
  std::string_view text(format);
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  const std::string_view inside = text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
  error = !parseGroup(inside, items, 0);
  if (error) utMessage(MSG_WARNING, "ERROR: UNSUPPORTED FORTRAN FORMAT STATEMENT.");
  return static_cast<int>(kinds.size());
}
