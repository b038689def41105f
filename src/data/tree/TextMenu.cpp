#include "data/tree/TextMenu.h"

#include "base/text/ScanNumber.h"

namespace {
// Entries from texts[first] on, at most count of them (all for -1); first moves past them.
std::vector<MenuEntry> buildEntries(const std::vector<std::string>& texts, size_t& first, long count) {
  std::vector<MenuEntry> entries;
  for (; first < texts.size() && count != 0; --count) {
    const size_t index = first++;
    const std::string& text = texts[index];
    MenuEntry entry;
    entry.id = static_cast<int>(index) + 1;
    if (text == "SEPARATOR") {
      entry.kind = MenuEntry::Separator;
    } else if (text.find("SUB_MENU") != std::string::npos) {
      // A text of the marker's letters alone has neither count nor title.
      const size_t start = text.find_first_not_of("SUBMEN_ ");
      const std::string rest = start == std::string::npos ? std::string() : text.substr(start);
      const size_t end = rest.find_first_of(" ,\t\r\n");
      long long n = 0;
      scanInteger(rest.substr(0, end), n);
      entry.kind = MenuEntry::Submenu;
      entry.text = end == std::string::npos ? std::string() : rest.substr(end + 1);
      entry.children = buildEntries(texts, first, static_cast<long>(n));
    } else {
      entry.text = text;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}
}  // namespace

std::vector<MenuEntry> ptBuildTextMenu(const std::vector<std::string>& texts) {
  size_t first = 0;
  return buildEntries(texts, first, -1);
}
