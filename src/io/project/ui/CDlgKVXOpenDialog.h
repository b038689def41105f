#pragma once
// The program's Open dialog: the kit's file dialog with "Import into current project", shown only
// while the chosen type is project files.
#include "uikit/ui/FileDialogZELTTemplate.h"

class CToggleBoxZELT;

class CDlgKVXOpenDialog : public CFileDialogZELTTemplate {
 public:
  CDlgKVXOpenDialog(const std::string& title, const std::string& filter, int* filterIndex, std::string* folder,
                    std::vector<std::string>* names, bool multiple, QWidget* parent = nullptr);

  // The state of the check box when the user pressed Open.
  int m_bImport = 0;

 protected:
  void OnTypeChange(const QString& nameFilter) override;

 private:
  void OnImportClicked();

  CToggleBoxZELT* m_import;
};
