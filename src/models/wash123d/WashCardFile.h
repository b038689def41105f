#pragma once
// The frame every WASH123D card file shares: its header line, the title cards "T1", "T2" and "T3",
// the cards and "END" last. A file that does not open is reported with the open error; one the disk
// refuses is judged failed when it is closed.
#include <cstdio>
#include <string>

class EWsCardFile {
 public:
  EWsCardFile() = default;
  ~EWsCardFile();
  EWsCardFile(const EWsCardFile&) = delete;
  EWsCardFile& operator=(const EWsCardFile&) = delete;

  // Opens the file for writing and writes the header and the title cards; false (and the open error
  // shown) when it does not open.
  bool Open(const std::string& path, const char* header);
  std::FILE* get() const { return file_; }
  const std::string& Path() const { return path_; }
  // Writes "END" with its line break (a reader may drop a last line without one) and closes; false
  // when a write or the close failed, with errno telling why.
  bool Finish();

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

// "T1", "T2", "T3", each on a line of its own; false for no file.
bool wsiWriteTitleCards(std::FILE* file);
