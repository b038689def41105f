#pragma once
// Opening a file of any kind: File > Open, the files after "-f", recent and dropped files all end
// in daOpenFile, which tells the file's kind (FileKinds.h) and hands it to the reader of that kind.
// Readers are a table by kind: each subsystem that reads a kind of file registers its reader. A
// project or template file goes to a second instance of the program when this one holds anything
// worth keeping.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

// Option bits of one open.
enum OpenOption : unsigned {
  OPEN_NO_RECENT_FILE = 0x1,       // not added to the recent-file list; model readers stay quiet
  OPEN_IMPORT_INTO_PROJECT = 0x2,  // "Import into current project": add a project instead of replacing
  OPEN_PATH_GIVEN = 0x4,           // no dialog ran; a template read this way does not rename the project
};

struct FileReadRequest {
  std::string fullPath;
  std::string fileName;  // without folder
  std::string folder;    // with its separator, or empty
  int kind = 0;
  unsigned options = 0;
  std::FILE* file = nullptr;  // open for reading at its start; the dispatcher closes it
};
// True when the file was read. A reader reports its own failures.
using FileReader = std::function<bool(const FileReadRequest& request)>;

// Registers the reader of a kind (an empty one removes it). Kinds 2 (project) and 3 (template)
// register the project reader; the dispatcher empties the project around it.
void daSetFileReader(int kind, FileReader reader);
bool daHasFileReader(int kind);
// Forgets every reader; for tests.
void daResetFileReaders();

// Opens one file. Without a path the Open dialog asks for one (its file type is remembered for the
// next Open). True when the file was read or handed to a second instance; false when the dialog
// was cancelled, the kind is unknown or the reader failed.
bool daOpenFile(const std::optional<std::string>& path, bool noRecentFile);
// Reads the file with the reader of its kind and returns the reader's result; nothing around the
// read: a file the program made itself (pasted text) names no project.
bool daReadFileWithReader(const std::string& fullPath, int kind, const std::string& fileName, const std::string& folder,
                          unsigned options);
// Reads the file with the reader of its kind; the reader's result. On success a file that is not a
// project names an untitled project, and the path goes to the recent-file list.
bool daReadFileByType(const std::string& fullPath, int kind, const std::string& fileName, const std::string& folder,
                      unsigned options);
// Starts the program again with the file (from an argument list: no shell); false after "Error
// Launching Model" when it cannot be started.
bool daOpenInNewInstance(const std::string& fullPath);
// "Error: %s is not a recognizable file by KVX" after a beep, with one wait cursor taken down.
void daReportNotRecognizable(const std::string& fileName);
// "Error: the file %s does not exist.", with the wait cursors taken down while it shows.
void daReportMissingFile(const std::string& name);

// Set by a read of settings (a settings file or group) during the current open.
bool daSettingsRead();
void daSetSettingsRead(bool read);

// Makes OpenAnyFile the program's file opener (daOpenFileByType). Start-up calls it.
void daInstallFileOpener();
