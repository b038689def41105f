/*
 * Tries heights around the default and keeps the smallest remainder: a client height of 100 with
 * default 17 gives 20, remainder 0.
 */
#include "uikit/sheet/RowHeightFit.h"

#include <initializer_list>

RowHeightFit fitRowHeight(int clientHeight, int defaultHeight) {
  const int h = defaultHeight;
  RowHeightFit best{h, h > 0 ? clientHeight % h : 0};
  for (const int candidate : {h, h - 1, h + 1, h + 2, h + 3}) {
    if (candidate < 1) continue;
    const int remainder = clientHeight % candidate;
    if (best.height < 1 || remainder < best.remainder) best = {candidate, remainder};
  }
  return best;
}
