#pragma once
// The rules of the kit's file dialog that need no window: the caller's filter list, the extension
// of a file type, the typed name kept in step with the type, and the split of the result into a
// folder and names.
#include <string>
#include <string_view>
#include <vector>

struct FileTypeFilter {
  std::string description;
  std::string patterns;  // "*.txt;*.dat"
};

// The common-dialog filter: description and pattern pairs, each ending in a zero byte, the list
// ending in two (a missing final terminator is tolerated). '|' separators are accepted as well.
std::vector<FileTypeFilter> parseFileFilter(std::string_view filter);
// The Qt form of a type: "Text files (*.txt *.dat)"; a description already ending in a
// parenthesised pattern list gets the patterns in place of it. "*.*" becomes "*", every file.
std::string qtNameFilter(const FileTypeFilter& type);
// Extension of a pattern list without its dot: the text after the first "." up to ";" or the end;
// empty for "*.*".
std::string filterExtension(const std::string& patterns);
// Whether the save dialog sets a default extension: none for "*.*" and none containing "*".
std::string saveDefaultExtension(const std::string& patterns);
// The typed name for a save dialog whose type has the extension ext (not empty): quotes removed,
// the extension dropped, then ".ext" appended unless the name already ends in ext. An empty name
// stays empty.
std::string fixSaveFileName(std::string typedName, const std::string& ext, const std::string& patterns);

struct FileDialogResult {
  std::string folder;
  std::vector<std::string> names;
};
// From the full paths the dialog chose. One file: the folder with its trailing separator and the
// name. Several (multiple choice): the folder as the dialog gives it, without separator, and the
// bare names.
FileDialogResult splitChosenFiles(const std::vector<std::string>& paths);
