#pragma once
// The "C" locale as a locale object, for the few C library calls (strtod_l, strftime_l, uselocale)
// that must not follow the process locale.
#include <locale.h>

locale_t cLocale();
