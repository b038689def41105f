#pragma once
// What lives only while a tree file is read: the solution folders that existed when the read began
// and the nodes placed so far (a node is placed once, however often its name recurs).
#include <set>
#include <vector>

class ETreeItem;

struct TreeReadState {
  std::vector<ETreeItem*> solutions;
  std::set<const ETreeItem*> placed;
};

// The state of the read in progress (empty outside a read).
TreeReadState& ptTreeReadState();
