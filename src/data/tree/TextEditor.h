#pragma once
// Opening files in the user's text editor. The editor is chosen once (profile "Generals"/"DefEd")
// and asked for again while "Generals"/"AskEd" is 1. The program starts from an argument list
// (program, file), so a path with blanks or quotes reaches it as one argument.
#include <string>

// The dialogs of the editor chooser; the GUI installs the real ones.
class TextEditorDialogs {
 public:
  virtual ~TextEditorDialogs() = default;
  // Asks for a file to open; false on Cancel.
  virtual bool chooseFile(std::string& file) = 0;
  // Shows the chooser with the file and the current editor; on OK editor is the program chosen and
  // neverAsk the state of "Never ask this again". False on Cancel.
  virtual bool chooseEditor(const std::string& file, std::string& editor, bool& neverAsk) = 0;
};
// Installs the dialogs (not owned); null: every question counts as cancelled.
void utSetTextEditorDialogs(TextEditorDialogs* dialogs);

// Opens the file (asked for when empty) in the editor, asking for the editor when "AskEd" is set or
// none is stored. True when the editor was started; false when the user cancelled or it failed to
// start (reported). The busy state is dropped while the dialogs are up and restored afterwards.
bool utViewFileInEditor(const std::string& file);
// Starts program with the file without waiting; a failure is reported. True when it started.
bool utStartEditor(const std::string& program, const std::string& file);
