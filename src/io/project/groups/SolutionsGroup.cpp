/*
 * Keeps a table of readers by solution kind and uses it to load the solutions listed in a project
 * file. Models register their readers first; a read then walks the two parallel lists of kinds and
 * files and hands each full path to the reader found. Writing is left to the solution list, which
 * gets the same project folder.
 */
#include "io/project/groups/SolutionsGroup.h"

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "base/io/RelativePaths.h"
#include "base/text/LowerCase.h"
#include "data/tools/SolutionList.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQStrings.h"

namespace {

// Built at the first call, so a reader can be registered at any time, even before main starts.
std::map<std::string, SolutionKindReader>& kindReaders() {
  static std::map<std::string, SolutionKindReader> readers;
  return readers;
}

// Keeps a separator at the end: "work/a.gpr" gives "work/" where the separator is a slash, and a
// bare "a.gpr" gives an empty folder.
std::string solutionsGroupFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) folder += std::filesystem::path::preferred_separator;
  return folder;
}

}  // namespace

void daSetSolutionKindReader(const std::string& kind, SolutionKindReader reader) {
  // A text project names a solution by a card of its kind's keyword.
  daSetProjectSolutionCardReader(kind, reader);
  // The reader is moved here, so the copy for the text cards has to be passed on before this.
  if (reader)
    kindReaders()[utLowerCase(kind)] = std::move(reader);
  else
    kindReaders().erase(utLowerCase(kind));
}

void daiReadHdf5Solutions(hid_t file, const std::string& projectFolder, bool& askAgain) {
  if (!daiHasItem(file, "Solutions")) return;
  const H5Handle group = h5OpenGroup(file, "Solutions");
  if (!group.valid() || !daiHasItem(group.get(), "Solution Type") || !daiHasItem(group.get(), "Solution File"))
    return;
  std::vector<std::string> kinds, files;
  zqReadStringList(group.get(), "Solution Type", &kinds);
  zqReadStringList(group.get(), "Solution File", &files);
  if (kinds.empty() || kinds.size() != files.size()) return;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto found = kindReaders().find(utLowerCase(kinds[i]));
    if (found == kindReaders().end()) continue;
    std::string path = files[i];
    ioMakeFullPath(projectFolder, path);
    // Readers return nothing, so one solution that fails to load does not stop the next.
    found->second(path, askAgain);
  }
}

void daInstallSolutionsGroup() {
  daSetProjectGroupWriter(ProjectWriteStep::Solutions, [](ProjectWriteContext& context) {
    ptWriteSolutionsHdf5(context.file, solutionsGroupFolderOf(context.path));
    return true;
  });
  daSetProjectGroupReader(ProjectReadStep::Solutions, [](ProjectReadContext& context) {
    daiReadHdf5Solutions(context.file, solutionsGroupFolderOf(context.path), context.askAgain);
    return true;
  });
}
