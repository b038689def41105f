/*
 * Keeps the display lists in a vector whose order is the drawing order. Recording moves or appends
 * an entry to the end, and replayOrder filters the vector into what a repaint calls. The pointers
 * and references handed out point into the vector, so an append, remove or move can leave them
 * stale.
 */
#include "wingui/draw/DisplayListChain.h"

#include <algorithm>

drDisplayList* drDisplayListChain::find(const std::string& name) {
  auto it = std::find_if(lists_.begin(), lists_.end(), [&](const drDisplayList& l) { return l.name == name; });
  return it == lists_.end() ? nullptr : &*it;
}

drDisplayList* drDisplayListChain::moveToEnd(const std::string& name) {
  auto it = std::find_if(lists_.begin(), lists_.end(), [&](const drDisplayList& l) { return l.name == name; });
  if (it == lists_.end()) return nullptr;
  // Rotating by one place keeps the other lists in their relative order: moving b in a b c d gives
  // a c d b.
  std::rotate(it, it + 1, lists_.end());
  return &lists_.back();
}

drDisplayList& drDisplayListChain::append(drDisplayList list) {
  lists_.push_back(std::move(list));
  return lists_.back();
}

unsigned drDisplayListChain::remove(const std::string& name) {
  auto it = std::find_if(lists_.begin(), lists_.end(), [&](const drDisplayList& l) { return l.name == name; });
  if (it == lists_.end()) return 0;
  const unsigned number = it->number;
  lists_.erase(it);
  return number;
}

std::vector<const drDisplayList*> drDisplayListChain::replayOrder() const {
  std::vector<const drDisplayList*> order;
  const drDisplayList* selections = nullptr;
  for (const drDisplayList& list : lists_) {
    // Hidden lists drop out before the name test, so a hidden "selections" cannot displace a shown
    // one.
    if (!list.shown) continue;
    if (list.name == kSelectionsListName)
      selections = &list;
    else
      order.push_back(&list);
  }
  if (selections) order.push_back(selections);
  return order;
}
