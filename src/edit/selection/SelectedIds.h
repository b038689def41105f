#pragma once
// The selection of a kind whose objects the selection knows only by id (map feature objects, drawing
// objects, wells): the ids in the order selected, with a set beside them so that a mark is answered
// at once. The owning module draws and reads its objects by these ids.
#include <functional>
#include <unordered_set>
#include <vector>

class seSelectedIds {
 public:
  bool Contains(int id) const;
  // Selects an unselected id, or unselects a selected one when mayUnselect; true when it changed.
  bool Toggle(int id, bool mayUnselect);
  // Toggle of every id of the list, each given once, in one pass however many are unselected; true
  // when any changed.
  bool ToggleAll(const std::vector<int>& ids, bool mayUnselect);
  // Selects the id when it is not yet selected; true when it changed.
  bool Add(int id) { return Toggle(id, false); }
  // Unselects every id; true when any was selected.
  bool Clear();
  int Count() const { return static_cast<int>(order_.size()); }
  const std::vector<int>& Ids() const { return order_; }

 private:
  void Mark(int id, bool on);

  std::vector<int> order_;
  // Ids are mostly small and dense: their marks are bytes indexed by id; others go to the set.
  std::vector<unsigned char> dense_;
  std::unordered_set<int> sparse_;
};

// The id's highlight, drawn in exclusive-or: a second drawing takes it off.
using seIdHighlight = std::function<void(int id)>;
// Toggle that draws the highlight on the window and sets the selection-changed flag when it changed.
bool seToggleSelectedId(seSelectedIds& selection, int id, bool mayUnselect, const seIdHighlight& highlight);
// Clear that draws each highlight off unless noDraw and sets the changed flag when any was selected.
void seClearSelectedIds(seSelectedIds& selection, bool noDraw, const seIdHighlight& highlight);
