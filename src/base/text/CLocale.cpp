/*
 * Builds the locale object once, on first use, and keeps it for the life of the process.
 */
#include "base/text/CLocale.h"

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}
