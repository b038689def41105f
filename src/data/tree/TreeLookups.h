#pragma once
// Fixed places in the project tree that many modules use (standard folders below the roots) and
// small utilities over the tree: finding folders by name, checking proposed names, switching check
// boxes of groups of nodes, activating nodes.
#include <string>
#include <vector>

class ETreeItem;

// --- Roots
ETreeItem* ptGetMapRoot();    // created when missing
ETreeItem* ptGetImageRoot();  // created when missing
// Deletes every root with everything below it and their objects.
void ptDeleteAllRoots();
// The first existing root, in slot order, with exactly that name.
ETreeItem* ptFindRootByName(const std::string& name);

// --- Standard folders; null when the root they live under is missing
ETreeItem* ptGet3DGridMatFolder();
ETreeItem* ptGetHufDataFolder();
ETreeItem* ptGetParticleSetFolder();
ETreeItem* ptGetGridFrameItem();
// The borehole "Data Sets" folder, created under the borehole root when missing.
ETreeItem* ptGetBoreholeDataFolder();
// The "Cross Sections" folder below the parent, created there when missing; null for null.
ETreeItem* ptGetXSectFolder(ETreeItem* parent);
ETreeItem* ptNewHufDataFolder();
// The children named "default" of the material-set (kind 18) and HUF (kind 21) folders.
ETreeItem* ptGetDefaultMaterialSet();
ETreeItem* ptGetDefaultHufData();
// The active HUF data set in the folder (null: the 3D grid's HUF folder), searching HUF simulations.
ETreeItem* ptGetActiveHufData(ETreeItem* folder);
void ptActivateMaterialSet(ETreeItem* node);
void ptActivateHufData(ETreeItem* node);
// Makes the node the active node of its class when it belongs to the current object; datasets,
// material sets and HUF sets also become their parent's active child.
void ptActivateItem(ETreeItem* node);
// A scalar dataset, material set or HUF set becomes its parent's active child, the one its parent
// comes back to; other nodes leave the parent's choice alone.
void ptRememberActiveChild(ETreeItem* node);

// --- Names and check boxes
// The first folder (kind 0 or 52) below the parent, in pre-order, with exactly that name.
ETreeItem* ptFindFolderByName(const ETreeItem* parent, const std::string& name);
// For folders and conceptual models: true, with the message, when another child of the parent of
// the node's kind already has the name.
bool ptIsDuplicateFolderName(const ETreeItem* parent, const ETreeItem* node, const std::string& name,
                             std::string& message);
void ptWarnInvalidCharacter();
// The same warning as laid out by the dialogs that take the name of a new dataset.
void ptWarnRemovedNameCharacter();
void ptWarnInvalidCharacters();
void ptWarnNameAllInvalid();
// Sets the state on every descendant, deepest first, then on the node.
void ptSetCheckRecursive(ETreeItem* node, int state);
int ptCountDescendants(const ETreeItem* node);
// Asks each child of the source, recursively, to duplicate itself under the matching copy.
void ptDuplicateChildren(ETreeItem* source, ETreeItem* target);
void ptHideCheckBoxes(const std::vector<ETreeItem*>& nodes);
void ptShowCheckBoxes(const std::vector<ETreeItem*>& nodes);
// Keeps the first occurrence of every value, in order.
template <class T>
void ptRemoveRepeatedIds(std::vector<T>& values) {
  std::vector<T> kept;
  for (const T& v : values) {
    bool seen = false;
    for (const T& k : kept) seen = seen || k == v;
    if (!seen) kept.push_back(v);
  }
  values.swap(kept);
}
