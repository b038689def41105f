#pragma once
// Text of a package file gathered in memory and written in large blocks: one fwrite per block in
// place of a stream call per value or line, for the writers of arrays and lists of millions of cells.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "models/modflow/mf2kfiles/RealFields.h"

class mfLineBuffer {
 public:
  explicit mfLineBuffer(std::FILE* file) : file_(file), text_(new char[kBlock + kRoom]), end_(text_.get()) {}
  ~mfLineBuffer() { Flush(); }
  mfLineBuffer(const mfLineBuffer&) = delete;
  mfLineBuffer& operator=(const mfLineBuffer&) = delete;

  void Append(std::string_view text) {
    if (text.size() > kRoom) {
      Flush();
      if (file_) std::fwrite(text.data(), 1, text.size(), file_);
      return;
    }
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
    MakeRoom();
  }
  void Append(char c) {
    *end_++ = c;
    MakeRoom();
  }
  void AppendInt(long long value);
  // mfAppendReal's text.
  void AppendReal(double value);
  // The texts of values[0] to values[count - 1], each followed by the separator.
  void AppendReals(const double* values, std::size_t count, char separator);
  void EndLine() { Append('\n'); }
  // Writes what is held; the caller flushes before it writes to the file any other way.
  void Flush();

 private:
  // Every append leaves room for one more run of numbers or short text, so appends check only
  // afterwards.
  static constexpr std::size_t kRealsAtOnce = 64;
  static constexpr std::size_t kBlock = 1 << 20, kRoom = kRealsAtOnce * kMfRealTextRoom;
  void MakeRoom() {
    if (end_ >= text_.get() + kBlock) Flush();
  }
  std::FILE* file_;
  std::unique_ptr<char[]> text_;
  char* end_;
};
