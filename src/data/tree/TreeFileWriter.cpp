/*
 * Flattens the explorer's roots depth first into a list of card lines and stores it as one string
 * list, "Tree" inside the group "Tree", where ptReadTreeHdf5 looks for it. Each module's cards
 * carry its slot number, and children are nested between their parent's own cards and its
 * ENDTRNODE.
 */
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {
void addNodeCards(const ETreeItem* node, std::vector<std::string>& lines) {
  lines.push_back("BEGTRNODE");
  lines.push_back("TRTYPE " + node->GetTypeTag());
  lines.push_back("TRNAME \"" + node->GetName() + "\"");
  const Guid guid = node->GetGuid();
  // A default GUID means the node has none, so its object id identifies it instead.
  if (guid == Guid{})
    lines.push_back("TRID " + std::to_string(node->GetObjectId()));
  else
    lines.push_back("TRGUID " + utGuidToText(guid));
  if (ptIsActiveItem(node)) lines.push_back("TRACTIVE " + std::to_string(node->GetObjectId()));
  for (ETreeItem* c = ptGetFirstChildItem(node); c; c = ptGetNextSiblingItem(c)) addNodeCards(c, lines);
  lines.push_back("ENDTRNODE");
}
}  // namespace

void ptWriteTreeHdf5(hid_t group, int saveMode) {
  if (group < 0) return;
  std::vector<std::string> lines{"BEGTREE"};
  // Save mode 2 writes slot 0 alone, the Display Themes root.
  const int lastSlot = saveMode == 2 ? 0 : TREE_ROOT_SLOTS - 1;
  for (int slot = 0; slot <= lastSlot; ++slot) {
    const ETreeItem* root = ptGetRootItem(slot);
    if (!root) continue;
    lines.push_back("BEGTRMOD " + std::to_string(slot));
    addNodeCards(root, lines);
    lines.push_back("ENDTRMOD");
  }
  lines.push_back("ENDTREE");
  hid_t tree = -1;
  zqCreateGenericGroup(group, "Tree", &tree);
  const int written = zqWriteStringList(tree, "Tree", lines);
  zqCloseGroup(tree);
  // Thrown only after the group is closed, so a failed write leaves no open handle.
  if (written != 1) throw ZQFileError();
}
