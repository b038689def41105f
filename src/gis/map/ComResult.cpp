/*
 * Formats a result as eight hex digits for the COM error's text, E_FAIL giving "COM error
 * 0x80004005", and supplies a fixed UID.
 */
#include "gis/map/ComResult.h"

#include <cstdio>

namespace {
std::string resultText(HRESULT result) {
  char text[32];
  std::snprintf(text, sizeof text, "COM error 0x%08X", static_cast<unsigned>(result));
  return text;
}
}  // namespace

aoComError::aoComError(HRESULT result) : std::runtime_error(resultText(result)), m_result(result) {}

aoUID aoMakeUID() { return {"{52353152-891A-11D0-BEC6-00805F7C4268}"}; }
