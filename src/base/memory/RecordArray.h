#pragma once
// The records of a grid's nodes or cells themselves, in id order: no pointer and no allocation per
// record (a pointer each cost a 4000^2 grid 128 MB). They are handed out as pointers, as the arrays of
// the other objects hand out theirs; a rebuild and every slice edit or renumbering makes a new array,
// so a record's address holds until the grid's geometry next changes.
#include <cstddef>
#include <iterator>
#include <vector>

#include "base/memory/HugePageAllocator.h"

template <class Record>
class RecordArray {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Record*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Record*;

    iterator() = default;
    explicit iterator(Record* at) : at_(at) {}
    Record* operator*() const { return at_; }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) { return iterator(at_++); }
    friend difference_type operator-(iterator a, iterator b) { return a.at_ - b.at_; }
    friend bool operator==(const iterator& a, const iterator& b) = default;

   private:
    Record* at_ = nullptr;
  };

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // As through a pointer array, a const grid still hands out records that can be changed.
  Record* operator[](std::size_t index) const { return const_cast<Record*>(&records_[index]); }
  Record* front() const { return (*this)[0]; }
  Record* back() const { return (*this)[records_.size() - 1]; }
  iterator begin() const { return iterator(const_cast<Record*>(records_.data())); }
  iterator end() const { return iterator(const_cast<Record*>(records_.data() + records_.size())); }

  // count records as made in place of the old ones. Throws std::bad_alloc and leaves the array as it
  // was when the memory cannot be had.
  void assign(std::size_t count) {
    std::vector<Record, HugePageAllocator<Record>> fresh(count);
    records_.swap(fresh);
  }
  // Frees the records.
  void clear() { std::vector<Record, HugePageAllocator<Record>>().swap(records_); }

 private:
  std::vector<Record, HugePageAllocator<Record>> records_;
};
