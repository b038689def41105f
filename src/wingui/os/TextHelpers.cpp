/*
 * Edits strings in place and steps through lists of zero-separated strings.
 */
#include "wingui/os/TextHelpers.h"

#include <cstring>
#include <new>
#include <stdexcept>

bool ouReplaceText(std::string& buffer, const std::string& text, const std::string& replacement) {
  // An empty text would be found at position 0 and the replacement inserted there.
  if (text.empty()) return false;
  const std::size_t at = buffer.find(text);
  if (at == std::string::npos) return false;
  buffer.replace(at, text.size(), replacement);
  return true;
}

int ouAppendText(std::string& text, const std::string& addition) {
  try {
    // A failed append leaves the text as it was, so 1 means that nothing was added.
    text += addition;
  } catch (const std::bad_alloc&) {
    return 1;
  } catch (const std::length_error&) {
    return 1;
  }
  return 0;
}

const char* ouNextString(const char* text) { return text + std::strlen(text) + 1; }
