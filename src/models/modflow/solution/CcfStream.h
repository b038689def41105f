#pragma once
// The words of a MODFLOW budget file: 4-byte integers and reals in the file's byte order, and the
// Fortran record markers around each record when the file has them. A short read throws CcfReadError.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

struct CcfReadError : std::runtime_error {
  explicit CcfReadError(bool atEnd, bool count = false)
      : std::runtime_error("budget file read"), endOfFile(atEnd), badCount(count) {}
  bool endOfFile;  // the file ended; otherwise the read failed
  bool badCount;   // a count read from the file does not fit in what is left of it
};

class CcfStream {
 public:
  CcfStream(std::FILE* file, bool markers, bool swap);

  std::int32_t Int();
  float Real();
  std::string Text16();
  // The leading marker of a record (its length), or -1 without markers.
  std::int64_t Begin();
  // The trailing marker must equal the leading one.
  void End(std::int64_t length);
  // Reads count reals of one record whose leading marker was length, crossing continuation
  // sub-records (the next length is that marker with its continuation bit cleared). Answers the
  // length of the last sub-record, which its trailing marker repeats.
  std::int64_t Reals(float* values, std::int64_t count, std::int64_t length);
  // As Reals, without keeping the values.
  std::int64_t SkipReals(std::int64_t count, std::int64_t length);
  void Seek(std::int64_t position);
  std::int64_t Position() const;
  std::int64_t BytesLeft() const;
  // Fails as a premature end when count items of itemBytes each (plus markers) cannot fit in the
  // bytes left: counts read from the file are checked before anything is read or allocated by them.
  void CheckFits(std::int64_t count, std::int64_t itemBytes, bool markedItems) const;
  bool Markers() const { return markers_; }

 private:
  std::uint32_t word();
  void raw(void* data, std::size_t bytes);

  std::FILE* file_;
  bool markers_, swap_;
  std::int64_t size_;
};

// The entries of a compact list record, each handed on as its cell id and first value: a plain list
// (COMPACT type 2) is a count and the pairs; an auxiliary one (type 5) first gives the values per entry
// and the names of the auxiliary values, which are passed over like the extra values of each entry.
template <typename Entry>
void mfForEachCCFListEntry(CcfStream& in, bool auxiliary, Entry&& entry) {
  std::int64_t length = 0;
  int values = 1;
  if (auxiliary) {
    length = in.Begin();
    values = in.Int();
    in.End(length);
    in.CheckFits(values - 1, 16, false);
    if (values > 1) {
      length = in.Begin();
      in.Seek(in.Position() + 16LL * (values - 1));
      in.End(length);
    }
  }
  length = in.Begin();
  const int count = in.Int();
  in.End(length);
  in.CheckFits(count, 4 + 4LL * values, true);
  for (int n = 0; n < count; ++n) {
    length = in.Begin();
    const int id = in.Int();
    const float value = in.Real();
    if (values > 1) in.Seek(in.Position() + 4LL * (values - 1));
    in.End(length);
    entry(id, value);
  }
}

// The byte order and markers of a budget file from its first four bytes: swapped when the value is
// 65536 or more, markers when the (swapped) value is 36, the length of a budget header.
void ccfDecideLayout(std::uint32_t first, bool& swap, bool& markers);
