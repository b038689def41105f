/*
 * Keeps copies of texts in two process-wide maps, one under pairs of keys and one under single
 * keys. Both setters check their keys and leave the rest to storeText, which returns a pointer
 * into the map's own string.
 */
#include "wingui/os/TextTables.h"

#include <map>
#include <string>
#include <utility>

namespace {

// Map nodes never move, so a stored text stays where it is until its key gets a new one.
std::map<std::pair<int, int>, std::string>& pairTexts() {
  static std::map<std::pair<int, int>, std::string> table;
  return table;
}

std::map<int, std::string>& idTexts() {
  static std::map<int, std::string> table;
  return table;
}

template <class Key>
const char* storeText(std::map<Key, std::string>& table, const Key& key, const char* text) {
  auto found = table.find(key);
  if (!text) {
    if (found == table.end()) return nullptr;
    // The entry stays in the table, so the caller gets an empty text here, not null.
    found->second.clear();
    return found->second.c_str();
  }
  std::string& stored = table[key];
  // The new text may need other storage, so a pointer returned earlier for this key must no longer
  // be used.
  stored = text;
  return stored.c_str();
}

}  // namespace

const char* ouSetPairText(int keyA, int keyB, const char* text) {
  if (keyA <= 0 || keyB <= 0) return nullptr;
  return storeText(pairTexts(), std::make_pair(keyA, keyB), text);
}

const char* ouSetIdText(int key, const char* text) {
  if (key <= 0) return nullptr;
  return storeText(idTexts(), key, text);
}

void ouFreeTextTables() { idTexts().clear(); }

void ouResetTextTables() {
  pairTexts().clear();
  idTexts().clear();
}
