#pragma once
// FORTRAN format statements of MODFLOW array records, such as (10F12.4) or (5X,20I4), turned into a
// list of items: a numeric field of a width, a skip of a number of characters, or a line break.
#include <string>
#include <vector>

enum mfformatitemkind { kFormatNumber = 0, kFormatSkip = 1, kFormatLineBreak = 2 };

// Bounds that keep a hostile statement from making huge lists: repeat counts, the items of a
// statement and the nesting of its groups.
inline constexpr int kMaxFormatRepeat = 100000, kMaxFormatItems = 100000, kMaxFormatDepth = 8;

// The item count; kinds and widths are replaced by the items. An edit descriptor other than E, F, G,
// I or X, a repeat before a slash, an unclosed group or a bound passed warns "ERROR: UNSUPPORTED
// FORTRAN FORMAT STATEMENT." and sets error; the items read so far stay.
int mfiParseFormatStatement(const std::string& format, std::vector<int>& kinds, std::vector<int>& widths,
                            bool& error);
