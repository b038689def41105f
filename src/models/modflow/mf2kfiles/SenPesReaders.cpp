// The readers of the PES, SEN and OBS files of an imported simulation. Each reads into copies and
// stores them only once the whole file has read, so that a bad file leaves the simulation as it was.
#include <set>
#include <string>
#include <vector>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/ParamKeys.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

enum { kSenFlag = 0, kPesFlag = 1 };
constexpr int kImportedSegments = 5;

// The next line's items, read in order as the other package readers take theirs (blanks or commas
// between items, a name in quotes); false when a line is missing or an item does not read.
class LineItems {
 public:
  bool Next(std::FILE* file, bool dataLine) {
    return dataLine ? mf2kReadDataLine(line_, file) : ioReadLine(line_, file);
  }
  template <class... T>
  bool Read(T&... values) {
    return (ReadItem(values) && ...);
  }

 private:
  bool ReadItem(int& value) { return ioReadInt(line_, value); }
  bool ReadItem(double& value) { return ioReadDouble(line_, value); }
  bool ReadItem(std::string& value) { return ioReadToken(line_, value); }

  std::string line_;
};

struct senline {
  std::string name;
  int isens = 0, ln = 0;
  double b = 0.0, bl = 0.0, bu = 0.0, bscal = 1.0;
};

// Catch-all and pilot-point lines stand for no parameter of the list.
bool standsForParameter(const std::string& name) {
  return name.find("999") == std::string::npos && name.rfind("sc", 0) != 0;
}

}  // namespace

bool EMfSimulation::ImportOBS(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "OBS")) return true;
  LineItems line;
  std::string outnam;
  int iscals = 0;
  return line.Next(entry.file.get(), true) && line.Read(outnam, iscals);
}

bool EMfSimulation::ImportPes(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "PES")) return true;
  std::FILE* file = entry.file.get();
  EMfFileProgress progress(file);
  LineItems line;
  int maxIterations = 0, notKept = 0, iostar = 0, iap = 0, iprint = 0, lprint = 0;
  double maxChange = 0.0, closure = 0.0, secondClosure = 0.0, real = 0.0;
  const bool read = line.Next(file, true) && line.Read(maxIterations, maxChange, closure, secondClosure) &&
                    line.Next(file, false) &&
                    line.Read(notKept, notKept, iostar, notKept, notKept, real, real, real, iap) &&
                    line.Next(file, false) && line.Read(notKept, iprint, lprint);
  progress.Finish();
  if (!read) return false;
  mfparameterestimation& e = estimation;
  e.maxIterations = maxIterations;
  e.maxChange = maxChange;
  e.closure = closure;
  e.secondClosure = secondClosure;
  e.suppressScreen = iostar != 0;
  e.changeOfLogValues = iap != 0;
  e.printInterval = iprint - 1;
  e.printEigenvalues = lprint != 0;
  runFlags[kPesFlag] = true;
  return true;
}

bool EMfSimulation::ImportSen(const mfnamefile& table, const std::set<int>& keptFlagKeys) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "SEN")) return true;
  std::FILE* file = entry.file.get();
  EMfFileProgress progress(file);
  LineItems line;
  int nplist = 0, isenall = 0, iuhead = 0, mxsen = 0, iprints = 0, isensu = 0, isenpu = 0;
  bool read = line.Next(file, true) && line.Read(nplist, isenall, iuhead, mxsen) && line.Next(file, true) &&
              line.Read(iprints, isensu, isenpu);
  // Each parameter takes a line: a count beyond the file's lines ends at its end.
  std::vector<senline> lines;
  for (int n = 0; read && n < nplist; ++n) {
    senline s;
    read = line.Next(file, true) && line.Read(s.name, s.isens, s.ln, s.b, s.bl, s.bu, s.bscal);
    if (read && standsForParameter(s.name)) lines.push_back(s);
  }
  progress.Finish();
  if (!read) return false;
  estimation.scratchSensitivities = iuhead != 0;
  sensitivityArrayUnit = isensu;
  sensitivityArrayText = isenpu;
  for (const senline& s : lines) {
    const bool flag = isenall > 0 || (isenall == 0 && s.isens != 0);
    if (EMf2kParam* p = EMf2kParam::FindByName(parameters, s.name)) {
      p->startValue = p->currentValue = s.b;
      if (keptFlagKeys.count(p->key) == 0) p->analyze = p->solve = flag;
      p->logTransform = s.ln != 0;
      p->max = s.bu;
      p->min = s.bl;
      p->bscal = s.bscal;
      continue;
    }
    mf2kparamfields f;
    f.name = s.name;
    f.key = GetKeyForParamName(parameters, s.name);
    f.type = kParamHK;
    f.value = s.b;
    f.max = s.bu;
    f.min = s.bl;
    f.analyze = f.solve = flag;
    f.logTransform = s.ln != 0;
    f.bscal = s.bscal;
    f.numSegments = kImportedSegments;
    EMf2kParam p(f.name, f.type, f.key, f.value);
    p.Set(f);
    EMf2kParam::Append(parameters, p);
  }
  runFlags[kSenFlag] = true;
  return true;
}
