#pragma once
// Text of a package file gathered in memory and written in large blocks: one fwrite per block in
// place of a stream call per value or line, for the writers of arrays and lists of millions of cells.
#include <cstdio>
#include <string>
#include <string_view>

class mfLineBuffer {
 public:
  explicit mfLineBuffer(std::FILE* file) : file_(file) {}
  ~mfLineBuffer() { Flush(); }
  mfLineBuffer(const mfLineBuffer&) = delete;
  mfLineBuffer& operator=(const mfLineBuffer&) = delete;

  void Append(std::string_view text) { text_ += text; }
  void Append(char c) { text_ += c; }
  void AppendInt(long long value);
  // mfAppendReal's text.
  void AppendReal(double value);
  // Ends the line; the block goes to the file once it is large.
  void EndLine() {
    text_ += '\n';
    if (text_.size() >= kBlock) Flush();
  }
  // Writes what is held; the caller flushes before it writes to the file any other way.
  void Flush();

 private:
  static constexpr std::size_t kBlock = 1 << 20;
  std::FILE* file_;
  std::string text_;
};
