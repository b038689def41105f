/*
 * Writes a simulation's global settings as text cards to an open file; some cards are followed by
 * lines of plain values. wsiWriteGlobalCards fixes the order: domains and iteration controls, time
 * periods, output control of the modelled domains, cross sections, then units and fluid
 * properties. The helpers share no state and get the file and the settings from it. The unit check
 * comes last, so the earlier cards are already in the file when a unit is refused and the result
 * is false.
 */
#include "models/wash123d/WashGlobalFile.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "core/files/CardFiles.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"

namespace {

constexpr int kLengthLabel = 20000, kTimeLabel = 20050;

// Returns a string by value, so its c_str() stays valid just until the end of the fprintf call it
// is passed to.
std::string real(double value) { return daFormatCardReal(value); }

// N in mode 0; in mode 1 the count, then one time a line.
void writeEveryOrTimes(std::FILE* file, int mode, int every, const std::vector<double>& times) {
  // The caller has already printed the mode on this line, so N or the count ends it. Mode 1 with
  // the times 2 and 5 puts a 2 here, then one line for each time.
  if (mode == 1) {
    std::fprintf(file, "%d\n", static_cast<int>(times.size()));
    for (double t : times) std::fprintf(file, "%s\n", real(t).c_str());
  } else {
    std::fprintf(file, "%d\n", every);
  }
}

// The codes of the saved kinds: "1", then " 2", " 3" ... for each further one saved.
std::string savedKinds(const std::vector<bool>& saved, int& count) {
  std::string text;
  count = 0;
  for (std::size_t k = 0; k < saved.size(); ++k) {
    if (!saved[k]) continue;
    ++count;
    // The code is the position plus one: {true, false, true} gives "1 3" and a count of 2, while
    // {false, true} gives " 2" with its leading space.
    text += (k == 0 ? "" : " ") + std::to_string(k + 1);
  }
  return text;
}

// The four output-control cards of a domain: print, save, saved kinds, cross sections.
struct OutputCards {
  const char *print, *save, *kinds, *sections;
};

// Serves the 1D, 2D and 3D controls alike, since they share these field names. The order of the
// saved flags is the numbering in the file, so a caller that reorders them changes what the codes
// mean to a reader.
template <class Control>
void writeOutputControl(std::FILE* file, const OutputCards& cards, const Control& out, const std::vector<bool>& saved) {
  // Diagnostics on, mode 0 and N = 5 give "OC1 1 0 5" for the 1D domain.
  std::fprintf(file, "%s %d %d ", cards.print, out.printDiagnostic ? 1 : 0, out.printMode);
  writeEveryOrTimes(file, out.printMode, out.printEvery, out.printTimes);
  std::fprintf(file, "%s %d ", cards.save, out.saveMode);
  writeEveryOrTimes(file, out.saveMode, out.saveEvery, out.saveTimes);
  int count = 0;
  const std::string kinds = savedKinds(saved, count);
  std::fprintf(file, "%s %d %s\n", cards.kinds, count, kinds.c_str());
  if (out.hasCrossSections) {
    std::fprintf(file, "%s %d ", cards.sections, out.xsectMode);
    writeEveryOrTimes(file, out.xsectMode, out.xsectEvery, out.xsectTimes);
  }
}

// TG2 to TG4 repeat the period count of TG1 and list the periods in the same order, because
// GlobalFileRead matches them to the TG1 lengths by position.
void writeTimePeriods(const EWsSimulation& sim, std::FILE* file) {
  const std::vector<EWsTimePeriod>& periods = sim.timeControl.periods;
  const int count = static_cast<int>(periods.size());
  std::fprintf(file, "TG1 %d %s\n", count, real(sim.timeControl.GetTotalTime()).c_str());
  for (const EWsTimePeriod& p : periods) std::fprintf(file, "%s\n", real(p.length).c_str());
  if (sim.model3DFlow) {
    std::fprintf(file, "TG2 %d\n", count);
    for (const EWsTimePeriod& p : periods) {
      std::fprintf(file, "%d ", p.steps3DFlow);
      // The second number is present only with 3D transport, so a reader has to know the domains
      // from OP1 before it reaches TG2.
      if (sim.model3DTransport) std::fprintf(file, "%d", p.ratio3DTrans);
      std::fputc('\n', file);
    }
  }
  if (sim.model2DFlow) {
    std::fprintf(file, "TG3 %d\n", count);
    for (const EWsTimePeriod& p : periods) std::fprintf(file, "%d\n", p.ratio2DFlow);
  }
  if (sim.model1DFlow) {
    std::fprintf(file, "TG4 %d\n", count);
    for (const EWsTimePeriod& p : periods) std::fprintf(file, "%d\n", p.ratio1DFlow);
  }
}

void writeCrossSections(const EWsSimulation& sim, std::FILE* file) {
  if (sim.bc2D.HasKind(WS2D_DISCHARGE_SECTION)) {
    const std::vector<EWs2DBcEntry>& sections = sim.bc2D.Entries(WS2D_DISCHARGE_SECTION);
    std::fprintf(file, "GC4 %d\n", static_cast<int>(sections.size()));
    int number = 0;
    for (const EWs2DBcEntry& s : sections) {
      // Sections are numbered from 1 in list order. The cast fits size() to %d, which takes an
      // int.
      std::fprintf(file, "GC5 %d %d \"%s\"\n", ++number, static_cast<int>(s.idList.size()), s.name.c_str());
      for (int id : s.idList) std::fprintf(file, "%d\n", id);
    }
  }
  if (sim.bc3DFlow.HasKind(WS3D_DISCHARGE_SECTION)) {
    const std::vector<EWs3DFlowBcEntry>& sections = sim.bc3DFlow.Entries(WS3D_DISCHARGE_SECTION);
    std::fprintf(file, "GC7 %d\n", static_cast<int>(sections.size()));
    int number = 0;
    for (const EWs3DFlowBcEntry& s : sections) {
      // The count here is of faces, not ids; each face then gets one line holding its ids.
      std::fprintf(file, "GC8 %d %d \"%s\"\n", ++number, static_cast<int>(s.faceLists.size()), s.name.c_str());
      for (const std::vector<std::int32_t>& face : s.faceLists) {
        for (int id : face) std::fprintf(file, "%d ", id);
        std::fputc('\n', file);
      }
    }
  }
}

}  // namespace

bool EWsFluidProps::WriteCards(std::FILE* file) const {
  std::string length, time;
  gnGetUnitsLabel(kLengthLabel, length);
  gnGetUnitsLabel(kTimeLabel, time);
  // The label has to match exactly, parentheses included; 0 marks a unit without a code. Feet and
  // days give length code 2 and time code 4, printed time first as "UN1 4 2".
  const int lengthCode = length == "(m)" ? 1 : length == "(ft)" ? 2 : 0;
  const int timeCode = time == "(s)" ? 1 : time == "(min)" ? 2 : time == "(h)" ? 3 : time == "(d)" ? 4 : 0;
  if (lengthCode == 0) {
    utMessage(MSG_ERROR,
              "WASH123D requires length units of feet or meters.  Please select one of these options and ensure all "
              "WASH123D input data are compatible with your selection.");
    return false;
  }
  if (timeCode == 0) {
    utMessage(MSG_ERROR,
              "WASH123D requires time units of seconds, minutes, hours, or days.  Please select one of these options "
              "and ensure all WASH123D input data are compatible with your selection.");
    return false;
  }
  std::fprintf(file, "UN1 %d %d %s %s\n", timeCode, lengthCode, real(refDensity).c_str(),
               real(refViscosity).c_str());
  std::fprintf(file, "UN2 1.0 %s %s %s 1.0 %s %s %s\n", real(densityA2).c_str(), real(densityA3).c_str(),
               real(densityA4).c_str(), real(viscosityA6).c_str(), real(viscosityA7).c_str(),
               real(viscosityA8).c_str());
  std::fprintf(file, "UN3 %d\n", timeCode);
  std::fprintf(file, "UN4 %d %d\n", timeCode, lengthCode);
  return true;
}

bool wsiWriteGlobalCards(const EWsSimulation& sim, std::FILE* file) {
  const bool any3D = sim.model3DFlow || sim.model3DTransport;
  // Transport outranks flow: 2 whenever transport is on, 1 for flow alone, 0 for neither.
  const int mode3D = sim.model3DTransport ? 2 : sim.model3DFlow ? 1 : 0;
  std::fprintf(file, "OP1 %d %d %d\n", sim.model1DFlow ? 1 : 0, sim.model2DFlow ? 1 : 0, mode3D);
  const EWsNonlinearOpts& n = sim.nonlinear;
  std::fprintf(file, "OP2 %d %d %d\n", n.iterations1D, n.iterations2D, n.iterations3D);
  std::fprintf(file, "WT1 %s %s %s %s %s %s\n", real(wsOptionValue(wsTimeWeightCodes, n.weighting)).c_str(),
               real(n.relaxStart).c_str(), real(n.relaxMax).c_str(), real(n.relaxMin).c_str(),
               real(n.relaxIncrement).c_str(), real(n.relaxReduction).c_str());
  std::fprintf(file, "OP3 0 0 %d\n", sim.densityDependent ? 1 : 0);
  // 1 means weak coupling and 2 that it is off, first for 3D with 2D, then for 2D with 1D.
  std::fprintf(file, "OP6 %d %d\n", sim.weak3D2DCoupling ? 1 : 2, sim.weak2D1DCoupling ? 1 : 2);
  writeTimePeriods(sim, file);
  if (sim.model1DFlow)
    writeOutputControl(file, {"OC1", "OC2", "OC3", "GC2"}, sim.out1D, {sim.out1D.saveDepth, sim.out1D.saveVelocity});
  if (sim.model2DFlow)
    writeOutputControl(file, {"OC4", "OC5", "OC6", "GC6"}, sim.out2D, {sim.out2D.saveDepth, sim.out2D.saveVelocity});
  // The flag order makes pressure head code 1, moisture 2, velocity 3 and concentration 4, as
  // Read3DSaved expects them.
  if (any3D) {
    const EWs3DOutputControl& o = sim.out3D;
    writeOutputControl(file, {"OC7", "OC8", "OC9", "GC9"}, o,
                       {o.savePressureHead, o.saveMoisture, o.saveVelocity, o.saveConcentration});
  }
  writeCrossSections(sim, file);
  return sim.fluid.WriteCards(file);
}
