#pragma once
// A free list of zero-filled records shared by both threads. Records are recycled rather than
// returned to the heap, so steady event and window traffic allocates nothing; the storage is
// released only by clear(), at the layer's shutdown.
#include <memory>
#include <mutex>
#include <vector>

template <typename Record>
class RecordPool {
 public:
  // A zero-filled record, from the free list when it holds one.
  Record* take() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) {
      storage_.push_back(std::make_unique<Record>());
      return storage_.back().get();
    }
    Record* record = free_.back();
    free_.pop_back();
    *record = Record{};
    return record;
  }

  // Puts a record taken from this pool back; null is ignored.
  void give(Record* record) {
    if (!record) return;
    std::lock_guard lock(mutex_);
    free_.push_back(record);
  }

  // Frees every record, taken or not; the caller guarantees none is in use.
  void clear() {
    std::lock_guard lock(mutex_);
    free_.clear();
    storage_.clear();
  }

  std::size_t freeCount() const {
    std::lock_guard lock(mutex_);
    return free_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Record>> storage_;
  std::vector<Record*> free_;
};
