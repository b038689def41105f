/*
 * Adds the quotes only when a blank or a tab occurs somewhere in the name.
 */
#include "base/text/QuoteIfBlank.h"

std::string utQuoteIfBlank(const std::string& name) {
  if (name.find_first_of(" \t") == std::string::npos) return name;
  return "\"" + name + "\"";
}
