#pragma once
// The English ordinal suffix of a count shown beside an "every nth" edit.
#include <string>

// "th" for 10..20; otherwise by the last digit: 1 "st", 2 "nd", 3 "rd", any other "th".
std::string utOrdinalSuffix(int n);
