#pragma once
// The steps that vertex strings and node strings share: the open string grows by one entity (the
// segment from its end and the entity's mark drawn in exclusive-or), or loses its end (both drawn
// again, which takes them off).
#include <functional>
#include <vector>

#include "display/SelectionHighlights.h"

template <class Entity>
struct StringMarks {
  std::function<void(const Entity&)> mark;
  std::function<void(const Entity&, const Entity&)> segment;
};

template <class Entity>
void seiExtendString(std::vector<Entity*>& string, Entity* entity, const StringMarks<Entity>& marks) {
  if (!string.empty()) {
    const Entity* end = string.back();
    dpDrawHighlightOnWindow([&] { marks.segment(*end, *entity); });
  }
  string.push_back(entity);
  dpDrawHighlightOnWindow([&] { marks.mark(*entity); });
}

// Takes the end off a string that is not empty; true when nothing is left of it.
template <class Entity>
bool seiShortenString(std::vector<Entity*>& string, const StringMarks<Entity>& marks) {
  const Entity* end = string.back();
  if (string.size() > 1) {
    const Entity* before = string[string.size() - 2];
    dpDrawHighlightOnWindow([&] { marks.segment(*before, *end); });
  }
  dpDrawHighlightOnWindow([&] { marks.mark(*end); });
  string.pop_back();
  return string.empty();
}
