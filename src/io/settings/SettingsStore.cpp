/*
 * Keeps the loaded settings as a table sorted by section and name, which lookups search by
 * halving, and writes exports straight to a text file. Loading replaces the whole table and sorts
 * it before any lookup. Reading and writing are separate paths: a written value does not enter the
 * table. Both share currentSection, so its meaning depends on what is being done.
 */
#include "io/settings/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/Profile.h"

namespace {

struct Section {
  std::string name;
  std::vector<SettingsEntry> entries;
};

// A text that no real value equals, so that a value missing from the profile can be told apart.
const char* const kNotFound = "\x01zelt-setting-not-found\x01";

std::vector<Section> sections;
// During an export this counts the sections begun; for lookups it is the index of the section last
// found. A count left by an export may be no valid index, so stFindValue checks it before use.
int currentSection = 0;
std::FILE* exportFile = nullptr;
std::string startPath;
std::string startDirectory;

// The binary searches need this order. The sorts are stable, so entries of equal name keep their
// file order and the search meets the first of them.
void sortTable() {
  std::stable_sort(sections.begin(), sections.end(),
                   [](const Section& a, const Section& b) { return a.name < b.name; });
  for (Section& s : sections) {
    if (s.entries.size() >= 2)
      std::stable_sort(s.entries.begin(), s.entries.end(),
                       [](const SettingsEntry& a, const SettingsEntry& b) { return a.name < b.name; });
    s.entries.shrink_to_fit();
  }
  sections.shrink_to_fit();
}

// The file is opened in binary mode, so the '\r' of a Windows line end arrives here and must go,
// or it would end up in the values and blank lines would not look empty.
bool readLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
  return true;
}

}  // namespace

bool stOpenTextExport(const std::string& path) {
  exportFile = std::fopen(path.c_str(), "w");
  currentSection = 0;
  return exportFile != nullptr;
}

// Closes an export that is still open before starting the new one, which empties an existing file.
bool stBeginTextExport(const std::string& path) {
  if (exportFile) std::fclose(exportFile);
  exportFile = nullptr;
  return stOpenTextExport(path);
}

// Mode "r+" needs an existing file and keeps its content; writing starts at its beginning, over
// what is there.
bool stOpenTextUpdate(const std::string& path) {
  if (exportFile) std::fclose(exportFile);
  exportFile = std::fopen(path.c_str(), "r+");
  currentSection = 0;
  return exportFile != nullptr;
}

int stCloseSettings() {
  if (exportFile) {
    std::fclose(exportFile);
    exportFile = nullptr;
  }
  return currentSection;
}

// A path that is empty or cannot be opened returns false before the table is touched, so the
// former settings stay loaded.
bool stReadSettingsFile(const std::string& path) {
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  sections.clear();
  sections.reserve(150);
  currentSection = 0;
  std::string line;
  bool more = readLine(in, line);
  while (more) {
    if (line.empty() || line[0] != '[') {
      more = readLine(in, line);
      continue;
    }
    Section section;
    // "[Map]" gives first 1 and last 3, hence "Map". "[]" gives first 1 and last 0, and "[" gives
    // npos; both become the empty name.
    const size_t first = line.find_first_not_of('[');
    const size_t last = line.find_last_not_of(']');
    section.name = first == std::string::npos || last < first ? "" : line.substr(first, last - first + 1);
    section.entries.reserve(21);
    more = readLine(in, line);
    // A blank line ends the section as well; lines after it are skipped by the outer loop until
    // the next '['. The line that stopped this loop is still in hand, so a following header is not
    // lost.
    while (more && !line.empty() && line[0] != '[') {
      SettingsEntry entry;
      // Only the first '=' splits, so "a=b=c" is name "a" with value "b=c". A line without one is
      // kept as an entry with empty name and value.
      const size_t eq = line.find('=');
      if (eq != std::string::npos) {
        entry.name = line.substr(0, eq);
        entry.value = line.substr(eq + 1);
      }
      section.entries.push_back(std::move(entry));
      more = readLine(in, line);
    }
    sections.push_back(std::move(section));
  }
  sortTable();
  return true;
}

bool stHasSettings() { return !sections.empty(); }

void stClearSettings() {
  sections.clear();
  sections.shrink_to_fit();
  currentSection = 0;
}

// While exporting, it writes the header, with a blank line before all but the first, and returns
// the count so far. Otherwise it only points the lookup index at the section, if found, and
// returns 0.
int stBeginSection(const std::string& section) {
  if (exportFile) {
    if (currentSection > 0) std::fputs("\n", exportFile);
    std::fprintf(exportFile, "[%s]\n", section.c_str());
    return ++currentSection;
  }
  if (!sections.empty()) {
    const int found = stFindSection(section);
    if (found >= 0) currentSection = found;
  }
  return 0;
}

// The profile flag goes before an open export file; with neither there is nowhere to write and the
// result is false.
bool stWriteValue(const std::string& section, const std::string& name, const std::string& value,
                  unsigned char useProfile) {
  if (useProfile) return ouWriteProfileString(section, name, value);
  if (exportFile) {
    std::fprintf(exportFile, "%s=%s\n", name.c_str(), value.c_str());
    return true;
  }
  return false;
}

bool stReadValue(const std::string& section, const std::string& name, std::string& value,
                 unsigned char useProfile) {
  // Once a table is loaded, a name missing from it is reported as missing and not sought in the
  // profile. On false, value keeps what the caller put in it.
  if (!useProfile && !sections.empty()) {
    const SettingsEntry* entry = stFindValue(section, name);
    if (!entry) return false;
    value = entry->value;
    return true;
  }
  const std::string read = ouGetProfileString(section, name, kNotFound);
  if (read == kNotFound) return false;
  value = read;
  return true;
}

int stFindSection(const std::string& section) {
  const auto it = std::lower_bound(sections.begin(), sections.end(), section,
                                   [](const Section& s, const std::string& n) { return s.name < n; });
  if (it == sections.end() || it->name != section) return -1;
  return static_cast<int>(it - sections.begin());
}

const SettingsEntry* stFindValue(const std::string& section, const std::string& name) {
  if (sections.empty()) return nullptr;
  // Successive reads from one section skip the section search. The name is compared too, since the
  // index may come from another section or an export.
  const bool cached = currentSection >= 0 && currentSection < static_cast<int>(sections.size()) &&
                      sections[currentSection].name == section;
  if (!cached) {
    const int found = stFindSection(section);
    if (found < 0) return nullptr;
    currentSection = found;
  }
  const std::vector<SettingsEntry>& entries = sections[currentSection].entries;
  const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                   [](const SettingsEntry& e, const std::string& n) { return e.name < n; });
  if (it == entries.end() || it->name != name) return nullptr;
  // The pointer leads into the table and is valid only until the settings are loaded again or
  // cleared.
  return &*it;
}

void stSetStartPath(const std::string& path) {
  startPath = path;
  // Either kind of slash counts and the last one is kept: "a/b/c.h5" gives "a/b/", and a bare file
  // name gives an empty folder.
  const size_t slash = path.find_last_of("\\/");
  startDirectory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string stGetStartPath() { return startPath; }

std::string stGetStartDirectory() { return startDirectory; }
