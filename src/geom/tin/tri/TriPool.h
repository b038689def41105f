#pragma once
// Fixed-size item pools of the triangulator.
//
// A pool is a chain of large blocks cut into items of one size. Items are handed out from a stack of freed
// items first (last in, first out), then cut in slot order from the current block; blocks are only
// returned when the whole pool is freed at the end of a run, so a run makes no heap call per item.
// A traversal visits every item ever cut, freed ones included, block by block and slot by slot.
//
// Block layout: one pointer to the next block of the chain, then the items, the first one at the next
// multiple of the alignment past that pointer (a full alignment further when already aligned).
#include <cstddef>
#include <cstring>

// Items per block: 4092 rather than 4096, so that a block with its header stays below a power of two.
constexpr int triItemsPerBlock = 4092;

enum TriWordType {
  TRI_POINTER_WORDS = 0,  // words of the size of a pointer
  TRI_FLOAT_WORDS = 1,    // 8-byte words
};

struct tripoolrec {
  void* firstBlock = nullptr;      // head of the block chain
  void* currentBlock = nullptr;    // the block new items are cut from
  char* nextItem = nullptr;        // first never-used item of the current block
  void* freeStack = nullptr;       // top of the stack of freed items; each holds the next in its first word
  void* traversalBlock = nullptr;  // block of the traversal cursor
  char* traversalItem = nullptr;   // item the traversal returns next
  int wordType = TRI_POINTER_WORDS;
  int alignment = 0;               // bytes
  int itemSize = 0;                // bytes
  int itemWords = 0;               // in words of the word type
  int itemsPerBlock = 0;
  int liveItems = 0;               // handed out and not freed
  int highWaterItems = 0;          // ever cut from blocks
  int uncutItems = 0;              // not yet cut from the current block
  int traversalItemsLeft = 0;      // items of the traversal block the cursor has not passed
};

// Sets the item geometry (alignment at least the word size and a pointer's size; the size rounded up to
// whole alignments) and allocates the first block. False, after an out-of-memory report "triPoolInit",
// when the block cannot be had; the pool then has no first block.
bool triPoolInit(tripoolrec* pool, int wordType, int alignment, int requestedSize, int itemsPerBlock);
// Moves to the next block, allocating it when the chain ends there, and cuts its first item; null after an
// out-of-memory report "triPoolAlloc". For triPoolAlloc only.
void* triPoolAllocInNextBlock(tripoolrec* pool);

// An item of the pool, or null after an out-of-memory report "triPoolAlloc". Its contents are undefined.
// Inline: it runs once per triangle of the merge.
inline void* triPoolAlloc(tripoolrec* pool) {
  if (pool->freeStack) {
    void* item = pool->freeStack;
    std::memcpy(&pool->freeStack, item, sizeof(void*));
    ++pool->liveItems;
    return item;
  }
  if (pool->uncutItems == 0) return triPoolAllocInNextBlock(pool);
  void* item = pool->nextItem;
  pool->nextItem += pool->itemSize;
  --pool->uncutItems;
  ++pool->highWaterItems;
  ++pool->liveItems;
  return item;
}
// Pushes the item on the free stack; it is the next one handed out.
void triPoolDealloc(tripoolrec* pool, void* item);
// Starts a traversal over all items cut so far, in slot order.
void triPoolRewind(tripoolrec* pool);
// The next item of the traversal, or null once the never-used part of the pool is reached.
void* triPoolNext(tripoolrec* pool);
// Frees every block of the chain; the pool must be initialised again before use.
void triPoolFreeBlocks(tripoolrec* pool);
