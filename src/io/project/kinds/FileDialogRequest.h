#pragma once
// The request through which File > Open, the project's Save As and other callers run the program's
// own open and save dialogs: the open dialog adds "Import into current project", the save dialog
// the save options of its type and the list of the model files saved with the project. The caller
// fills the fields, calls DoModal and reads them back.
#include <functional>
#include <string>
#include <vector>

class EFileDialogRequest {
 public:
  EFileDialogRequest() = default;
  // A copy carries the mode, title, folder, files, selection flag, dialog kind and filter index,
  // but neither the import flag nor the save-models flag nor the model lists.
  EFileDialogRequest(const EFileDialogRequest& other);
  EFileDialogRequest& operator=(const EFileDialogRequest& other);

  // Shows the open dialog (openMode) or the save dialog; true when the user pressed OK. A confirmed
  // save dialog marks the project modified, since the model files may now have new names. Cancel
  // leaves the model fields as they were.
  bool DoModal();

  bool importIntoProject = false;  // out, open mode: the state of "Import into current project"
  bool openMode = true;
  std::string title = "Open";
  std::string folder;              // in the starting folder; out the folder of the choice
  std::vector<std::string> files;  // in one starting name; out the chosen names, without folder
  bool multipleSelection = false;  // open mode only
  int dialogKind = 4;              // the list of file types (FileFilters.h)
  int filterIndex = 0;             // 0-based, in and out
  // Save mode, in and out: "Save simulations in project folder using project filename", and one
  // name and file path per model whose files are saved with the project.
  bool saveModelsInProjectFolder = false;
  std::vector<std::string> modelNames;
  std::vector<std::string> modelPaths;
};

// Runs the dialog of the request's mode over the NUL-separated filter text; on OK it fills the
// request's out fields. The GUI installs it; without one every dialog counts as cancelled.
using FileDialogRunner = std::function<bool(EFileDialogRequest& request, const std::string& filter)>;
void fiSetFileDialogRunner(FileDialogRunner runner);
