/*
 * Parses format controls into a tree of groups and leaves and finds the leaf that governs a value
 * by its index. Parsing builds the tree, a pass from the bottom up then counts leaves, and lookups
 * divide the index by those counts. Short walks are also laid out as a table of pointers into that
 * tree, so the tree must stay unchanged while the table is in use.
 */
#include "io/datafiles/dem/iso8211/DdfFormatControls.h"

#include <algorithm>
#include <cctype>

namespace {

// Counts of leaves stop growing here, so that nested repeats of outside files cannot overflow.
constexpr std::int64_t kLeafLimit = std::int64_t{1} << 50;
constexpr int kNestingLimit = 64;
constexpr int kNumberLimit = 1000000;

// Tests by division before multiplying, so the product itself cannot overflow; expects operands
// that are not negative.
std::int64_t saturatedProduct(std::int64_t a, std::int64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > kLeafLimit / b ? kLeafLimit : a * b;
}

// Leaves of one pass over a group's children.
std::int64_t passLeaves(const DdfFormatItem& item) {
  std::int64_t sum = 0;
  for (const DdfFormatItem& child : item.children) sum = std::min(kLeafLimit, sum + child.leaves);
  return sum;
}

std::string leafText(const DdfFormatItem& item) {
  std::string text(1, item.type);
  if (item.delimiter != 0)
    text += std::string("(") + item.delimiter + ")";
  else if (item.width > 0)
    text += "(" + std::to_string(item.width) + ")";
  return text;
}

void countLeaves(DdfFormatItem& item) {
  // Children come first, since passLeaves reads their counts: 2(A,3I) has 1 + 3 = 4 leaves a pass
  // and 8 in all.
  for (DdfFormatItem& child : item.children) countLeaves(child);
  if (!item.IsGroup()) item.text = leafText(item);
  item.leaves = saturatedProduct(item.repeat, item.IsGroup() ? passLeaves(item) : 1);
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// With number held to 1000000, the product stays near ten million and fits an int.
int appendDigit(int number, char c) { return std::min(kNumberLimit, number * 10 + (c - '0')); }

// The items of a list up to its ')' (consumed) or the text's end. A '(' that follows a comma without
// a repeat count is passed over, and so is the ')' that closes it.
bool parseList(const std::string& s, std::size_t& pos, std::vector<DdfFormatItem>& out, int depth) {
  if (depth > kNestingLimit) return false;
  int ignoredOpen = 0;
  bool justOpened = true;
  while (pos < s.size()) {
    if (s[pos] == ')') {
      ++pos;
      if (ignoredOpen == 0) return true;
      --ignoredOpen;
      continue;
    }
    if (s[pos] == ',') {
      ++pos, justOpened = false;
      continue;
    }
    // Kept apart from count so that a written 0 gives no repeats while a missing count gives one.
    bool counted = false;
    int count = 0;
    for (; pos < s.size() && isDigit(s[pos]); ++pos) count = appendDigit(count, s[pos]), counted = true;
    if (pos >= s.size()) break;
    const char c = s[pos++];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      DdfFormatItem leaf;
      leaf.type = c;
      leaf.repeat = counted ? count : 1;
      if (pos < s.size() && s[pos] == '(') {
        // Digits build the width and any other character becomes the delimiter: (16) gives width
        // 16, (,) gives ','.
        for (++pos; pos < s.size() && s[pos] != ')'; ++pos) {
          if (isDigit(s[pos]))
            leaf.width = appendDigit(leaf.width, s[pos]);
          else
            leaf.delimiter = s[pos];
        }
        if (pos < s.size()) ++pos;
      }
      out.push_back(std::move(leaf));
    } else if (c == '(') {
      if (counted || justOpened) {
        DdfFormatItem group;
        group.repeat = counted ? count : 1;
        if (!parseList(s, pos, group.children, depth + 1)) return false;
        out.push_back(std::move(group));
      } else {
        ++ignoredOpen;
      }
    }
    justOpened = false;
  }
  return true;
}

const DdfFormatItem* leafAt(const DdfFormatItem& item, std::int64_t index) {
  if (!item.IsGroup()) return &item;
  const std::int64_t pass = passLeaves(item);
  if (pass == 0) return nullptr;
  // Folds the item's repeats into one pass: in 2(A,3I), index 6 becomes 2, A takes one off, and 1
  // falls within the three leaves of 3I.
  index %= pass;
  for (const DdfFormatItem& child : item.children) {
    if (index < child.leaves) return leafAt(child, index);
    index -= child.leaves;
  }
  return nullptr;
}

const DdfFormatItem* walkAt(const DdfFormatControls& controls, std::int64_t index) {
  const DdfFormatItem& root = *controls.root;
  if (index < root.leaves) return leafAt(root, index);
  const DdfFormatItem& last = root.children.back();
  if (last.IsGroup()) return last.leaves == 0 ? nullptr : leafAt(last, (index - root.leaves) % last.leaves);
  return leafAt(root, index % root.leaves);
}

// Short walks (the usual ones) are looked up by index instead of through the tree.
constexpr std::int64_t kLaidOutLimit = 4096;

void layOutWalk(DdfFormatControls& controls) {
  const DdfFormatItem& root = *controls.root;
  if (root.leaves == 0 || root.leaves > kLaidOutLimit) return;
  const DdfFormatItem& last = root.children.back();
  const std::int64_t cycle = last.IsGroup() ? last.leaves : root.leaves;
  // A last group repeated 0 times leaves nothing to cycle through; the table stays empty and
  // lookups go to walkAt.
  if (cycle == 0) return;
  for (std::int64_t i = 0; i < root.leaves + cycle; ++i) controls.walk.push_back(walkAt(controls, i));
  controls.cycleStart = static_cast<std::size_t>(root.leaves);
}

}  // namespace

bool ddfParseFormatControls(const std::string& text, DdfFormatControls& controls) {
  controls = DdfFormatControls{};
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  const std::size_t last = text.find_last_not_of(' ');
  if (text[first] != '(' || text[last] != ')' || last == first) return false;
  const std::string inner = text.substr(first + 1, last - first - 1);
  auto root = std::make_unique<DdfFormatItem>();
  std::size_t pos = 0;
  if (!parseList(inner, pos, root->children, 0)) return false;
  countLeaves(*root);
  controls.root = std::move(root);
  layOutWalk(controls);
  return true;
}

const DdfFormatItem* ddfFormatItemAt(const DdfFormatControls& controls, std::int64_t index) {
  if (!controls.root || controls.root->leaves == 0) return nullptr;
  if (!controls.walk.empty()) {
    const auto start = static_cast<std::int64_t>(controls.cycleStart);
    if (index < start) return controls.walk[static_cast<std::size_t>(index)];
    const auto cycle = static_cast<std::int64_t>(controls.walk.size()) - start;
    return controls.walk[static_cast<std::size_t>(start + (index - start) % cycle)];
  }
  return walkAt(controls, index);
}
