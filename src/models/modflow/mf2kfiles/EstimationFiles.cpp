/*
 * Runs the estimation writers as a chain of early returns. Each step tests its run flags, calls
 * the writer and, when that fails, fills failedFile and returns false at once. Pilot-point sets
 * get their numbers before the first writer runs.
 */
#include "models/modflow/mf2kfiles/EstimationFiles.h"

#include "models/modflow/mf2kfiles/ConvergenceFile.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

enum { kSenFlag = 0, kPesFlag = 1 };

// Lets a failing step report and leave in one return statement, since the result is false in every
// case.
bool failed(const std::string& path, const char* later, std::string& failedFile) {
  failedFile = path + " (not written: " + later + ")";
  return false;
}

}  // namespace

void mfNumberPilotPointSets(EMfSimulation& s) {
  // The pilot-point sets are numbered once: their points keep their names ("sc3v1") from run to run.
  for (EMf2kParam& p : s.parameters)
    if (p.usesPilotPoints && p.scatterIndex < 0) p.scatterIndex = EMf2kParam::GetNextScatterIndex(s.parameters);
}

bool mfExportEstimationFiles(EMfSimulation& s, const std::string& base, std::string& failedFile) {
  failedFile.clear();
  mfNumberPilotPointSets(s);
  // The lack of observations holds back the PES file alone; the PEST block below tests the PES
  // flag by itself.
  const bool estimation = s.runFlags[kPesFlag] && !s.WritesForwardRunForLackOfObservations();
  if (estimation && !s.WritePesFile(base + ".pes"))
    return failed(base + ".pes", "nor the PEST, SEN and parameter files", failedFile);
  if (s.runFlags[kPesFlag] && s.inverseModel) {
    if (!s.WriteMf2PestFile(base + ".m2p"))
      return failed(base + ".m2p", "nor the RPF, ALT, SEN and parameter files", failedFile);
    if (!s.WritePriorInfoFile(base + ".rpf"))
      return failed(base + ".rpf", "nor the ALT, SEN and parameter files", failedFile);
    if (!mfWriteConvergenceOptionsFile(base + ".alt"))
      return failed(base + ".alt", "nor the SEN and parameter files", failedFile);
  }
  if (s.runFlags[kSenFlag] && !s.WriteSenFile(base + ".snn", false))
    return failed(base + ".snn", "nor the parameter file", failedFile);
  // The parameter file is written whatever the flags say. Its writer takes the bare base path, so
  // the name for the report is put together here.
  if (s.WriteParamFile(base)) return true;
  failedFile = base + ".param";
  return false;
}
