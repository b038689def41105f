#pragma once
// The steps that vertex strings and node strings share: the open string grows by one entity (the
// segment from its end and the entity's mark drawn in exclusive-or), or loses its end (both drawn
// again, which takes them off).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <vector>

#include "display/SelectionHighlights.h"

template <class Entity>
struct StringMarks {
  std::function<void(const Entity&)> mark;
  std::function<void(const Entity&, const Entity&)> segment;
};

// False, with nothing drawn and the string as it was, when the string cannot grow.
template <class Entity>
bool seiExtendString(std::vector<Entity*>& string, Entity* entity, const StringMarks<Entity>& marks) {
  try {
    if (string.size() == string.capacity()) string.reserve(std::max<std::size_t>(4, 2 * string.capacity()));
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!string.empty()) {
    const Entity* end = string.back();
    dpDrawHighlightOnWindow([&] { marks.segment(*end, *entity); });
  }
  string.push_back(entity);
  dpDrawHighlightOnWindow([&] { marks.mark(*entity); });
  return true;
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
