/*
 * Turns a solver's record into a package file of whole numbers on the first line and the remaining
 * settings on the second, with reals passed through mfFormatReal. Each exporter opens the path for
 * rewriting, prints both lines and ends through finish. Its result therefore covers closing the
 * file as well as opening it.
 */
#include "models/modflow/mf2kfiles/SipPcgSorFiles.h"

#include <cstdio>
#include <memory>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// release empties the unique_ptr before the close, so its deleter does not fclose the same stream
// again. A failed close gives 0, the same answer as a file that did not open.
int finish(FilePtr& out) { return ioCloseWrittenFile(out.release()) ? 1 : 0; }

}  // namespace

int mfExportSIP(const mfsiprec& r, const std::string& path) {
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) return 0;
  std::fprintf(out.get(), "%d %d\n", r.mxiter, r.nparm);
  std::fprintf(out.get(), " %s %s %d %s %d\n", mfFormatReal(r.accl).c_str(), mfFormatReal(r.hclose).c_str(), r.ipcalc,
               mfFormatReal(r.wseed).c_str(), r.iprsip);
  return finish(out);
}

int mfExportPCG2(const mfpcg2rec& r, const std::string& path) {
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) return 0;
  std::fprintf(out.get(), "%d %d %d\n", r.mxiter, r.iter1, r.npcond);
  std::fprintf(out.get(), " %s %s %s %d %d %d %s\n", mfFormatReal(r.hclose).c_str(), mfFormatReal(r.rclose).c_str(),
               mfFormatReal(r.relax).c_str(), r.nbpol, r.iprpcg, r.mutpcg, mfFormatReal(r.sameDecomposition).c_str());
  return finish(out);
}

int mfExportSOR(const mfssorrec& r, const std::string& path) {
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) return 0;
  std::fprintf(out.get(), "%d\n", r.mxiter);
  std::fprintf(out.get(), " %s %s %d\n", mfFormatReal(r.accl).c_str(), mfFormatReal(r.hclose).c_str(), r.iprsor);
  return finish(out);
}
