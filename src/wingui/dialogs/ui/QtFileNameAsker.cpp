#include "wingui/dialogs/ui/QtFileNameAsker.h"

#include <QApplication>

#include "uikit/ui/FileDialogZELTTemplate.h"
#include "platform/BusyLift.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Callers give the extension bare, with its dot or as their filter's pattern ("*.fws"); the dialog
// appends what it is given to a typed name, so only the bare extension may reach it.
QString bareExtension(const std::string& extension) {
  const std::size_t start = extension.find_first_not_of("*.");
  return start == std::string::npos ? QString() : QString::fromStdString(extension.substr(start));
}

}  // namespace

bool QtFileNameAsker::askFileNames(const FileNameRequest& request, std::string& folder,
                                   std::vector<std::string>& names) {
  return ouCallInGuiThread([&] {
           int filterIndex = request.filterIndex;
           std::string start = request.path;
           std::vector<std::string> chosen;
           if (!request.initialName.empty()) chosen.push_back(request.initialName);
           CFileDialogZELTTemplate dialog(request.title, request.open, request.multiple, request.filter, &filterIndex,
                                          &start, &chosen, request.overwritePrompt, QApplication::activeWindow());
           // A save dialog takes its extension from the file type; an open dialog completes a bare
           // typed name with the caller's extension.
           if (request.open && !bareExtension(request.defaultExtension).isEmpty())
             dialog.setDefaultSuffix(bareExtension(request.defaultExtension));
           BusyLift idle;
           if (dialog.DoModal() != 1) return 0;
           folder = start;
           names = std::move(chosen);
           if (request.chosenFilterIndex) *request.chosenFilterIndex = filterIndex;
           return 1;
         }) == 1;
}

void wnInstallFileDialogs() {
  static QtFileNameAsker asker;
  setFileNameAsker(&asker);
}
