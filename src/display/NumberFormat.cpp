#include "display/NumberFormat.h"

#include "base/text/FormatReal.h"
#include "core/drawing/DispAtt.h"

std::string dpFormatNumber(double value, const EDispAttFontKVX& att) {
  const int digits = att.autoformat ? -1 : att.precision;
  return ouFormatReal(value, digits, 15, att.scientific ? FORMAT_EXPONENT : 0);
}
