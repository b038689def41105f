/*
 * Gives the SEAM3D package files their common line formats, with writers and a line reader that
 * mirror each other. The reader builds on the package reader's current text and line count, so
 * title, value and flag calls must follow the order of the file.
 */
#include "models/mt3d/files/Seam3dFileLines.h"

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/mt3d/arrays/ExternalUnits.h"

namespace {
constexpr int kValueWidth = 10, kFlagWidth = 2;
}

mtfileptr mtOpenSeam3dFile(const std::string& path, const char* mode) {
  mtfileptr file(std::fopen(path.c_str(), mode), std::fclose);
  if (!file) utMessage(MSG_ERROR, "Error opening file: " + path);
  return file;
}

void mtWriteSeam3dValue(std::FILE* file, double value) {
  std::fprintf(file, "%s\n", mfFormatReal(value, kValueWidth, -1).c_str());
}

void mtWriteSeam3dValues(std::FILE* file, const double* values, int count) {
  for (int n = 0; n < count; ++n) mtWriteSeam3dValue(file, values[n]);
}

void mtWriteSeam3dTitle(std::FILE* file, const char* title) { std::fprintf(file, "%s\n", title); }

void mtWriteSeam3dFlag(std::FILE* file, bool on, bool first) {
  std::fputs(first ? (on ? "T" : "F") : (on ? " T" : " F"), file);
}

void mtWriteSeam3dDeathRate(std::FILE* file, int option, double rate) {
  if (option == 2)
    mtWriteSeam3dValue(file, rate);
  else
    std::fputs(option == 0 ? " -1.0\n" : " 0.0\n", file);
}

// The inverse of the writer above: -1.0 gives 0, 0.0 gives 1 and 0.3 gives 2.
int mtSeam3dDeathRateOption(double read) { return read < 0.0 ? 0 : read == 0.0 ? 1 : 2; }

EMtSeam3dLineReader::EMtSeam3dLineReader(const std::string& path, std::FILE* file, bool numberedValues)
    : EMfiPackageReader(path, file, false), numberedValues_(numberedValues) {}

bool EMtSeam3dLineReader::title(const char* missing) { return next() || fail(-1, missing); }

bool EMtSeam3dLineReader::value(double& value, const char* missing) {
  if (!next()) return fail(-1, missing);
  // A missing line has no number to report, but an unreadable one does when numberedValues_ is
  // set.
  return ioReadDouble(text_, value) || fail(numberedValues_ ? line_ : -1, missing);
}

bool EMtSeam3dLineReader::values(double* values, int count, const char* missing) {
  for (int n = 0; n < count; ++n)
    if (!value(values[n], missing)) return false;
  return true;
}

bool EMtSeam3dLineReader::flag(bool& on) {
  std::string token;
  // Flags written as "T T F" fall into the fields "T ", "T " and "F", so the T may stand in either
  // column.
  if (!ioReadFixedToken(text_, kFlagWidth, token)) return false;
  on = token.find('T') != std::string::npos;
  return true;
}

mfiarrayinput EMtSeam3dLineReader::arrays(int unit) {
  // Passing the address of line_ lets the array reader advance the same count, which keeps later
  // messages on the right line.
  return {path_, file_, &line_, unit, mtiResolveExternalUnit, &mtExternalUnits()};
}
