#include "display/NumberFormat.h"

#include "base/text/FormatReal.h"
#include "core/drawing/DispAtt.h"

std::string dpFormatNumberText(double value, const EDispAttFontKVX& att) {
  // Automatic digits choose their own form, so the exponent switch only applies to a fixed precision.
  if (att.autoformat) return ouFormatReal(value, -1, 15, 0);
  return ouFormatReal(value, att.precision, 15, att.scientific ? FORMAT_EXPONENT : 0);
}
