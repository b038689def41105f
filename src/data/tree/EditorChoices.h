#pragma once
// The programs the text-editor chooser offers: those the desktop associates with text and document
// files, found through the freedesktop.org default-application lists (mimeapps.list, the
// applications' .desktop entries), plus the editor the user chose before.
#include <functional>
#include <string>
#include <vector>

// The program the desktop opens files of the extension (".txt") with: its full path and its name
// as the desktop shows it (may be empty). False when none is associated.
bool utFindAssociatedProgram(const std::string& extension, std::string& program, std::string& description);
// The desktop's name of the program at the path, or empty.
std::string utDescribeProgram(const std::string& path);

struct EditorChoice {
  std::string description;  // the path when the desktop has no name for it
  std::string path;
};

struct EditorList {
  std::vector<EditorChoice> entries;
  int selection = -1;   // -1 only when the list is empty
  std::string current;  // the editor selected; the first entry's when none was set
};

using ProgramLookup = std::function<bool(const std::string& extension, std::string& program, std::string& description)>;
using ProgramDescription = std::function<std::string(const std::string& path)>;

// The chooser's list: the programs of ".txt", ".wri", ".rtf", ".doc", ".wpd", ".htm", ".html" in
// that order, each once, then the current editor when none of them is it.
EditorList utListTextEditors(const std::string& current, const ProgramLookup& lookup = utFindAssociatedProgram,
                             const ProgramDescription& describe = utDescribeProgram);
