/*
 * Reads the two record lines of a solver file into the solver's record. The three importers share
 * one frame that opens the file, names it in the record, runs a package-specific lambda and closes
 * the file again. Each lambda lists its fields as pointers into the record, and the reader fills
 * them in that order from fixed columns or free tokens, stopping at the first that fails.
 */
#include "models/modflow/import/SolverImport.h"

#include <cstdio>
#include <initializer_list>
#include <variant>

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"

namespace {

// One value of a record line: where it goes and its name in messages.
struct Field {
  // The pointer's type also chooses the parser: an int target is read as an integer, a double
  // target as a real.
  std::variant<int*, double*> target;
  const char* name;
  // Used in fixed format only; free format takes the next token whatever its length.
  int width = 10;
};

class SolverReader {
 public:
  SolverReader(const std::string& path, std::FILE* file, bool freeFormat)
      : path_(path), file_(file), free_(freeFormat) {}

  // Both line readers replace the current line, so anything left unread on the old one is dropped.
  bool nonCommentLine() { return mf2kReadDataLine(line_, file_); }
  bool plainLine() { return ioReadLine(line_, file_); }

  // The fields of record line number, in order; false after the message of the first that fails.
  bool readFields(int number, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
      // Each read takes its text off the front of line_. A further readFields call on the same
      // record line therefore goes on where the last one stopped, which the SIP reader relies on.
      const bool read = std::visit(
          [&](auto* target) {
            if constexpr (std::is_same_v<decltype(target), int*>)
              return free_ ? ioReadInt(line_, *target) : ioReadFixedInt(line_, field.width, *target);
            else
              return free_ ? ioReadDouble(line_, *target) : ioReadFixedReal(line_, field.width, *target);
          },
          field.target);
      // The number is that of the record line, 1 or 2, and not of the line in the file: comment
      // lines skipped ahead of it are not counted.
      if (!read) return fail(number, std::string("Failed reading ") + field.name + ".");
    }
    return true;
  }
  bool fail(int line, const std::string& text) const {
    mfiReportReadError(path_, line, text);
    return false;
  }
  bool freeFormat() const { return free_; }

 private:
  const std::string& path_;
  std::FILE* file_;
  bool free_;
  std::string line_;
};

template <class Record, class Read>
int importSolver(const std::string& path, Record& record, bool freeFormat, Read read) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  // Set before reading, so the record names the file even when the read then fails.
  record.fileName = ouGetFileName(path);
  SolverReader reader(path, file, freeFormat);
  // The lambda only reports success or failure and never leaves by another way, so the file is
  // closed in this one place.
  const bool done = read(reader);
  std::fclose(file);
  return done ? 1 : 0;
}

}  // namespace

int mfImportSIP(const std::string& path, mfsiprec& r, bool freeFormat) {
  return importSolver(path, r, freeFormat, [&r](SolverReader& in) {
    if (!in.nonCommentLine()) return in.fail(-1, "Cannot read line containing mxiter, nparm.");
    if (!in.readFields(1, {{&r.mxiter, "mxiter"}, {&r.nparm, "nparm"}})) return false;
    // The second line is read as it stands, comment or not.
    if (!in.plainLine()) return in.fail(-1, "Cannot read line containing accl, hclose, ipcalc, wseed, iprsip.");
    // In fixed format these three fields use up columns 1 to 30. IPCALC has to be read before the
    // rest because it decides the layout: IPRSIP then fills columns 31 to 50, or WSEED takes 31 to
    // 40 and IPRSIP 41 to 50.
    if (!in.readFields(2, {{&r.accl, "accl"}, {&r.hclose, "hclose"}, {&r.ipcalc, "ipcalc"}})) return false;
    // With seeds computed, fixed files give IPRSIP in a field over the WSEED columns too.
    if (!in.freeFormat() && r.ipcalc != 0) return in.readFields(2, {{&r.iprsip, "iprsip", 20}});
    return in.readFields(2, {{&r.wseed, "wseed"}, {&r.iprsip, "iprsip"}});
  });
}

int mfImportPCG2(const std::string& path, mfpcg2rec& r, bool freeFormat) {
  return importSolver(path, r, freeFormat, [&r](SolverReader& in) {
    if (!in.nonCommentLine()) return in.fail(-1, "Cannot read line containing mxiter, iteri, npcond.");
    if (!in.readFields(1, {{&r.mxiter, "mxiter"}, {&r.iter1, "interi"}, {&r.npcond, "npcond"}})) return false;
    // Unlike the second SIP line, this one is found by skipping comment lines.
    if (!in.nonCommentLine())
      return in.fail(-1, "Cannot read line containing hclose, rclose, relax, mbpol, iprpcg, mutpcg, damp.");
    return in.readFields(2, {{&r.hclose, "hclose"},
                             {&r.rclose, "rclose"},
                             {&r.relax, "relax"},
                             {&r.nbpol, "nbpol"},
                             {&r.iprpcg, "iprpcg"},
                             {&r.mutpcg, "mutpcg"},
                             {&r.sameDecomposition, "damp"}});
  });
}

int mfImportSSOP(const std::string& path, mfssorrec& r, bool freeFormat) {
  return importSolver(path, r, freeFormat, [&r](SolverReader& in) {
    if (!in.nonCommentLine()) return in.fail(-1, "Cannot read line containing mxiter.");
    if (!in.readFields(1, {{&r.mxiter, "mxiter"}})) return false;
    if (!in.nonCommentLine()) return in.fail(-1, "Cannot read line containing accl, hclose, iprsor.");
    return in.readFields(2, {{&r.accl, "accl"}, {&r.hclose, "hclose"}, {&r.iprsor, "iprsor"}});
  });
}

// The free-format flag is looked up at the time of the call, so it must already be set for the
// simulation being imported.
int mfiImportSIP(const std::string& path, mfsiprec& record) { return mfImportSIP(path, record, mfiFreeFormat() != 0); }
int mfiImportPCG2(const std::string& path, mfpcg2rec& record) {
  return mfImportPCG2(path, record, mfiFreeFormat() != 0);
}
int mfiImportSSOP(const std::string& path, mfssorrec& record) {
  return mfImportSSOP(path, record, mfiFreeFormat() != 0);
}
