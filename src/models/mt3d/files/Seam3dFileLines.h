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
// A population's death rate by its option: " -1.0" (0, the model computes it), " 0.0" (1, none) or
// the rate as a value (2); read back, the option follows the sign of the value.
void mtWriteSeam3dDeathRate(std::FILE* file, int option, double rate);
int mtSeam3dDeathRateOption(double read);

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

// The items every SEAM3D file's sections share, as the writer puts them and the reader takes them;
// Sections declares title and value and walks the file with them.
template <class Sections>
class EMtSeam3dWriter : public Sections {
 public:
  explicit EMtSeam3dWriter(std::FILE* file) : file_(file) {}
  bool title(const std::string& text) override {
    mtWriteSeam3dTitle(file_, text.c_str());
    return true;
  }
  bool value(double& value, const char*) override {
    mtWriteSeam3dValue(file_, value);
    return true;
  }

 protected:
  std::FILE* file_;
};

template <class Sections>
class EMtSeam3dReader : public Sections {
 public:
  EMtSeam3dReader(const std::string& path, std::FILE* file, bool numberedValues, const char* missingTitle)
      : lines_(path, file, numberedValues), missingTitle_(missingTitle) {}
  bool title(const std::string&) override { return lines_.title(missingTitle_); }
  bool value(double& value, const char* missing) override { return lines_.value(value, missing); }

 protected:
  EMtSeam3dLineReader lines_;
  const char* missingTitle_;
};
