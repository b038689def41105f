/*
 * Writes the GMG and LMG settings as free-format lines and reads such lines back into the same
 * settings. Both readers take their values through a SolverLines, which holds the current line, so
 * next must succeed before a value is taken. Each || chain stops at the first failure, which has
 * then been reported once. Whether a last line is read depends on an earlier value: the coarsening
 * for GMG, the damping for LMG.
 */
#include "models/modflow/mf2kfiles/SolverFiles.h"

#include <climits>
#include <memory>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/RewrittenFile.h"
#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/RealFields.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The pointer refers to a temporary string that lives until the end of the full expression, so use
// it only inside the same fprintf call and do not store it.
const char* real(const std::string& text) { return text.c_str(); }

// Reads the data lines of one solver file, reporting the first failure once.
class SolverLines {
 public:
  SolverLines(std::FILE* file, const std::string& path) : file_(file), path_(path) {}

  bool next(bool first) {
    if (mf2kReadDataLine(line_, file_)) return true;
    if (first)
      utMessage(MSG_WARNING, "Error reading 1st line of file. Aborting.");
    else
      failed();
    return false;
  }
  // failed returns false, so the || both reports a bad token and passes the failure on.
  bool real(double& value) { return ioReadDouble(line_, value) || failed(); }
  bool integer(int& value) { return ioReadInt(line_, value) || failed(); }
  // An integer the file may write as a real; one outside int's range (or not a number) fails.
  bool realAsInteger(int& value) {
    double read = 0.0;
    if (!real(read)) return false;
    // The negated range test also catches NaN, for which both comparisons are false. It must come
    // before the cast, which is undefined outside int's range and drops the fraction: 2.9 becomes
    // 2.
    if (!(read >= INT_MIN && read <= INT_MAX)) return failed();
    value = static_cast<int>(read);
    return true;
  }

 private:
  bool failed() {
    utMessage(MSG_WARNING, "Failed reading " + path_ + " at line " + std::to_string(ioGetLineNumber(file_)) + ".");
    return false;
  }
  std::FILE* file_;
  std::string path_;
  std::string line_;
};

}  // namespace

bool WriteGMGFile(const mfgmgsettings& gmg, const std::string& path) {
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) {
    utMessage(MSG_WARNING, "Error opening GMG file. Aborting.");
    return false;
  }
  std::fprintf(out.get(), "%s %d %s %d\n", real(mfFormatReal(gmg.innerResidual)), gmg.maxInnerIterations,
               real(mfFormatReal(gmg.outerResidual)), gmg.maxOuterIterations);
  std::fprintf(out.get(), "%s %d %d\n", real(mfFormatReal(gmg.damping)), gmg.dampingKind, gmg.further);
  std::fprintf(out.get(), "%d %d\n", gmg.smoothing, gmg.coarsening);
  std::fprintf(out.get(), "%s\n", real(mfFormatReal(gmg.relaxation)));
  return ioCloseWrittenFile(out.release());
}

bool WriteLMGFile(const mflmgsettings& lmg, const std::string& path) {
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) {
    utMessage(MSG_WARNING, "Error opening LMG file. Aborting.");
    return false;
  }
  std::fprintf(out.get(), "%s  %s  %s  %d\n", real(mfFormatReal(lmg.values[0])), real(mfFormatReal(lmg.values[1])),
               real(mfFormatReal(lmg.values[2])), lmg.switchValue);
  // The damping field doubles as a code: -1 for type 1, -2 for type 2, otherwise the acceleration
  // itself. ReadLMGFile decodes it, and -2 makes it expect the extra line with the two limits.
  const double damp = lmg.accelerationType == 1 ? -1.0 : lmg.accelerationType == 2 ? -2.0 : lmg.acceleration;
  std::fprintf(out.get(), "%d  %d  %s  %s  %d", lmg.maxOuterIterations, lmg.maxInnerIterations,
               real(mfFormatReal(lmg.budgetClosure)), real(mfFormatReal(damp)), lmg.printing);
  if (lmg.accelerationType == 2)
    std::fprintf(out.get(), "\n%s  %s", real(mfFormatReal(lmg.maxAcceleration)),
                 real(mfFormatReal(lmg.minAcceleration)));
  return ioCloseWrittenFile(out.release());
}

bool ReadGMGFile(std::FILE* file, const std::string& path, mfgmgsettings& gmg) {
  SolverLines lines(file, path);
  if (!lines.next(true) || !lines.real(gmg.innerResidual) || !lines.integer(gmg.maxInnerIterations) ||
      !lines.real(gmg.outerResidual) || !lines.integer(gmg.maxOuterIterations))
    return false;
  if (!lines.next(false) || !lines.real(gmg.damping) || !lines.integer(gmg.dampingKind) ||
      !lines.integer(gmg.further))
    return false;
  if (!lines.next(false) || !lines.integer(gmg.smoothing) || !lines.integer(gmg.coarsening)) return false;
  // WriteGMGFile writes the relaxation line for any coarsening, but it is read only for 4.
  // Otherwise the record keeps its relaxation and a file without that line is accepted.
  if (gmg.coarsening != 4) return true;
  return lines.next(false) && lines.real(gmg.relaxation);
}

bool ReadLMGFile(std::FILE* file, const std::string& path, mflmgsettings& lmg) {
  SolverLines lines(file, path);
  if (!lines.next(true) || !lines.real(lmg.values[0]) || !lines.real(lmg.values[1]) || !lines.real(lmg.values[2]) ||
      !lines.realAsInteger(lmg.switchValue))
    return false;
  double damp = 0.0;
  if (!lines.next(false) || !lines.integer(lmg.maxOuterIterations) || !lines.integer(lmg.maxInnerIterations) ||
      !lines.real(lmg.budgetClosure) || !lines.real(damp) || !lines.integer(lmg.printing))
    return false;
  if (damp > 0.0) {
    lmg.accelerationType = 0;
    lmg.acceleration = damp;
  } else if (damp == -1.0) {
    lmg.accelerationType = 1;
  } else if (damp == -2.0) {
    lmg.accelerationType = 2;
    return lines.next(false) && lines.real(lmg.maxAcceleration) && lines.real(lmg.minAcceleration);
  } else {
    // Zero and negative values other than the two codes end here: -0.5 is read as type 0 with
    // acceleration 1.0.
    lmg.accelerationType = 0;
    lmg.acceleration = 1.0;
  }
  return true;
}
