/*
 * Hands out manifold records from shared blocks and takes them back on one free list per kind. All
 * state sits in one pool object: a request first pops its kind's free list and carves a record
 * from the last block when that list is empty. Freed records do not go back to the blocks, so a
 * record stays with the kind it was carved for until the pool is reset.
 */
#include "base/geom/ManifoldPool.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/ManifoldPointTable.h"

namespace {

constexpr std::size_t kRecordsPerBlock = 1024;

struct Pool {
  // The vector may move its pointers as it grows, but the record arrays stay put, so addresses
  // already handed out remain valid.
  std::vector<std::unique_ptr<mnRecord[]>> blocks;
  // Starting at full makes the first request allocate a block.
  std::size_t usedInLastBlock = kRecordsPerBlock;
  mnRecord* freePlanes = nullptr;
  mnRecord* freeLines = nullptr;
  mnRecord* freePoints = nullptr;
  int nextPlaneId = 0;
  int nextPointId = 0;
};

Pool gPool;

// A cleared record from the free list, else from the blocks; null after an out-of-memory report.
mnRecord* takeRecord(mnRecord*& freeList, const char* routine, int kind) {
  mnRecord* record = freeList;
  if (record) {
    freeList = record->next;
  } else {
    try {
      if (gPool.usedInLastBlock == kRecordsPerBlock) {
        gPool.blocks.push_back(std::make_unique<mnRecord[]>(kRecordsPerBlock));
        // Reset after the push, so that a failed allocation leaves the count at full and the next
        // request tries again.
        gPool.usedInLastBlock = 0;
      }
      record = &gPool.blocks.back()[gPool.usedInLastBlock++];
    } catch (const std::bad_alloc&) {
      utOutOfMemory(routine);
      return nullptr;
    }
  }
  *record = mnRecord{};
  record->value.kind = kind;
  return record;
}

// The record must be off every other chain, as its next link is overwritten.
void pushFree(mnRecord*& freeList, mnRecord*& record) {
  if (!record) return;
  record->next = freeList;
  freeList = record;
  record = nullptr;
}

void pushFreeChain(mnRecord*& freeList, mnRecord* first) {
  if (!first) return;
  mnRecord* last = first;
  while (last->next) last = last->next;
  last->next = freeList;
  freeList = first;
}

}  // namespace

mnRecord* mnNewPlane() {
  mnRecord* plane = takeRecord(gPool.freePlanes, "mnNewPlane", MN_PLANE);
  // A reused record gets a fresh id too; a failed request uses none up.
  if (plane) plane->id = gPool.nextPlaneId++;
  return plane;
}

mnRecord* mnNewLine() { return takeRecord(gPool.freeLines, "mnNewLine", MN_LINE); }

mnRecord* mnNewPoint() {
  mnRecord* point = takeRecord(gPool.freePoints, "mnNewPoint", MN_POINT);
  if (!point) return nullptr;
  point->id = gPool.nextPointId++;
  point->active = true;
  return point;
}

void mnFreePlane(mnRecord*& plane) { pushFree(gPool.freePlanes, plane); }
void mnFreeLine(mnRecord*& line) { pushFree(gPool.freeLines, line); }
void mnFreePoint(mnRecord*& point) { pushFree(gPool.freePoints, point); }
void mnFreePlaneList(mnRecord* first) { pushFreeChain(gPool.freePlanes, first); }
void mnFreeLineList(mnRecord* first) { pushFreeChain(gPool.freeLines, first); }

int mnFreePoints(mnRecord** points, int count) {
  int freed = 0;
  for (int i = 0; i < count; ++i) {
    if (!points[i]) continue;
    mnFreePoint(points[i]);
    ++freed;
  }
  return freed;
}

Manifold mnLineThroughPoints(const mnRecord& p1, const mnRecord& p2) {
  return mnMakeLine(mnPointLocation(p1.value), mnPointLocation(p2.value));
}

void mnResetManifolds() {
  mnClearPointTable();
  gPool = Pool{};
}
