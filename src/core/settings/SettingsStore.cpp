/*
 * Holds the settings as a table of sections and entries, loads it from text, looks values up in
 * it, and sends written values to a text file or to the lists of an HDF5 group. A load runs
 * between stiBeginTable and stiFinishTable, whose sorting the binary searches rely on. Reads use
 * the table when one is loaded and the profile otherwise, unless the caller asks for the profile.
 * Everything shares the one settingsState(), so a call's effect depends on what was opened or
 * loaded before it.
 */
#include "core/settings/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "base/io/LineReader.h"
#include "base/text/PathParts.h"
#include "core/settings/SettingsStoreState.h"
#include "platform/Profile.h"

namespace {

// A text that no real value equals, so that a value missing from the profile can be told apart.
const char* const kNotFound = "\x01zelt-setting-not-found\x01";

// Closes the file however the load ends.
struct FileCloser {
  std::FILE* file;
  ~FileCloser() { std::fclose(file); }
};

}  // namespace

// Built on first use, so it is ready even for a call made while other static objects are being
// initialised.
SettingsStoreState& settingsState() {
  static SettingsStoreState state;
  return state;
}

void stiBeginTable() {
  SettingsStoreState& s = settingsState();
  s.sections.clear();
  s.sections.reserve(150);
  s.currentSection = 0;
}

// Both sorts must be stable. Blocks of one section then stay in the order they were read, and so
// do entries with the same key, of which lower_bound later finds the first.
void stiFinishTable() {
  auto& sections = settingsState().sections;
  std::stable_sort(sections.begin(), sections.end(),
                   [](const SettingsSection& a, const SettingsSection& b) { return a.name < b.name; });
  // Owners that share a section each begin it, so a section may come more than once: its later
  // blocks join the first, whose values win where a key repeats.
  auto kept = sections.begin();
  // kept marks the last section retained while it runs ahead. For A, A, B the second A hands its
  // entries to the first, then kept moves to position 1 and takes B, and position 2 is left to be
  // erased.
  for (auto it = sections.begin(); it != sections.end(); ++it) {
    if (it != kept && it->name == kept->name) {
      std::move(it->entries.begin(), it->entries.end(), std::back_inserter(kept->entries));
      continue;
    }
    if (it != sections.begin()) ++kept;
    // Skipped while nothing has been merged yet, since moving a section onto itself could lose its
    // content.
    if (kept != it) *kept = std::move(*it);
  }
  // In an empty table kept equals end(), and kept + 1 would not be a valid iterator.
  if (!sections.empty()) sections.erase(kept + 1, sections.end());
  for (SettingsSection& s : sections) {
    if (s.entries.size() >= 2)
      std::stable_sort(s.entries.begin(), s.entries.end(),
                       [](const SettingsEntry& a, const SettingsEntry& b) { return a.name < b.name; });
    s.entries.shrink_to_fit();
  }
  sections.shrink_to_fit();
}

bool stOpenTextExport(const std::string& path) {
  SettingsStoreState& s = settingsState();
  s.exportFile = std::fopen(path.c_str(), "w");
  s.currentSection = 0;
  s.writingSection.clear();
  return s.exportFile != nullptr;
}

bool stBeginTextExport(const std::string& path) {
  SettingsStoreState& s = settingsState();
  if (s.exportFile) std::fclose(s.exportFile);
  s.exportFile = nullptr;
  return stOpenTextExport(path);
}

bool stOpenTextUpdate(const std::string& path) {
  SettingsStoreState& s = settingsState();
  if (s.exportFile) std::fclose(s.exportFile);
  // Mode r+ neither creates nor empties the file: it must exist already, and writing starts at its
  // beginning, over what is there.
  s.exportFile = std::fopen(path.c_str(), "r+");
  s.currentSection = 0;
  s.writingSection.clear();
  return s.exportFile != nullptr;
}

// Ends whichever sink is open. After a text export the result is the number of sections written,
// because stBeginSection counts them in currentSection.
int stCloseSettings() {
  SettingsStoreState& s = settingsState();
  s.writingSection.clear();
  if (s.exportFile) {
    std::fclose(s.exportFile);
    s.exportFile = nullptr;
  }
  // Comes after the text file is closed, because it throws when the lists could not be written.
  stiCloseIniGroup();
  return s.currentSection;
}

bool stReadSettingsFile(const std::string& path) {
  if (path.empty()) return false;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  FileCloser closer{in};
  ioSetLineNumber(in, 0);
  stiBeginTable();
  auto& sections = settingsState().sections;
  std::string line;
  bool more = ioReadLine(line, in);
  while (more) {
    // Lines before the first header belong to no section and are passed over, as are lines between
    // a blank line and the next header.
    if (line.empty() || line[0] != '[') {
      more = ioReadLine(line, in);
      continue;
    }
    SettingsSection section;
    // Strips the brackets at both ends: [Grid] gives Grid. For [] the first other character lies
    // beyond the last one, which gives an empty name.
    const size_t first = line.find_first_not_of('[');
    const size_t last = line.find_last_not_of(']');
    section.name = first == std::string::npos || last < first ? "" : line.substr(first, last - first + 1);
    section.entries.reserve(21);
    more = ioReadLine(line, in);
    while (more && !line.empty() && line[0] != '[') {
      SettingsEntry entry;
      // Cut at the first equals sign, so a=b=c gives the name a and the value b=c. A line without
      // one still adds an entry, with name and value empty.
      const size_t eq = line.find('=');
      if (eq != std::string::npos) {
        entry.name = line.substr(0, eq);
        entry.value = line.substr(eq + 1);
      }
      section.entries.push_back(std::move(entry));
      more = ioReadLine(line, in);
    }
    sections.push_back(std::move(section));
  }
  stiFinishTable();
  return true;
}

bool stHasSettings() { return !settingsState().sections.empty(); }

bool stHasOpenSink() {
  const SettingsStoreState& s = settingsState();
  return s.exportFile != nullptr || s.iniGroup >= 0;
}

void stClearSettings() {
  SettingsStoreState& s = settingsState();
  s.sections.clear();
  s.sections.shrink_to_fit();
  s.currentSection = 0;
}

// Acts on the first of three targets that applies. A text export gets a header line, the group
// lists get the name with an empty value as its marker, and with neither open the loaded table's
// section is made current for the lookups that follow.
int stBeginSection(const std::string& section) {
  SettingsStoreState& s = settingsState();
  if (stHasOpenSink()) s.writingSection = section;
  if (s.exportFile) {
    // During an export currentSection counts the headers written so far, so the first one gets no
    // blank line above it.
    if (s.currentSection > 0) std::fputs("\n", s.exportFile);
    std::fprintf(s.exportFile, "[%s]\n", section.c_str());
    return ++s.currentSection;
  }
  if (s.iniGroup >= 0) {
    s.names.push_back(section);
    s.values.emplace_back();
    return 0;
  }
  if (s.hdfFile < 0 && !s.sections.empty()) {
    const int found = stFindSection(section);
    if (found >= 0) s.currentSection = found;
  }
  return 0;
}

// With useProfile set the value goes to the profile and open sinks are left alone. Otherwise an
// open text file takes it ahead of the group, and the result is false when neither is open.
bool stWriteValue(const std::string& section, const std::string& name, const std::string& value,
                  unsigned char useProfile) {
  if (useProfile) return ouWriteProfileString(section, name, value);
  SettingsStoreState& s = settingsState();
  // The sink files a value under the section begun last: a value of another section begins its own.
  if (stHasOpenSink() && section != s.writingSection) stBeginSection(section);
  if (s.exportFile) {
    std::fprintf(s.exportFile, "%s=%s\n", name.c_str(), value.c_str());
    return true;
  }
  if (s.iniGroup >= 0) {
    s.names.push_back(name);
    // An empty element of "Values" marks a section, so an empty text goes as a pair of double quotes, which the
    // text readers remove again; written bare it would take the section's later values with it.
    s.values.push_back(value.empty() ? "\"\"" : value);
    return true;
  }
  return false;
}

// Once a table is loaded, a value missing from it is reported as missing; the profile is not asked
// as a second source. From the profile, an empty value still counts as found.
bool stReadValue(const std::string& section, const std::string& name, std::string& value,
                 unsigned char useProfile) {
  if (!useProfile && stHasSettings()) {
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

// Needs the order made by stiFinishTable. lower_bound stops at the first name not less than the
// wanted one, so equality is tested afterwards: with sections A and C, a search for B stops at C
// and gives -1.
int stFindSection(const std::string& section) {
  const auto& sections = settingsState().sections;
  const auto it = std::lower_bound(sections.begin(), sections.end(), section,
                                   [](const SettingsSection& s, const std::string& n) { return s.name < n; });
  if (it == sections.end() || it->name != section) return -1;
  return static_cast<int>(it - sections.begin());
}

int stCountValues(const std::string& section) {
  const int found = stFindSection(section);
  return found < 0 ? 0 : static_cast<int>(settingsState().sections[found].entries.size());
}

// Remembers the section it found in currentSection, so a run of keys from one section searches the
// section list once. The result points into the table and is valid only until the table is
// reloaded or cleared.
const SettingsEntry* stFindValue(const std::string& section, const std::string& name) {
  SettingsStoreState& s = settingsState();
  if (s.sections.empty()) return nullptr;
  // An export uses the same field as a counter, so the index may be out of range or belong to
  // another section; both are checked before it is used.
  const bool cached = s.currentSection >= 0 && s.currentSection < static_cast<int>(s.sections.size()) &&
                      s.sections[s.currentSection].name == section;
  if (!cached) {
    const int found = stFindSection(section);
    if (found < 0) return nullptr;
    s.currentSection = found;
  }
  const std::vector<SettingsEntry>& entries = s.sections[s.currentSection].entries;
  const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                   [](const SettingsEntry& e, const std::string& n) { return e.name < n; });
  if (it == entries.end() || it->name != name) return nullptr;
  return &*it;
}

// The directory is derived here and stored beside the path, so the two change together.
void stSetStartPath(const std::string& path) {
  settingsState().startPath = path;
  settingsState().startDirectory = ouGetFilePath(path);
}

std::string stGetStartPath() { return settingsState().startPath; }

std::string stGetStartDirectory() { return settingsState().startDirectory; }
