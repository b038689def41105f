#pragma once
// The program's Save dialog: the kit's file dialog with "Options...", which opens the save options
// of the chosen type (compression for ZOPA files, scale and JPEG compression for images), and, for a
// project with simulations, the list of their super files with "Save simulations in project folder
// using project filename", under which each takes the folder named after the project and the model.
#include <string>
#include <vector>

#include "uikit/ui/FileDialogZELTTemplate.h"

class CButtonZELT;
class CToggleBoxZELT;
class QString;
class QTableWidget;

// The model files saved with a project: one name and super file per simulation, and the check box.
struct SaveDialogModels {
  bool inProjectFolder = false;
  std::vector<std::string> names;
  std::vector<std::string> paths;
};

class CDlgKVXSaveDialog : public CFileDialogZELTTemplate {
 public:
  // models may be null (no simulations to list); on OK it holds the check box and the paths shown.
  CDlgKVXSaveDialog(const std::string& title, const std::string& filter, int* filterIndex, std::string* folder,
                    std::vector<std::string>* names, SaveDialogModels* models = nullptr, QWidget* parent = nullptr);

  int DoModal();
  void OnFileNameChange() override;

 protected:
  void OnTypeChange(const QString& nameFilter) override;

 private:
  void OnOptions();
  void OnSaveInProjectFolder();
  // "Browse..." of a row: a save dialog of the model's file types for the row's super file.
  void OnBrowseModelFile(int row);
  // While the check box is on, every row shows the super file the typed name gives it.
  void UpdateModelFileNames();
  // Every row's path, as the model column shows it.
  void ShowModelPaths();
  // The path as the model column shows it: shortened in the middle to the column's width.
  QString ShortenedToColumn(const std::string& path) const;

  CButtonZELT* m_options;
  CToggleBoxZELT* m_inProjectFolder = nullptr;
  QTableWidget* m_models = nullptr;
  SaveDialogModels* m_pModels;
  std::vector<std::string> m_shownPaths;
  std::vector<std::string> m_chosenPaths;  // the paths of the rows while the project folder does not decide
};
