#pragma once
// The chain of named display lists of one window, in drawing order. Names compare as exact,
// case-sensitive strings. The chain knows nothing of OpenGL: the list numbers it holds are
// obtained and freed by the display-list routines of the layer.
#include <string>
#include <vector>

struct drDisplayList {
  std::string name;
  unsigned number = 0;   // the OpenGL list, never 0
  bool shown = false;
  bool noDepthWrite = false;  // replayed with depth-buffer writes off
};

class drDisplayListChain {
 public:
  // The first list of that name, or nullptr.
  drDisplayList* find(const std::string& name);
  // Moves the first list of that name to the end and returns it; nullptr when there is none.
  drDisplayList* moveToEnd(const std::string& name);
  drDisplayList& append(drDisplayList list);
  // Removes the first list of that name and hands back its number; 0 when there was none.
  unsigned remove(const std::string& name);
  // Shown lists in replay order: every shown list in chain order, except that the last shown
  // list named "selections" comes last and other lists of that name are not replayed.
  std::vector<const drDisplayList*> replayOrder() const;
  const std::vector<drDisplayList>& lists() const { return lists_; }
  void clear() { lists_.clear(); }

 private:
  std::vector<drDisplayList> lists_;
};

// The list that is always drawn last, over everything else.
inline constexpr const char* kSelectionsListName = "selections";
