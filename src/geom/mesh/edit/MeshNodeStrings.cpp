/*
 * Each list is a single function-local static, built on first use and shared by all callers.
 * Creating and deleting a string keep the nodes' string counts in step with the lists.
 */
#include "geom/mesh/edit/MeshNodeStrings.h"

#include <new>

#include "base/Messages.h"
#include "data/NodeList.h"

std::vector<MeshNodeString>& meGet2DNodeStrings() {
  static std::vector<MeshNodeString> strings;
  return strings;
}

const MeshNodeString* meNewest2DNodeString() {
  const std::vector<MeshNodeString>& strings = meGet2DNodeStrings();
  // The pointer refers into the vector, so inserting or erasing a string invalidates it.
  return strings.empty() ? nullptr : &strings.front();
}

void meClear2DNodeStrings() { meGet2DNodeStrings().clear(); }

std::vector<MeshNodeString>& meGet3DNodeStrings() {
  static std::vector<MeshNodeString> strings;
  return strings;
}

MeshNodeString nsNewNodeString() { return {}; }

MeshNodeString* nsCreateNodeString(std::vector<MeshNodeString>& list, MeshNodeString nodes) {
  try {
    MeshNodeString& string = *list.insert(list.begin(), nsNewNodeString());
    string.swap(nodes);
    // Counts rise only after the insertion succeeded, so running out of memory there leaves them
    // untouched.
    for (noderec* node : string) ++node->nodeStringCount;
    return &string;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("nsCreateNodeString");
    return nullptr;
  }
}

void nsDeleteNodeString(std::vector<MeshNodeString>& list, const MeshNodeString* string) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    // Strings are matched by address, so another string with equal nodes stays.
    if (&*it != string) continue;
    for (noderec* node : *it) --node->nodeStringCount;
    list.erase(it);
    return;
  }
}
