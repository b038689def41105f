// Reading both forms of the tree file: one card grammar, two line sources.
#include <deque>
#include <utility>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeFileState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "data/tree/UniqueItemGuids.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

namespace {
// The two forms number modules differently: HDF5 gives the root slot itself, text gives the module
// kind. GUIDs and active marks are read from HDF5 only; in text their cards are passed over.
enum class Form { Hdf5, Text };

// Explorer trees are a few folders deep; a file nesting deeper is damaged or made to exhaust the stack.
constexpr int MAX_NODE_DEPTH = 256;

// Lines of the tree: the HDF5 dataset's strings, or the rest of an open text file.
class CardSource {
 public:
  explicit CardSource(std::vector<std::string> lines) : m_lines(lines.begin(), lines.end()) {}
  // Reading starts at the file's current position. Nothing here closes the file, so that stays
  // with the caller.
  explicit CardSource(std::FILE* file) : m_file(file) {}
  bool next(std::string& line) {
    if (m_file) return ioReadLine(line, m_file);
    if (m_lines.empty()) return false;
    line = std::move(m_lines.front());
    m_lines.pop_front();
    return true;
  }

 private:
  std::deque<std::string> m_lines;
  std::FILE* m_file = nullptr;
};

struct TreeReader {
  CardSource& source;
  Form form;
  bool tooDeep = false;  // the nesting passed MAX_NODE_DEPTH: the read stops

  bool readsGuids() const { return form == Form::Hdf5; }

  // One node with its children; the node found or made, or null.
  ETreeItem* readNode(int slot, ETreeItem* parent, ETreeItem* predecessor, int depth) {
    // A module's top node has depth 1, so 256 levels pass and the 257th stops the read. The flag
    // sets this null apart from that of a single bad child.
    if (depth > MAX_NODE_DEPTH) {
      tooDeep = true;
      return nullptr;
    }
    std::string name;
    int kind = TI_FOLDER, id = -1;
    Guid guid;
    bool active = false, typeSeen = false, nameSeen = false, idSeen = false, guidSeen = false;
    ETreeItem* result = nullptr;
    ETreeItem* childPredecessor = nullptr;
    std::string line, card;
    while (source.next(line)) {
      if (!ioReadToken(line, card)) return nullptr;
      bool read = true;
      if (card == "BEGTRNODE") {
        // The writer puts a node's own cards before its children, so result can serve as their
        // parent. The predecessor advances only when a child was read, which keeps the next one
        // behind the last good sibling.
        if (ETreeItem* child = readNode(slot, result, childPredecessor, depth + 1)) childPredecessor = child;
        // Without this check the enclosing levels would read on from the middle of the abandoned
        // branch.
        if (tooDeep) return nullptr;
        continue;
      } else if (card == "TRTYPE") {
        std::string tag;
        read = ioReadToken(line, tag);
        kind = ptKindFromTypeTag(tag);
        typeSeen = true;
      } else if (card == "TRNAME") {
        read = ioReadToken(line, name);
        nameSeen = true;
      } else if (card == "TRID") {
        read = ioReadInt(line, id);
        idSeen = true;
      } else if (card == "TRGUID" && readsGuids()) {
        read = ioReadGuid(line, guid);
        guidSeen = true;
      } else if (card == "TRACTIVE" && readsGuids()) {
        // Only noted here: activation waits for ENDTRNODE, when the children have been read, so a
        // child's activation runs before its parent's.
        active = true;
        continue;
      } else if (card == "ENDTRNODE") {
        if (active && result) result->MakeActive();
        return result;
      } else {
        continue;
      }
      if (!read) return nullptr;
      // The identity cards may come in any order. Clearing the flags keeps later cards from
      // placing the node again until a full new set has been read.
      if (typeSeen && nameSeen && (idSeen || guidSeen)) {
        typeSeen = nameSeen = idSeen = guidSeen = false;
        result = place(slot, parent, predecessor, kind, name, id, guid);
      }
    }
    return nullptr;
  }

  ETreeItem* place(int slot, ETreeItem* parent, ETreeItem* predecessor, int kind, const std::string& name, int id,
                   const Guid& guid) {
    // A null parent marks the module's top node: the slot alone decides it, and the kind, name and
    // id from the cards go unused.
    if (!parent) return ptGetOrCreateRootItem(slot);
    ETreeItem* node = ptFindOrCreateTreeNode(parent, kind, name, id, readsGuids() ? &guid : nullptr);
    if (!node) return nullptr;
    ptTreeReadState().placed.insert(node);
    // A node already in the right spot is left alone. If the file has A, B and the tree has B, A,
    // then A follows B instead of null and is moved; B now follows A and stays.
    if (ptGetParentItem(node) != parent || ptGetPrevSiblingItem(node) != predecessor) {
      ptMoveItem(node, parent, predecessor);
      node->SetName(name);
    }
    return node;
  }

  // A module's cards after "BEGTRMOD n": false when the tree is malformed.
  bool readModule(int slot) {
    std::string line, card;
    if (!source.next(line) || !ioReadToken(line, card) || card != "BEGTRNODE") return false;
    // The top node's ENDTRNODE ends this read; the ENDTRMOD after it is passed over by readTree's
    // loop.
    return readNode(slot, nullptr, nullptr, 1) != nullptr;
  }

  // Passes over a module's cards up to the next module or the end; the card that ended it.
  std::string skipModule() {
    // Reading the card takes it off the line, so it is put back in front: readTree must be able to
    // split "BEGTRMOD 10" again. An empty result means the lines ran out.
    std::string line, card;
    while (source.next(line))
      if (ioReadToken(line, card) && (card == "BEGTRMOD" || card == "ENDTREE")) return line.insert(0, card + " ");
    return {};
  }

  const char* abortText() const {
    return form == Form::Hdf5 ? "Error reading tree from HDF5. Aborting." : "Error reading tree from file. Aborting.";
  }

  // Reads module after module; false after a malformed tree.
  bool readTree(double version) {
    std::string line, card;
    std::string pending;
    while (!pending.empty() || source.next(line)) {
      if (!pending.empty()) line = std::exchange(pending, {});
      if (!ioReadToken(line, card)) continue;
      if (card == "ENDTREE") return true;
      if (card != "BEGTRMOD") continue;
      int n = -1;
      if (!ioReadInt(line, n)) return false;
      // The map root is slot 10 in HDF5 but module kind 9 in text. HDF5 therefore accepts 0 to 15
      // except 14, text 0 to 10.
      const bool known = form == Form::Hdf5 ? n >= 0 && n < TREE_ROOT_SLOTS && n != SLOT_UNUSED
                                            : n >= MK_TIN && n <= MK_GIS;
      if (!known) {
        utMessage(MSG_WARNING, abortText());
        return false;
      }
      if (form == Form::Text && n == MK_MAP && version < 5.0) {
        pending = skipModule();
        continue;
      }
      if (!readModule(form == Form::Hdf5 ? n : ptGetRootIndex(n))) {
        if (tooDeep) utMessage(MSG_WARNING, abortText());
        return false;
      }
    }
    // Running out of lines without an ENDTREE also counts as success.
    return true;
  }
};

void collectSolutions() {
  std::vector<ETreeItem*>& solutions = ptTreeReadState().solutions;
  solutions.clear();
  for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot)
    if (ETreeItem* root = ptGetRootItem(slot)) ptFindItemsOfKind(root, TI_SOLUTION, solutions);
}

bool readTree(CardSource& source, Form form, double version) {
  // Names may recur while nodes are placed and moved. The override goes back to -1 before
  // ptMakeNamesUnique, so that nodes follow their own flags again.
  ptSetDuplicateNameOverride(1);
  ptTreeReadState() = TreeReadState{};
  // Must follow the reset, which would empty the list, and precede the read, so that no solution
  // made by the read gets in.
  collectSolutions();
  TreeReader reader{source, form};
  const bool ok = reader.readTree(version);
  ptSetDuplicateNameOverride(-1);
  if (form == Form::Hdf5) ptCollapseAll();
  // The clean-up also runs after a failed read, because nodes placed before the failure are not
  // taken back.
  ptMakeNamesUnique(nullptr);
  gnMakeTreeItemGuidsUnique();
  ptTreeReadState() = TreeReadState{};
  return ok;
}
}  // namespace

TreeReadState& ptTreeReadState() {
  static TreeReadState state;
  return state;
}

bool ptReadTreeHdf5(hid_t group) {
  // H5Lexists gives 0 for a missing link and a negative value on error; both count as no tree.
  if (group < 0 || H5Lexists(group, "Tree", H5P_DEFAULT) <= 0) return false;
  hid_t tree = -1;
  if (xfOpenGroup(group, "Tree", &tree) < 0) return false;
  std::vector<std::string> lines;
  const int status = zqReadStringList(tree, "Tree", &lines);
  zqCloseGroup(tree);
  if (status < 0) return false;
  CardSource source(std::move(lines));
  return readTree(source, Form::Hdf5, 0.0);
}

bool ptReadTreeText(std::FILE* file, double version) {
  CardSource source(file);
  return readTree(source, Form::Text, version);
}
