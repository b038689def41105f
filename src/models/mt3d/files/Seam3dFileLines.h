#pragma once
// What the SEAM3D package files (biodegradation, cometabolism, reductive dechlorination, NAPL
// dissolution) share: a fixed title line before each group and every real on a line of its own in
// 10 columns; their readers skip the titles, take each real from the first token of its line and
// count lines for their messages.
#include <cstdio>
#include <memory>
#include <string>

#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/PackageFileReader.h"

using mtfileptr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file opened in the mode; null after "Error opening file: " and the path.
mtfileptr mtOpenSeam3dFile(const std::string& path, const char* mode);

// One real as a line: 10 columns, automatic digits.
void mtWriteSeam3dValue(std::FILE* file, double value);
void mtWriteSeam3dValues(std::FILE* file, const double* values, int count);
void mtWriteSeam3dTitle(std::FILE* file, const char* title);
// "T"/"F", or " T"/" F" when not the first of its line.
void mtWriteSeam3dFlag(std::FILE* file, bool on, bool first);

class EMtSeam3dLineReader : public EMfiPackageReader {
 public:
  // numberedValues: a line that holds no number is reported at its line, else as the file's end.
  EMtSeam3dLineReader(const std::string& path, std::FILE* file, bool numberedValues);

  // A title line, its text ignored; false after the missing message.
  bool title(const char* missing);
  // One real from its own line; false after the message.
  bool value(double& value, const char* missing);
  bool values(double* values, int count, const char* missing);
  // A 2-character field holding a flag: true when the field holds text, on when it holds a "T".
  bool flag(bool& on);
  // The array input of this file, the package's own unit given.
  mfiarrayinput arrays(int unit);
  int line() const { return line_; }
  std::string& text() { return text_; }

 private:
  bool numberedValues_;
};
