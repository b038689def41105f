/*
 * Finds installed programs for text and document files and builds the chooser's list from them. An
 * extension becomes a MIME type, the association lists give desktop-entry ids for that type, and
 * an id leads to a .desktop file whose Exec line yields the program. Folders and lists are
 * searched in order of precedence and the first usable result wins. Nothing is cached: environment
 * and files are read again on each call, and missing files simply give empty values.
 */
#include "data/tree/EditorChoices.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {
const char* const kExtensions[] = {".txt", ".wri", ".rtf", ".doc", ".wpd", ".htm", ".html"};

std::string mimeTypeOf(const std::string& extension) {
  static const std::map<std::string, std::string> types = {
      {".txt", "text/plain"},         {".wri", "application/x-mswrite"},
      {".rtf", "application/rtf"},    {".doc", "application/msword"},
      {".wpd", "application/vnd.wordperfect"}, {".htm", "text/html"}, {".html", "text/html"}};
  // The extension must match exactly, with its dot and in lower case; an unknown one gives an
  // empty type, which ends the search.
  auto it = types.find(extension);
  return it == types.end() ? std::string() : it->second;
}

std::string environment(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset and takes the fallback.
  return value && *value ? value : fallback;
}

std::vector<std::string> splitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    // Clipping to the text's size turns "not found" into the end of the text, so the last part is
    // taken and the loop ends. "a;b;" gives "a" and "b": the empty piece after the last separator
    // is skipped, as are empty pieces between separators.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string trimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string home() { return environment("HOME", ""); }

std::vector<std::string> configDirs() {
  // The user's own folder comes first, so its settings win over the system-wide ones.
  std::vector<std::string> dirs{environment("XDG_CONFIG_HOME", home() + "/.config")};
  for (const std::string& d : splitList(environment("XDG_CONFIG_DIRS", "/etc/xdg"), ':')) dirs.push_back(d);
  return dirs;
}

std::vector<std::string> applicationDirs() {
  std::vector<std::string> dirs{environment("XDG_DATA_HOME", home() + "/.local/share") + "/applications"};
  for (const std::string& d : splitList(environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':'))
    dirs.push_back(d + "/applications");
  return dirs;
}

// The values of one key in one section of an ini-style file (.desktop, mimeapps.list).
std::string iniValue(const fs::path& file, const std::string& section, const std::string& key) {
  // A file that cannot be opened yields no lines, so it reads like one without the key.
  std::ifstream in(file);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    // Lines ending in CR LF keep the CR after getline; left in place it would spoil the section
    // comparison below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inSection = line == "[" + section + "]";
    } else if (inSection) {
      const size_t eq = line.find('=');
      // The whole text before the first '=' must be the key, so "Name[de]=..." is not taken for
      // "Name", and a value may itself contain '='. The first match in the file is returned.
      if (eq != std::string::npos && trimBlanks(line.substr(0, eq)) == key) return trimBlanks(line.substr(eq + 1));
    }
  }
  return {};
}

// The program of an Exec line: its first word, unquoted, found on PATH when it has no folder.
std::string programOfExec(const std::string& exec) {
  std::string program;
  size_t i = exec.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  // Quotes let the program's path contain blanks: "/opt/My App/edit" %F gives /opt/My App/edit. A
  // backslash inside them makes the next character literal.
  if (exec[i] == '"') {
    for (++i; i < exec.size() && exec[i] != '"'; ++i) {
      if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
      program += exec[i];
    }
  } else {
    // "gedit %U" gives "gedit". Without a blank, the count runs past the end and substr stops at
    // the end of the text.
    program = exec.substr(i, exec.find(' ', i) - i);
  }
  // A name with a folder is returned as it stands, without a check that the file exists; only a
  // bare name is searched for on PATH.
  if (program.empty() || program.find('/') != std::string::npos) return program;
  for (const std::string& dir : splitList(environment("PATH", "/usr/bin:/bin"), ':')) {
    const fs::path candidate = fs::path(dir) / program;
    // With an error code, an unreadable folder makes the test false instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

bool readDesktopEntry(const fs::path& file, std::string& program, std::string& description) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  program = programOfExec(iniValue(file, "Desktop Entry", "Exec"));
  // An entry whose program cannot be found counts as absent, so the callers go on to the next
  // candidate. A missing Name is accepted and leaves the description empty.
  if (program.empty()) return false;
  description = iniValue(file, "Desktop Entry", "Name");
  return true;
}

bool findDesktopEntry(const std::string& id, std::string& program, std::string& description) {
  // An entry in the user's applications folder hides one with the same id in the system folders.
  for (const std::string& dir : applicationDirs())
    if (readDesktopEntry(fs::path(dir) / id, program, description)) return true;
  return false;
}

// The default-application lists in the order the desktop consults them.
std::vector<std::pair<fs::path, std::string>> associationLists() {
  std::vector<std::pair<fs::path, std::string>> lists;
  for (const std::string& dir : configDirs()) lists.push_back({fs::path(dir) / "mimeapps.list", "Default Applications"});
  for (const std::string& dir : applicationDirs()) {
    lists.push_back({fs::path(dir) / "mimeapps.list", "Default Applications"});
    lists.push_back({fs::path(dir) / "defaults.list", "Default Applications"});
  }
  // Any application that declares the type, when no default is set.
  for (const std::string& dir : applicationDirs()) lists.push_back({fs::path(dir) / "mimeinfo.cache", "MIME Cache"});
  return lists;
}
}  // namespace

bool utFindAssociatedProgram(const std::string& extension, std::string& program, std::string& description) {
  const std::string mime = mimeTypeOf(extension);
  if (mime.empty()) return false;
  // The search goes on past an id that has no usable entry, first to the other ids of the same
  // list, then to the next list. An association left behind by a removed program therefore does
  // not hide a working one.
  for (const auto& [list, section] : associationLists())
    for (const std::string& id : splitList(iniValue(list, section, mime), ';'))
      if (findDesktopEntry(id, program, description)) return true;
  return false;
}

std::string utDescribeProgram(const std::string& path) {
  for (const std::string& dir : applicationDirs()) {
    std::error_code ec;
    // A folder that does not exist gives an empty iteration through the error code. The comparison
    // below is on the exact path text, so another path to the same program does not match.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      std::string program, description;
      if (entry.path().extension() == ".desktop" && readDesktopEntry(entry.path(), program, description) &&
          program == path)
        return description;
    }
  }
  return {};
}

EditorList utListTextEditors(const std::string& current, const ProgramLookup& lookup,
                             const ProgramDescription& describe) {
  EditorList list;
  list.current = current;
  // The path stands in for a missing description, so an entry always has something to show unless
  // both are empty.
  auto add = [&list](const std::string& path, const std::string& description) {
    list.entries.push_back({description.empty() ? path : description, path});
  };
  for (const char* extension : kExtensions) {
    std::string program, description;
    if (!lookup(extension, program, description) || program.empty()) continue;
    bool listed = false;
    for (const EditorChoice& e : list.entries) listed = listed || e.path == program;
    if (listed) continue;
    // The index is taken before the entry is added, so it is the place the entry will get: with
    // one program already listed, the current editor gets selection 1.
    if (program == current) list.selection = static_cast<int>(list.entries.size());
    add(program, description);
  }
  if (list.selection != -1) return list;
  // The current editor was not among the associated programs, so it goes last and is selected.
  // With no current editor the first entry becomes both selection and current; with no entries
  // either, selection stays -1.
  if (!current.empty()) {
    list.selection = static_cast<int>(list.entries.size());
    add(current, describe(current));
  } else if (!list.entries.empty()) {
    list.selection = 0;
    list.current = list.entries.front().path;
  }
  return list;
}
