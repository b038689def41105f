/*
 * Turns the one name picked in a save dialog into a list of targets and repeats the dialog until
 * the list is confirmed or the dialog cancelled. The same list feeds the question and the caller's
 * result. The disk is only checked for existing files; nothing is created here.
 */
#include "wingui/dialogs/FileCreation.h"

#include <filesystem>

#include "platform/MessageBoxes.h"
#include "wingui/dialogs/FileNames.h"

namespace {

namespace fs = std::filesystem;

// The position in chosen where the common part of the targets ends.
size_t baseEnd(const std::string& chosen, const std::vector<std::string>& extensions) {
  const size_t slash = chosen.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  for (const std::string& extension : extensions) {
    if (extension.empty()) continue;
    // List order decides, not position or length: with ".c" listed before ".cpp", "/a/x.cpp" is
    // cut at ".c", leaving "/a/x".
    const size_t found = chosen.find(extension, nameStart);
    if (found != std::string::npos) return found;
  }
  const size_t dot = chosen.find_last_of('.');
  // A dot in a folder does not count: in "/a.b/name" it lies at 2, before nameStart 5, so the
  // whole name is kept.
  return dot == std::string::npos || dot < nameStart ? chosen.size() : dot;
}

bool askYesNo(const std::string& question) {
  MessageBoxRequest request;
  request.text = question;
  request.caption = ouApplicationName();
  request.icon = MessageIcon::Question;
  request.buttons = MessageButtons::YesNo;
  return ouMessageBox(request) == IDYES;
}

}  // namespace

std::vector<std::string> wnFileCreationTargets(const std::string& chosen, const std::vector<std::string>& extensions) {
  const std::string base = chosen.substr(0, baseEnd(chosen, extensions));
  std::vector<std::string> targets;
  for (const std::string& extension : extensions) targets.push_back(base + extension);
  return targets;
}

std::string wnFileCreationQuestion(const std::vector<std::string>& targets, const std::vector<int>& listed) {
  std::string lines;
  bool anyExists = false;
  for (size_t i = 0; i < targets.size() && i < listed.size(); ++i) {
    if (!listed[i]) continue;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be checked counts as not
    // existing.
    anyExists = anyExists || fs::exists(targets[i], error);
    lines += targets[i] + "\n";
  }
  return (anyExists ? "Create or overwrite the following file(s)?\n\n" : "Create the following file(s)?\n\n") + lines;
}

int wnConfirmFileCreation(const std::string& title, std::string& path, const std::string& filter,
                          const std::vector<std::string>& extensions, const std::vector<int>& listed,
                          std::vector<std::string>* targets) {
  std::string name;
  for (;;) {
    // Each round starts again from the caller's folder, while name lives outside the loop and
    // carries the last choice into the next dialog. path changes only on Yes, so cancelling leaves
    // it untouched.
    std::string folder = path;
    // The file set is confirmed below, so the dialog's own overwrite prompt would only ask twice.
    if (!ouGetSaveFileName(title, folder, name, filter, 0, "", false, false)) return 0;
    const fs::path chosen = fs::path(folder) / name;
    const std::vector<std::string> made = wnFileCreationTargets(chosen.string(), extensions);
    if (askYesNo(wnFileCreationQuestion(made, listed))) {
      path = folder;
      if (targets) *targets = made;
      return 1;
    }
  }
}
