/*
 * Chains heap blocks and cuts equal-sized items from them, reusing freed items through links
 * stored in the items themselves. triPoolInit comes first; triPoolAlloc turns to
 * triPoolAllocInNextBlock once the current block is used up. A traversal starts with triPoolRewind
 * and runs up to nextItem.
 */
#include "geom/tin/tri/TriPool.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/Messages.h"

namespace {

int wordSize(int wordType) { return wordType == TRI_FLOAT_WORDS ? 8 : static_cast<int>(sizeof(void*)); }

char* firstItemOf(const tripoolrec* pool, void* block) {
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(block) + sizeof(void*);
  const std::uintptr_t alignment = static_cast<std::uintptr_t>(pool->alignment);
  // The padding runs from 1 byte to a full alignment, which allocateBlock reserves: with alignment
  // 8 and a block at 4096, 4104 % 8 is 0, so the first item starts at 4112.
  return static_cast<char*>(block) + sizeof(void*) + (alignment - address % alignment);
}

void* allocateBlock(const tripoolrec* pool) {
  const std::size_t bytes = static_cast<std::size_t>(pool->itemsPerBlock) * static_cast<std::size_t>(pool->itemSize) +
                            static_cast<std::size_t>(pool->alignment) + sizeof(void*);
  void* block = std::malloc(bytes);
  // The null link ends the chain for triPoolAllocInNextBlock and triPoolFreeBlocks.
  if (block) *static_cast<void**>(block) = nullptr;
  return block;
}

void* nextBlockOf(void* block) { return *static_cast<void**>(block); }

}  // namespace

bool triPoolInit(tripoolrec* pool, int wordType, int alignment, int requestedSize, int itemsPerBlock) {
  const int word = wordSize(wordType);
  int align = alignment > word ? alignment : word;
  if (align < static_cast<int>(sizeof(void*))) align = static_cast<int>(sizeof(void*));
  pool->wordType = wordType;
  pool->alignment = align;
  // For example, 20 bytes at alignment 16 with 8-byte words give 35 / 16 = 2 alignments of 2
  // words, so 4 words or 32 bytes.
  pool->itemWords = ((align + requestedSize - 1) / align) * (align / word);
  pool->itemSize = pool->itemWords * word;
  pool->itemsPerBlock = itemsPerBlock;

  pool->firstBlock = allocateBlock(pool);
  if (!pool->firstBlock) {
    utOutOfMemory("triPoolInit");
    return false;
  }
  pool->currentBlock = pool->firstBlock;
  pool->liveItems = 0;
  pool->highWaterItems = 0;
  pool->freeStack = nullptr;
  pool->nextItem = firstItemOf(pool, pool->firstBlock);
  pool->uncutItems = itemsPerBlock;
  return true;
}

void* triPoolAllocInNextBlock(tripoolrec* pool) {
  void* successor = nextBlockOf(pool->currentBlock);
  if (!successor) {
    successor = allocateBlock(pool);
    if (!successor) {
      utOutOfMemory("triPoolAlloc");
      return nullptr;
    }
    *static_cast<void**>(pool->currentBlock) = successor;
  }
  pool->currentBlock = successor;
  pool->nextItem = firstItemOf(pool, successor);
  pool->uncutItems = pool->itemsPerBlock;
  return triPoolAlloc(pool);
}

void triPoolDealloc(tripoolrec* pool, void* item) {
  std::memcpy(item, &pool->freeStack, sizeof(void*));
  pool->freeStack = item;
  --pool->liveItems;
}

void triPoolRewind(tripoolrec* pool) {
  pool->traversalBlock = pool->firstBlock;
  pool->traversalItem = firstItemOf(pool, pool->firstBlock);
  pool->traversalItemsLeft = pool->itemsPerBlock;
}

void* triPoolNext(tripoolrec* pool) {
  // This test precedes the block step: when the last block is fully cut, the cursor meets nextItem
  // just past its last slot, and no null link is followed.
  if (pool->traversalItem == pool->nextItem) return nullptr;
  if (pool->traversalItemsLeft == 0) {
    pool->traversalBlock = nextBlockOf(pool->traversalBlock);
    pool->traversalItem = firstItemOf(pool, pool->traversalBlock);
    pool->traversalItemsLeft = pool->itemsPerBlock;
  }
  void* item = pool->traversalItem;
  pool->traversalItem += pool->itemSize;
  --pool->traversalItemsLeft;
  return item;
}

void triPoolFreeBlocks(tripoolrec* pool) {
  void* block = pool->firstBlock;
  while (block) {
    // The link lives inside the block, so it is read before the block is freed.
    void* next = nextBlockOf(block);
    std::free(block);
    block = next;
  }
  pool->firstBlock = nullptr;
}
