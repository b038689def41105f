#pragma once
// The program's Save dialog: the kit's file dialog with "Options...", which opens the save options
// of the chosen type (compression for ZOPA files, scale and JPEG compression for images).
#include "uikit/ui/FileDialogZELTTemplate.h"

class CButtonZELT;

class CDlgKVXSaveDialog : public CFileDialogZELTTemplate {
 public:
  CDlgKVXSaveDialog(const std::string& title, const std::string& filter, int* filterIndex, std::string* folder,
                    std::vector<std::string>* names, QWidget* parent = nullptr);

 protected:
  void OnTypeChange(const QString& nameFilter) override;

 private:
  void OnOptions();

  CButtonZELT* m_options;
};
