#pragma once
// The format controls of an ISO 8211 field, "(A(4),2(I(2)),B(16))" and the like, as a tree of items,
// and the walk that gives the item of each value of a field in turn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DdfFormatItem {
  int repeat = 1;
  char type = 0;       // the type letter of a leaf; 0 for a group
  int width = 0;       // characters, or bits for 'B'; 0 for none
  char delimiter = 0;  // 0 for none
  std::vector<DdfFormatItem> children;
  std::int64_t leaves = 0;  // leaves used by one pass over the item, its repeats included (saturated)

  std::string text;          // of a leaf: "A", "I(6)", "B(16)", "A(,)"

  bool IsGroup() const { return type == 0; }
};

// The outermost list of the controls, a group used once; empty for controls that are blank.
struct DdfFormatControls {
  std::unique_ptr<DdfFormatItem> root;
  // The walk laid out once when it is short: the leaves of the first pass, then those of the part
  // that repeats, which starts at cycleStart.
  std::vector<const DdfFormatItem*> walk;
  std::size_t cycleStart = 0;
  bool Empty() const { return root == nullptr; }
};

// False for a text that is not blank and does not open with '(' and close with ')'.
bool ddfParseFormatControls(const std::string& text, DdfFormatControls& controls);

// The item of the index-th value of a field (from 0): once through the list, then again and again the
// list's last item when that is a group, else the whole list. Null for controls without a leaf.
const DdfFormatItem* ddfFormatItemAt(const DdfFormatControls& controls, std::int64_t index);
