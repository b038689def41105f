#pragma once
// Equal-sized records carved from large blocks, for the lists that hold millions of small records
// (TIN and scatter vertices, boreholes and their contacts, mesh nodes and elements).
//
// Reading a large file made one heap call per record and touched every 4 KiB page of them for the
// first time; on a virtual machine each such first touch is dear. The arena hands records out of
// blocks that grow from 64 KiB to 2 MiB; full-size blocks are aligned to 2 MiB and offered to the
// kernel as huge pages, so a million records cost a few dozen page faults instead of tens of
// thousands. Full-size blocks are mapped from the kernel and unmapped with the arena: the heap would
// keep them, and the gaps their alignment leaves, for other allocations. A given-back record goes on a free list and is the next one handed out. When the last
// record comes back the blocks are kept and carved again from the start, so reading the next large
// file touches no new page; they go back to the heap only with the arena.
//
// Each record type has one process-wide arena (arRecordArena), since records move between lists
// (vrMoveVertex, vrAppendVertexList) and so cannot belong to one list's storage; it holds the most
// records the program has had at once. Taking and giving are locked: the UI thread and the
// application thread may both make records.
//
// Under AddressSanitizer the process-wide arenas give every record its own heap block, so the
// sanitizer sees each record's leaks and uses after free as before; an arena made directly (the
// tests) still carves blocks, and poisons the records on its free list.
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

class RecordArena {
 public:
  enum class Storage { CarvedBlocks, HeapPerRecord };

  // Records of recordSize bytes at the alignment (a power of two); at least a pointer each.
  RecordArena(std::size_t recordSize, std::size_t alignment, Storage storage = Storage::CarvedBlocks);
  ~RecordArena();
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;

  // Uninitialised storage for one record. Throws std::bad_alloc when no block can be had.
  void* Take();
  // Storage from this arena's Take back; null is ignored. The caller has destroyed the record.
  void Give(void* record);
  // Records taken and not given back.
  std::size_t LiveCount() const;
  // Bytes of the blocks held now.
  std::size_t BlockBytes() const;

 private:
  struct FreeRecord {
    FreeRecord* next;
  };
  struct Block {
    void* storage;
    std::size_t bytes;
    std::size_t alignment;  // 0: mapped from the kernel
  };

  void* CarveFromNextBlock();
  void StartCarvingAt(std::size_t block);

  mutable std::mutex mutex_;
  const std::size_t recordSize_;
  const std::size_t alignment_;
  const Storage storage_;
  std::vector<Block> blocks_;
  std::size_t carving_ = 0;  // index of the block records are carved from; blocks_.size() before the first
  char* cursor_ = nullptr;   // next never-used record of that block
  char* end_ = nullptr;      // end of that block's whole records
  FreeRecord* free_ = nullptr;
  std::size_t live_ = 0;
};

// The process-wide arena of the record type. It is never destroyed, so lists that static destructors
// free at exit can still give their records back.
template <typename Record>
RecordArena& arRecordArena() {
#if defined(__SANITIZE_ADDRESS__)
  constexpr RecordArena::Storage storage = RecordArena::Storage::HeapPerRecord;
#else
  constexpr RecordArena::Storage storage = RecordArena::Storage::CarvedBlocks;
#endif
  static RecordArena* arena = new RecordArena(sizeof(Record), alignof(Record), storage);
  return *arena;
}

// A record of the given arena (made for the type's size and alignment), built from the arguments.
// Throws std::bad_alloc like new.
template <typename Record, typename... Args>
Record* arNewRecordIn(RecordArena& arena, Args&&... args) {
  void* storage = arena.Take();
  try {
    return new (storage) Record(std::forward<Args>(args)...);
  } catch (...) {
    arena.Give(storage);
    throw;
  }
}

// Destroys a record made by arNewRecordIn from the same arena and gives its storage back; null is
// ignored.
template <typename Record>
void arDeleteRecordIn(RecordArena& arena, Record* record) {
  if (!record) return;
  record->~Record();
  arena.Give(record);
}

// A record of the type's arena, built from the arguments. Throws std::bad_alloc like new.
template <typename Record, typename... Args>
Record* arNewRecord(Args&&... args) {
  return arNewRecordIn<Record>(arRecordArena<Record>(), std::forward<Args>(args)...);
}

// Destroys a record made by arNewRecord and gives its storage back; null is ignored.
template <typename Record>
void arDeleteRecord(Record* record) {
  arDeleteRecordIn(arRecordArena<Record>(), record);
}
