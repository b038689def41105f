/*
 * Runs a modal directory dialog on the GUI thread and hands the chosen path back through the
 * caller's string.
 */
#include "uikit/ui/QtFolderAsker.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/BusyLift.h"
#include "wingui/os/GuiThreadCall.h"

bool QtFolderAsker::askFolder(const std::string& title, std::string& folder) {
  return ouCallInGuiThread([&] {
           QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                              : QApplication::activeWindow();
           QFileDialog dialog(owner, QString::fromStdString(title), QString::fromStdString(folder));
           // Qt's own dialog: the same on every desktop and drivable by tests.
           dialog.setOption(QFileDialog::DontUseNativeDialog);
           dialog.setOption(QFileDialog::ShowDirsOnly);
           dialog.setFileMode(QFileDialog::Directory);
           // Held until the lambda returns, so it spans the event loop that exec runs.
           BusyLift idle;
           // Cancelling or an empty selection answers 0 before folder is written, so the caller's
           // start folder survives.
           if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
           folder = dialog.selectedFiles().front().toStdString();
           return 1;
         }) == 1;
}

void kitInstallFolderChooser() {
  // Static, so the pointer handed over stays valid after this function returns.
  static QtFolderAsker asker;
  setFolderAsker(&asker);
}
