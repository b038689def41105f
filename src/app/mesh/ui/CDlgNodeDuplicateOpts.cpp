/*
 * Registers a callback that runs the shared CDlgDuplicate dialog under its own dialog id and
 * writes the tolerance and remove option back only when the user confirms, returning false
 * otherwise.
 */
#include "app/mesh/ui/CDlgNodeDuplicateOpts.h"

#include <QApplication>

#include "edit/tools/DuplicateNodes.h"
#include "wingui/legacy/ui/DlgDuplicate.h"

namespace {

enum { IDD_NODE_DUPLICATE_OPTIONS = 1161 };

}  // namespace

void meInstallNodeDuplicateOptionsDialog() {
  cmSetNodeDuplicateOptionsDialog([](double& tolerance, int& removeOption) {
    CDlgDuplicate dialog(tolerance, removeOption, IDD_NODE_DUPLICATE_OPTIONS, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    tolerance = dialog.m_tolerance;
    removeOption = dialog.m_action;
    return true;
  });
}
