#pragma once
// The MODPATH entry of the model checker: the message lines of the MODPATH check items, with at
// most a given number of lines per check code unless every error is to be shown.
#include <functional>
#include <string>
#include <vector>

// One finding of the MODPATH check: its check code and two values (cell indices or a layer).
struct mpCheckItem {
  int code = 0;
  double values[2] = {0.0, 0.0};
};

inline constexpr const char* kModpathCheckLimitText = "Maximum messages of same type exeeded...";

// The items sorted by check code; texts and items receive one entry a line (the limit line points at
// no item). format gives an item's message text. Returns the number of lines; 0 for no item, and 0
// with an out-of-memory report when the lines cannot be held.
int mpBuildModpathCheck(const std::vector<mpCheckItem>& items, std::vector<std::string>& texts,
                        std::vector<const mpCheckItem*>& lineItems, bool displayAll, int limit,
                        const std::function<std::string(const mpCheckItem&)>& format);
