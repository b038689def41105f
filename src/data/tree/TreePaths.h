#pragma once
// Full name paths as model files store them ("\" between the names of the nodes from a root down
// to a node, the first being the root's name as shown), and lookups in the 3D grid's material-set
// and HUF folders. Every routine answers null, -1 or nothing when the roots or folders it looks in
// are missing.
#include <string>
#include <vector>

class ETreeItem;

// The node the full path names, or null (also for an empty path or one whose first name is no root's).
ETreeItem* ptFindItemByFullPath(const std::string& path);
// 0 top-down (only the first name is a root's), also for fewer than two names; 1 bottom-up (only
// the last name is a root's); -1 when both or neither are. A reader reverses an order-1 path.
int ptGetPathOrder(const std::string& path);
// The names in the opposite order.
void ptReversePath(std::string& path);

// The active material set (kind 18) in the 3D grid's material-set folder, or null.
ETreeItem* ptGetActiveMaterialSetItem();
// The active HUF set (kind 21) in the HUF folder, or null.
ETreeItem* ptGetActiveHufSetItem();
// Empties the list, then adds the material-set simulations (kind 17) directly in that folder.
void ptGetMaterialSetSimItems(std::vector<ETreeItem*>& items);
// Adds, without emptying the list, the HUF simulations (kind 20) directly in the HUF folder.
void ptGetHufSimItems(std::vector<ETreeItem*>& items);
// Deletes every text-file node (kind 13) below the node, in tree order.
void ptDeleteTextFileItems(ETreeItem* node);
