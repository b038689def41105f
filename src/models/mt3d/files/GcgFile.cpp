/*
 * Transfers the GCG solver settings between the simulation and a file of two records, the first
 * with iteration limits and method choices, the second with the numerical controls. The import
 * parses into a record of its own and copies it over the simulation's only after both records were
 * read. The export adjusts two values to the other settings, so a file read back can differ from
 * the record it came from.
 */
#include "models/mt3d/files/GcgFile.h"

#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/text/FormatReal.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// Counted from 0 as the record stores it; isolve in the file is one higher, so this choice stands
// there as 2.
constexpr int kSsor = 1;

class GcgReader : public EMfiPackageReader {
 public:
  GcgReader(const std::string& path, std::FILE* file) : EMfiPackageReader(path, file, false) {}

  // Both records are list-directed: values apart by blanks or commas, a record running on over
  // further lines when its first holds too few.
  bool read(gcgrec& rec) {
    if (!next()) return fail(-1, "Cannot read line containing mxiter, iter1, isolve, ncrs.");
    int isolve = 0;
    if (!readListed(rec.maxOuterIterations)) return fail(line_, "Failed reading mxiter.");
    if (!readListed(rec.maxInnerIterations)) return fail(line_, "Failed reading iter1.");
    // Checked before it is stored, so that preconditioner stays within 0 to 2.
    if (!readListed(isolve) || isolve < 1 || isolve > 3) return fail(line_, "Failed reading isolve.");
    if (!readListed(rec.fullDispersionTensor)) return fail(line_, "Failed reading ncrs.");
    rec.preconditioner = isolve - 1;
    if (!next()) return fail(-1, "Cannot read line containing accl, cclose, igcgpr.");
    if (!readListed(rec.relaxationFactor)) return fail(line_, "Failed reading accl.");
    if (!readListed(rec.convergenceCriterion)) return fail(line_, "Failed reading cclose.");
    if (!readListed(rec.printInterval)) return fail(line_, "Failed reading igcgpr.");
    return true;
  }
};

}  // namespace

int mtExportGCG(const std::string& path) {
  const mtsimulationrec& sim = mtSimulation();
  if (!sim.gcg) return 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  const gcgrec& rec = *sim.gcg;
  // Without sorption or with linear sorption the outer iterations do nothing.
  const bool linear = sim.mt3dmsReaction && (sim.mt3dmsReaction->sorptionType == 0 || sim.mt3dmsReaction->sorptionType == 1);
  // With sorptionType 1 a stored limit of 50 outer iterations is written as 1, while the record
  // keeps its 50.
  std::fprintf(file.get(), "%10d%10d%10d%10d\n", linear ? 1 : rec.maxOuterIterations, rec.maxInnerIterations,
               rec.preconditioner + 1, rec.fullDispersionTensor);
  // The stored factor is written only with kSsor; otherwise the file gets 1.0, and a later import
  // takes that as the factor.
  const double accl = rec.preconditioner == kSsor ? rec.relaxationFactor : 1.0;
  std::fprintf(file.get(), "%s %s %10d\n", ouFormatReal(accl, -1, 15, 0).c_str(),
               ouFormatReal(rec.convergenceCriterion, -1, 15, 0).c_str(), rec.printInterval);
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
}

int mtImportGCG(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "File does not exist");
    return 0;
  }
  gcgrec rec;
  if (GcgReader(path, file.get()).read(rec)) {
    if (!mtInitializeMt3dmsGCG()) return 0;
    gcgrec& target = *mtSimulation().gcg;
    // The file does not hold its own name, so the present one is carried over before the whole
    // record is replaced.
    rec.fileName = target.fileName;
    rec.isDefault = 0;
    target = rec;
    return 1;
  }
  mtDeleteMt3dmsGCG();
  mtInitializeMt3dmsGCG();
  return 0;
}
