#pragma once
// ioTextReader: a file read line by line into the object's own line, with tokens, numbers and
// fixed column ranges taken off the current line. It knows the file's size and how far reading has
// got (for importers' progress) and whether the file starts with a Unicode byte-order mark.
//
// Tokens follow the rules of the token readers (TokenReader.h) over the reader's own delimiter set;
// numbers convert as "%d", "%f" and "%lf" do in the "C" locale. Without the throw flag every
// failure is a false result; with it, the exceptions of base/io/IoExceptions.h.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "base/io/TokenScan.h"

class ioTextReader {
 public:
  enum ByteOrderMark { NO_MARK = 0, UTF16_MARK = 1, UTF8_MARK = 3 };

  explicit ioTextReader(const std::string& fileName = {});
  ~ioTextReader();
  ioTextReader(const ioTextReader&) = delete;
  ioTextReader& operator=(const ioTextReader&) = delete;

  // Closes what is open and keeps the name; with open set, opens it and returns Open's result.
  bool SetFileName(const std::string& name, bool open);
  // Opens the named file, notes its byte-order mark and its size, and stands at its start. The
  // mark's bytes are not skipped: the first line read begins with them. False for a folder.
  bool Open();
  // Closes what is open, forgets the name and adopts the stream (file size 0).
  void AttachFile(std::FILE* file);
  // Gives up the stream without closing it.
  std::FILE* DetachFile();
  void Close();
  // Back to the start of the file, line number 0.
  void Rewind();
  // A size above 0 replaces the read buffer by an empty one of that size.
  void SetBufferSize(int size);
  // Returns the previous flag.
  bool SetThrow(bool flag);
  // Returns the previous delimiter set (" ,\t\r\n" at construction).
  std::string SetDelimiters(const std::string& delimiters);
  // How far reading has got, from 0 to 1; 0 without a file or a measured size.
  double FractionRead() const;

  // Reads the next line, without its line end and cut at a NUL byte, as the current line; copies
  // it to line when one is given. False at the end of the file.
  bool ReadLine(std::string* line = nullptr);
  // Whether reading stopped on an error rather than at the end of the file.
  bool ReadFailed() const;
  void ClearLine();
  bool NextChar(char& c);
  // Takes the next token from the position. A missing closing quote makes the token the rest of
  // the line (or throws ioNoCloseQuote, the position just after the opening quote).
  bool NextToken(std::string& token);
  // The next token converted; on failure the position is put back.
  bool NextInt(int& value);
  bool NextLong(long& value);
  bool NextBool(bool& value);
  bool NextByte(unsigned char& value);
  bool NextFloat(float& value);
  bool NextDouble(double& value);
  // The characters from the smaller to the larger column (0-based, both included) counted from the
  // position, which does not move; false when a column is not on the line.
  bool Columns(int first, int last, std::string& text);
  bool ColumnsInt(int first, int last, int& value);
  bool ColumnsLong(int first, int last, long& value);
  bool ColumnsBool(int first, int last, bool& value);
  bool ColumnsByte(int first, int last, unsigned char& value);
  bool ColumnsFloat(int first, int last, float& value);
  bool ColumnsDouble(int first, int last, double& value);

  int ByteOrderMarkKind() const { return byteOrderMark_; }
  const std::string& FileName() const { return fileName_; }
  int LineNumber() const { return lineNumber_; }
  double FileSize() const { return fileSize_; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const;
  };
  struct BufferFree {
    void operator()(char* buffer) const;
  };

  template <typename Exception>
  bool fail() const;
  bool takeToken(std::string_view& token);
  template <typename Convert>
  bool nextConverted(Convert convert);
  bool columnRange(int first, int last, std::string_view& text);
  template <typename Convert>
  bool columnsConverted(int first, int last, Convert convert);

  int byteOrderMark_ = NO_MARK;
  bool throw_ = false;
  std::size_t bufferSize_ = 0;
  std::unique_ptr<char, BufferFree> buffer_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  bool hasLine_ = false;
  std::size_t position_ = 0;
  std::string delimiterText_;
  DelimiterSet delimiters_;
  std::string line_;
  std::string fileName_;
  int lineNumber_ = 0;
  double fileSize_ = 0;
};
