/*
 * Keeps chains of zones, where a unique_ptr head owns the first zone, next owns the rest, and the
 * caller passes the count beside the head. Adding looks the id up first, so an id occurs once in a
 * chain built here, and copying goes through the same add.
 */
#include "data/materials/MaterialZones.h"

#include "core/geometry/TriList.h"

materialzone::~materialzone() {
  soFreeTriList(trilist);
  // Unlink iteratively: a long chain freed by recursion could exhaust the stack.
  std::unique_ptr<materialzone> rest = std::move(next);
  while (rest) rest = std::move(rest->next);
}

materialzone* mlFindMaterialzone(const std::unique_ptr<materialzone>& head, int id) {
  for (materialzone* zone = head.get(); zone; zone = zone->next.get())
    if (zone->id == id) return zone;
  return nullptr;
}

materialzone* mlNewMaterialzone(std::unique_ptr<materialzone>& head, int& count, int id, bool* added) {
  if (materialzone* zone = mlFindMaterialzone(head, id)) {
    if (added) *added = false;
    return zone;
  }
  auto zone = std::make_unique<materialzone>();
  zone->id = id;
  // The old chain must move under the new zone before head takes it; the other way round would
  // free the chain.
  zone->next = std::move(head);
  head = std::move(zone);
  ++count;
  if (added) *added = true;
  return head.get();
}

void mlRemoveMaterialzone(std::unique_ptr<materialzone>& head, int& count, int id) {
  // link is the owning pointer itself, either head or some zone's next, so the first zone needs no
  // case of its own.
  for (std::unique_ptr<materialzone>* link = &head; *link; link = &(*link)->next)
    if ((*link)->id == id) {
      *link = std::move((*link)->next);
      --count;
      return;
    }
}

void mlFreeMaterialzoneList(std::unique_ptr<materialzone>& head, int& count) {
  head.reset();
  count = 0;
}

std::unique_ptr<materialzone> mlCopyMaterialzoneList(const materialzone* source, int& count) {
  std::unique_ptr<materialzone> copy;
  count = 0;
  for (const materialzone* zone = source; zone; zone = zone->next.get()) {
    // Adding at the head turns a source of 3, 2, 1 into 1, 2, 3.
    materialzone* made = mlNewMaterialzone(copy, count, zone->id);
    if (zone->trilist) made->trilist = soCopyMtriList(zone->trilist);
  }
  return copy;
}

int mlSelectedZonesMaterial(const materialzone* head) {
  int shared = -1;
  // A separate flag, because -1 is also a real zone id and cannot mark that nothing was seen yet.
  bool first = true;
  for (const materialzone* zone = head; zone; zone = zone->next.get()) {
    if (!zone->selected) continue;
    if (first)
      shared = zone->id;
    else if (zone->id != shared)
      return -1;
    first = false;
  }
  return shared;
}
