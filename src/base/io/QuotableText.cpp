/*
 * Swaps characters one for one, so the text keeps its length.
 */
#include "base/io/QuotableText.h"

#include <algorithm>

std::string ioQuotable(std::string text) {
  std::replace(text.begin(), text.end(), '"', '\'');
  return text;
}
