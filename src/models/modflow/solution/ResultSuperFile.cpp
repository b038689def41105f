/*
 * Reads a result super file card by card, gathering the solution files it names and then handing
 * them to the MODFLOW or the transport reader. A realisation card makes the reader call itself on
 * that realisation's own file, with the tree folder passed down as parent. Listings and
 * realisations enter the tree as their lines are met, while heads, drawdown, budget, sensitivity,
 * gages and transport datasets wait until the last line has been read.
 */
#include "models/modflow/solution/ResultSuperFile.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include "base/io/FileNames.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/SolutionReader.h"

namespace {

// The result files being read, so that a realisation naming a file already open in the chain fails
// the read instead of being followed without end.
std::set<std::string>& openChain() {
  static std::set<std::string> chain;
  return chain;
}

struct ChainEntry {
  // Paths are compared as plain text, so a file counts as open only when it is named with the same
  // spelling.
  explicit ChainEntry(std::string path) : path_(std::move(path)) { added_ = openChain().insert(path_).second; }
  ~ChainEntry() {
    // A refused entry must not erase the path, which still belongs to the call further up that
    // added it.
    if (added_) openChain().erase(path_);
  }
  bool added() const { return added_; }

 private:
  std::string path_;
  bool added_ = false;
};

TransportSolutionReader& transportSolutionReader() {
  // Empty until one is installed, and tested for that before it is called.
  static TransportSolutionReader reader;
  return reader;
}

bool canOpen(const std::string& path) { return std::ifstream(path).good(); }

const char* modelLabel(int model) {
  switch (model) {
    case 2: return "(MT3DMS)";
    case 3: return "(RT3D)";
    case 4: return "(SEAM3D)";
    default: return "(MODFLOW)";
  }
}

// The realisations folder "<run> (MODFLOW)(STO)" under the 3D grid's root, emptied when it exists.
ETreeItem* realisationsFolder(int model, const std::string& realisationPath) {
  std::string stem = realisationPath;
  ioRemoveExtension(stem);
  // The last three characters of the name are taken as the realisation's number: "run001.mfr"
  // becomes "run001" and then "run", giving "run (MODFLOW)(STO)". A shorter path leaves an empty
  // stem.
  stem.resize(stem.size() >= 3 ? stem.size() - 3 : 0);
  const std::string name = ouGetFileName(stem) + " " + modelLabel(model) + "(STO)";
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D));
  if (ETreeItem* found = ptFindFolderByName(root, name)) {
    ptDeleteChildItems(found);
    return found;
  }
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetItemName(name);
  return ptInsertItem(root, std::move(folder), false, nullptr);
}

bool contains(const std::string& card, const char* word) { return card.find(word) != std::string::npos; }

// The material-set path of a SIM line: the rest of the line is one tree path, its names joined by
// backslashes and holding blanks ("3D Grid Data"); a path from the set up is turned round.
std::string materialPath(const std::string& rest) {
  constexpr const char* kBlanks = " \t\r\n";
  const std::size_t begin = rest.find_first_not_of(kBlanks);
  if (begin == std::string::npos) return {};
  std::string text = rest.substr(begin, rest.find_last_not_of(kBlanks) - begin + 1);
  // The length test keeps a lone quote from being taken for both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  std::vector<std::string> names = ptSplitItemPath(text);
  if (names.empty()) return {};
  // The order is turned only when the first name is no root and the last one is, as in
  // "Sand\Materials\3D Grid Data". A path that fits neither way stays as written.
  if (!ptFindRootByName(names.front()) && ptFindRootByName(names.back())) std::reverse(names.begin(), names.end());
  return ptJoinItemPath(names);
}

}  // namespace

void mfSetTransportSolutionReader(TransportSolutionReader reader) { transportSolutionReader() = std::move(reader); }

bool mfReadResultSolutions(int model, const std::vector<unsigned char>& selection, const std::string& path) {
  // With no parent given, the realisations go into a folder made for them.
  return mfReadResultSuperFile(model, path, nullptr, &selection);
}

bool mfReadResultSuperFile(int model, const std::string& path, ETreeItem* parentItem,
                           const std::vector<unsigned char>* selection) {
  // The entry lasts as long as this call, nested reads included, so the same file may be named
  // again once its read has ended.
  ChainEntry entry(path);
  if (!entry.added()) return false;
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line) || line.find("KVX RESULT FILE") == std::string::npos) return false;
  const std::string folder = ouGetFilePath(path);
  mfsolutionfiles files;
  ETreeItem* parent = parentItem;
  ETreeItem* realisations = nullptr;
  std::size_t selectionIndex = 0;
  std::string dssFile, material;
  bool dssSeen = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string card, file;
    if (!ioReadToken(line, card)) return false;
    // SIM keeps the rest of its line for materialPath, since a tree path may hold blanks, and GAGE
    // has its files on the lines that follow.
    if (card != "SIM" && card != "GAGE") {
      if (!ioReadToken(line, file)) return false;
      // Any folder written in the card is dropped and only the file's own name is kept.
      file = folder + ouGetFileName(file);
    }
    if (contains(card, "HED") || contains(card, "DRW") || contains(card, "CCF") || contains(card, "SAR")) {
      const std::size_t slot = contains(card, "HED") ? 0 : contains(card, "DRW") ? 1 : contains(card, "CCF") ? 2 : 3;
      // A file that cannot be opened leaves its slot absent and does not fail the read.
      if (canOpen(file)) files.Set(slot, file, true);
    } else if (contains(card, "RSL")) {
      // The folder is made once, from the first realisation, and only at the top level, as nested
      // calls are given a parent. This comes before the selection test, so it is made even if that
      // realisation is skipped.
      if (!parentItem && !realisations) parent = realisations = realisationsFolder(model, file);
      // The index moves on with each RSL line, read or not. With a selection of 1, 0 the first
      // realisation is read, the second skipped, and so is a third, for which there is no byte.
      if (selection && (selectionIndex >= selection->size() || (*selection)[selectionIndex++] == 0)) continue;
      if (!mfReadResultSuperFile(model, file, realisations ? realisations : parent, nullptr)) return false;
    } else if (contains(card, "MFO") || contains(card, "MTO")) {
      // A listing met before any realisation, with no parent given, goes under the 3D grid's root.
      ptInsertTextFileItem(parent ? parent : ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)), file);
    } else if (contains(card, "DSS")) {
      dssFile = file;
      dssSeen = true;
    } else if (contains(card, "SIM")) {
      material = materialPath(line);
    } else if (contains(card, "GAGE")) {
      while (std::getline(in, line)) {
        std::string gage;
        if (!ioReadToken(line, gage)) return false;
        if (gage == "ENDG") break;
        files.AddGage(folder + ouGetFileName(gage));
      }
    } else {
      return false;
    }
  }
  // A given parent comes first, then the realisations folder, then the grid's own root.
  ETreeItem* target = parentItem ? parentItem : realisations ? realisations : ptGetModuleRoot(kGridModule3D);
  if (model != 2 && model != 3 && model != 4) {
    // Passing true leaves the refresh of the active dataset to the caller.
    mfReadSolutionFiles(files, true, target, &material);
  } else if (dssSeen && transportSolutionReader()) {
    // Transport codes 2, 3 and 4 become solution models 3, 4 and 5. A null result is not a
    // failure: the super file still counts as read.
    if (ETreeItem* item = transportSolutionReader()(dssFile, target, model + 1)) {
      item->MakeActive();
      ptActivateItem(item);
      // Its first species becomes the grid's current dataset.
      fnActivateFolderScalar(item);
    }
  }
  return true;
}
