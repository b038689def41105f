/*
 * Translates between the caller's filter strings, Qt's filter form and the names a save or open
 * dialog hands back. parseFileFilter produces the types that qtNameFilter formats, and their
 * pattern strings also feed the extension functions. Each function works on its arguments alone,
 * so nothing carries over between dialogs.
 */
#include "uikit/FileDialogRules.h"

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Cuts the next field off the front of rest and steps over its separator; without a separator it
// takes everything and leaves rest empty, which ends the caller's loop.
std::string_view nextField(std::string_view& rest) {
  // The explicit length 2 is needed because the set begins with a zero byte, which would otherwise
  // end the string at once.
  const std::size_t end = rest.find_first_of(std::string_view("\0|", 2));
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return field;
}

}  // namespace

std::vector<FileTypeFilter> parseFileFilter(std::string_view filter) {
  std::vector<FileTypeFilter> types;
  while (!filter.empty()) {
    const std::string_view description = nextField(filter);
    // The second of two closing zero bytes shows up here as an empty description.
    if (description.empty()) break;
    types.push_back({std::string(description), std::string(nextField(filter))});
  }
  return types;
}

std::string qtNameFilter(const FileTypeFilter& type) {
  // "*.*" means every file; matched literally it would hide the names without a dot, programs too.
  std::string patterns = type.patterns == "*.*" ? "*" : type.patterns;
  for (char& c : patterns)
    if (c == ';') c = ' ';
  std::string description = type.description;
  const std::size_t open = description.rfind('(');
  // "Text files (*.txt)" is cut at its last "(", and the space left behind is trimmed next, so the
  // patterns do not appear twice.
  if (!description.empty() && description.back() == ')' && open != std::string::npos) description.erase(open);
  while (!description.empty() && description.back() == ' ') description.pop_back();
  return description + " (" + patterns + ")";
}

std::string filterExtension(const std::string& patterns) {
  if (patterns == "*.*") return {};
  const std::size_t dot = patterns.find('.');
  if (dot == std::string::npos) return {};
  const std::size_t end = patterns.find(';', dot);
  // "*.tar.gz;*.zip" gives "tar.gz": the first dot counts, not the last.
  return patterns.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
}

std::string saveDefaultExtension(const std::string& patterns) {
  const std::string ext = filterExtension(patterns);
  return ext.find('*') == std::string::npos ? ext : std::string();
}

std::string fixSaveFileName(std::string typedName, const std::string& ext, const std::string& patterns) {
  std::string name;
  for (char c : typedName)
    if (c != '\'' && c != '"') name += c;
  const std::size_t lastSeparator = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  // A dot inside a folder name is no extension: "a.b/report" keeps its text, while
  // "a.b/report.txt" loses ".txt".
  if (dot != std::string::npos && (lastSeparator == std::string::npos || dot > lastSeparator)) name.erase(dot);
  if (name.empty() || patterns == "*.*") return name;
  if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) name += "." + ext;
  return name;
}

FileDialogResult splitChosenFiles(const std::vector<std::string>& paths) {
  FileDialogResult result;
  if (paths.empty()) return result;
  for (const std::string& path : paths) {
    std::size_t cut = path.size();
    while (cut > 0 && !isSeparator(path[cut - 1])) --cut;
    // The first non-empty folder serves for the whole result; the others are not compared with it.
    if (result.folder.empty()) result.folder = path.substr(0, cut);
    result.names.push_back(path.substr(cut));
  }
  // The size test keeps a bare "/" from becoming an empty folder.
  if (paths.size() > 1 && result.folder.size() > 1 && isSeparator(result.folder.back())) result.folder.pop_back();
  return result;
}
