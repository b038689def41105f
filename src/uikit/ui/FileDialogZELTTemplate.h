#pragma once
// The open and save dialog through which every file is chosen. It keeps the file type, default
// extension and typed name in step, returns the chosen folder and names separately, and makes the
// chosen folder the current directory.
#include <QFileDialog>
#include <string>
#include <vector>

#include "uikit/FileDialogRules.h"

class CFileDialogZELTTemplate : public QFileDialog {
 public:
  // filter: the common-dialog list (description and pattern pairs separated by zero bytes);
  // filterIndex (0-based), folder and names are the caller's: read at start, written on OK (the
  // type index on every type change). One name in names is the starting name.
  CFileDialogZELTTemplate(const std::string& title, bool open, bool multiple, const std::string& filter,
                          int* filterIndex, std::string* folder, std::vector<std::string>* names,
                          bool overwritePrompt = true, QWidget* parent = nullptr);

  // 1 OK (caller's folder and names filled, current directory changed), 0 cancelled.
  int DoModal();
  // Called whenever the file name changes, typed or picked in the list of files; empty here.
  virtual void OnFileNameChange() {}

 protected:
  // Keeps the type index and extension (and a save dialog's typed name) in step with the type; a
  // derived dialog adds its own reaction after calling this.
  virtual void OnTypeChange(const QString& nameFilter);
  // The current type's extension without its dot; empty for "*.*".
  const std::string& CurrentExtension() const { return m_strExt; }

 private:

  bool m_open;
  std::vector<FileTypeFilter> m_types;
  int* m_pFilterIndex;
  std::string* m_pFolder;
  std::vector<std::string>* m_pNames;
  std::string m_strExt;
  std::string m_strPattern;
  QString m_nameBeforeTypeChange;
  bool m_typeChanging = false;  // the type list moved; Qt may have rewritten the name since
};
