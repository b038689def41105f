/*
 * Walks the tree roots for solution folders, turns each record into a kind and a file pattern, and
 * writes the two columns as string lists to HDF5. Both lists have one element per entry, so equal
 * positions belong to the same solution.
 */
#include "data/tools/SolutionList.h"

#include "base/io/FileNames.h"
#include "base/io/RelativePaths.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

std::vector<SolutionListEntry> ptGetSolutionList(const std::string& projectFolder) {
  std::vector<SolutionListEntry> entries;
  for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot) {
    const ETreeItem* root = ptGetRootItem(slot);
    if (!root) continue;
    std::vector<ETreeItem*> folders;
    ptFindItemsOfKind(root, TI_SOLUTION, folders);
    for (const ETreeItem* folder : folders) {
      const solutionrec* solution = fnGetSolutionRecord(folder);
      if (!solution) continue;
      std::string file = solution->filePath;
      // The path is made relative first, then its extension is replaced: "run/site.hed" becomes
      // "run/site.mfr" for MODFLOW and "run/site.*" for other models.
      ioMakeRelativePath(projectFolder, file);
      ioRemoveExtension(file);
      file += solution->modelType == SOLUTION_MODFLOW ? ".mfr" : ".*";
      entries.push_back({solution->GetTypeTag(), file});
    }
  }
  return entries;
}

void ptWriteSolutionsHdf5(hid_t file, const std::string& projectFolder) {
  const std::vector<SolutionListEntry> entries = ptGetSolutionList(projectFolder);
  // Without solutions the group is not created at all.
  if (entries.empty()) return;
  std::vector<std::string> kinds, files;
  for (const SolutionListEntry& entry : entries) {
    kinds.push_back(entry.kind);
    files.push_back(entry.file);
  }
  hid_t group = -1;
  zqCreateGenericGroup(file, "Solutions", &group);
  // If the first list fails, the second is not attempted. The result is kept until the group is
  // closed, so the throw below does not leave the handle open.
  const bool written = zqWriteStringList(group, "Solution Type", kinds) == 1 &&
                       zqWriteStringList(group, "Solution File", files) == 1;
  zqCloseGroup(group);
  if (!written) throw ZQFileError();
}
