/*
 * Moves the simulation settings between the FEMWATER record and text cards in a file. The writers
 * print the cards in a fixed order, while ControlCardReader accepts them in any order, picks a
 * branch by card name and reads the fields from left to right. Several choices count from 0 in the
 * record and from 1 in the file, so a change to a card needs matching edits in its writer and in
 * ReadCard. Lists of times follow their card on separate lines and are consumed by that card's
 * branch. Gravity is worked out from the current units just before the fluid cards are written.
 */
#include "models/femwater/FemwaterControlCards.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "base/units/Units.h"
#include "core/files/CardFiles.h"
#include "data/series/XYSeriesFiles.h"
#include "models/femwater/FemwaterRecord.h"
#include "platform/MessageBoxes.h"

namespace {

std::string femwaterControlCardsReal(double value) { return daFormatCardReal(value); }
// The pointer is valid only as long as its string. The temporaries passed here live until the
// fprintf call around them has finished, so the result must not be stored.
const char* cstr(const std::string& s) { return s.c_str(); }

// ----------------------------------------------------------------------------------------------
// Print and save codes: the flag of each code and whether the simulation type writes it.

bool notTransportOnly(int type) { return type != 1; }
bool notFlowOnly(int type) { return type != 0; }
bool always(int) { return true; }

// Pairs a flag of the output record with a test of the run type, so that one table serves both
// writing and reading. An entry's position plus one is its code number in the file.
struct OutputCode {
  unsigned char fwoutputrec::*flag;
  bool (*written)(int simulationType);
};

// The order is part of the file format: flow is code 1 and velocity code 7, and moving an entry
// would change the meaning of codes in existing files.
const std::vector<OutputCode>& printCodes() {
  static const std::vector<OutputCode> codes{
      {&fwoutputrec::printFlow, always},           {&fwoutputrec::printTotalHead, notTransportOnly},
      {&fwoutputrec::printPressureHead, notTransportOnly}, {&fwoutputrec::printConcentration, notFlowOnly},
      {&fwoutputrec::printFlux, notTransportOnly},  {&fwoutputrec::printMoisture, notTransportOnly},
      {&fwoutputrec::printVelocity, notTransportOnly},
  };
  return codes;
}

// Numbered apart from the print codes: concentration is code 5 here and code 4 there.
const std::vector<OutputCode>& saveCodes() {
  static const std::vector<OutputCode> codes{
      {&fwoutputrec::savePressureHead, notTransportOnly}, {&fwoutputrec::saveFlux, notTransportOnly},
      {&fwoutputrec::saveMoisture, notTransportOnly},     {&fwoutputrec::saveVelocity, notTransportOnly},
      {&fwoutputrec::saveConcentration, notFlowOnly},
  };
  return codes;
}

// "OC2"/"OC4": the count of groups and the groups, each a code digit and three blanks.
void writeCodes(std::FILE* file, const char* card, const std::vector<OutputCode>& codes, const femwaterrec& r) {
  std::string groups;
  int count = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A flag that is set but does not belong to the run type is passed over, and the record keeps
    // it. With all seven print flags set, a transport-only run writes the count 2 and the codes 1
    // and 4.
    if (!(r.output.*codes[i].flag) || !codes[i].written(r.simulationType)) continue;
    groups += std::to_string(i + 1) + "   ";
    ++count;
  }
  // An empty selection still writes one group, so the card carries a count of 0 followed by a
  // single 0.
  if (count == 0) groups = "0   ";
  std::fprintf(file, "%s  %d   %4s\n", card, count, groups.c_str());
}

void writeTimes(std::FILE* file, const std::vector<double>& times) {
  for (double t : times) std::fprintf(file, "%s\n", cstr(femwaterControlCardsReal(t)));
}

// Options 0 to 3 become 11, 12, 21 and 22, and QuadratureOption turns them back. A number outside
// that range passes through unchanged instead of indexing past the array.
int quadratureCode(int option) {
  static const int codes[] = {11, 12, 21, 22};
  return option >= 0 && option < 4 ? codes[option] : option;
}

// ----------------------------------------------------------------------------------------------
// The reader pass.

class ControlCardReader {
 public:
  ControlCardReader(std::FILE* file, femwaterrec& r) : m_file(file), m_r(r) {}

  // Blank lines and cards that ReadCard does not know are passed over without a message. The
  // failure mark is cleared before each card and checked once after it, so several unreadable
  // fields on one card give a single warning.
  void Read() {
    std::string line;
    while (ioReadLine(line, m_file)) {
      std::string card;
      if (!ioReadToken(line, card)) continue;
      m_card = utLowerCase(card);
      m_failed = false;
      ReadCard(line);
      if (m_failed) Report();
    }
  }

 private:
  void Report() {
    ouBeep();
    utMessage(MSG_WARNING, "An error occurred reading the " + utUpperCase(m_card) + " card.");
  }

  // Each reads one field into the destination only when it reads; a failure marks the card.
  bool Int(std::string& line, int& v) { return Note(ioReadInt(line, v)); }
  bool Real(std::string& line, double& v) { return Note(ioReadDouble(line, v)); }
  // Any nonzero integer counts as true; when the field does not read, v keeps its value.
  bool Flag(std::string& line, bool& v) {
    int i = 0;
    if (!Int(line, i)) return false;
    v = i != 0;
    return true;
  }
  // The fields in order, up to the first that does not read.
  void Reals(std::string& line, std::initializer_list<double*> fields) {
    for (double* field : fields)
      if (!Real(line, *field)) return;
  }
  // Required fields pass their result through here. Optional fields call the ioRead functions
  // directly, so that leaving them out is not reported.
  bool Note(bool ok) {
    if (!ok) m_failed = true;
    return ok;
  }

  void ReadCard(std::string& line) {
    femwaterrec& r = m_r;
    fwrunoptionsrec& o = r.runOptions;
    fwoutputrec& out = r.output;
    int i = 0;
    double d = 0.0;
    if (m_card == "op1") {
      // In the file 10 means flow only, stored as 0, and 11 means coupled, stored as 2; transport
      // only is 1 in both. fwWriteModelControlCards maps the other way.
      if (Int(line, i)) r.simulationType = i == 10 ? 0 : i == 11 ? 2 : i;
    } else if (m_card == "op2") {
      // The card holds the steady or transient choice twice, and both go into the same field, so
      // the second one counts. The chain stops at the first field that fails, because later fields
      // can be reached only through the earlier ones.
      if (!Int(line, r.steadyTransient) || !Int(line, r.steadyTransient) || !Flag(line, o.massLumping) ||
          !Flag(line, o.midDifference) || !Int(line, i))
        return;
      o.solverOption = i - 1;
      if (Int(line, i)) o.quadratureOption = QuadratureOption(i);
    } else if (m_card == "op3") {
      // The record keeps a choice rather than the factor: 0.5 is stored as 0 and another number as
      // 1. The exact comparison works because 0.5 has an exact binary form.
      if (Real(line, d)) o.weightingFactor = d == 0.5 ? 0 : 1;
      // These two are required, and without them the bounds that follow are not tried.
      if (!Real(line, o.nonlinearRelaxation) || !Real(line, o.linearRelaxation)) return;
      // The four relaxation bounds are optional.
      for (double* bound : {&o.relaxationMin, &o.relaxationMax, &o.relaxationIncrement, &o.relaxationReduction})
        if (!ioReadDouble(line, *bound)) break;
    } else if (m_card == "op4") {
      if (Int(line, i)) o.sorptionIsotherm = i - 1;
    } else if (m_card == "op5") {
      if (Int(line, i)) r.op5Integer = static_cast<unsigned char>(i);
      Real(line, r.op5Real);
    } else if (m_card == "ip1") {
      // The last field is read without Note, so a card that ends after the tolerances is accepted
      // and leaves the spline setting as it was.
      if (Int(line, r.maxNonlinearFlowIter) && Int(line, r.maxRainSeepageCycles) && Int(line, r.maxLinearFlowIter) &&
          Real(line, r.steadyFlowTolerance) && Real(line, r.transientFlowTolerance) && ioReadInt(line, i))
        o.splineSmooth = i != 0;
    } else if (m_card == "ip2") {
      if (Int(line, r.maxNonlinearTransportIter) && Int(line, r.maxLinearTransportIter)) Real(line, r.transportTolerance);
    } else if (m_card == "ip3") {
      if (Int(line, r.maxCoupledIter)) Reals(line, {&r.coupledIterParam, &r.coupledHeadTolerance, &r.coupledConcTolerance});
    } else if (m_card == "pt1") {
      if (Int(line, r.trackGridsX) && Int(line, r.trackGridsY) && Int(line, r.trackGridsZ) && Int(line, i))
        r.trackPattern = i - 1;
    } else if (m_card == "tc1") {
      Real(line, r.maxSimulationTime);
    } else if (m_card == "tc2") {
      // The second field is read as a real because its meaning depends on the first. "1 3" looks
      // up the curve with file id 3, while "0 0.5" sets a constant step of 0.5 and clears the
      // curve to -1.
      if (!Int(line, out.variableTimeSteps) || !Real(line, d)) return;
      if (out.variableTimeSteps != 0) {
        r.variableTimeStepSeries = xyGetSeriesIdForFileId(static_cast<int>(d));
      } else {
        r.constantTimeStep = d;
        r.variableTimeStepSeries = -1;
      }
    } else if (m_card == "oc1") {
      if (!Flag(line, out.printDiagnostics) || !Flag(line, out.printCyclicChange) ||
          !Int(line, out.printTimesOption) || !Int(line, i))
        return;
      // With option 0 the number is an interval; otherwise it counts the time lines below the
      // card. ReadTimes has to consume those lines here, or Read would take each time for a card
      // name.
      if (out.printTimesOption == 0)
        out.printInterval = i;
      else
        ReadTimes(i, out.printTimes);
    } else if (m_card == "oc2") {
      ReadCodes(line, printCodes());
    } else if (m_card == "oc3") {
      if (!Int(line, out.binaryOutput) || !Int(line, out.saveTimesOption) || !Int(line, i)) return;
      if (out.saveTimesOption == 0)
        out.saveInterval = i;
      else
        ReadTimes(i, out.saveTimes);
    } else if (m_card == "oc4") {
      ReadCodes(line, saveCodes());
    } else if (m_card == "mp3") {
      Reals(line, {&r.waterDensity, &r.waterViscosity, &r.gravity, &r.waterCompressibility});
    } else if (m_card == "mp4") {
      // A short card replaces the leading coefficients, keeps the rest and is reported.
      for (double& a : r.coeffA)
        if (!Real(line, a)) break;
    } else if (m_card == "ich") {
      // The constant head is read only with source 0; for another source the card ends after its
      // number.
      if (Int(line, r.icHeadSource) && r.icHeadSource == 0) Real(line, r.icConstantHead);
    } else if (m_card == "icc") {
      if (Int(line, r.icConcSource) && r.icConcSource == 0) Real(line, r.icConstantConc);
    } else if (m_card == "ics") {
      Int(line, r.icStartType);
    } else if (m_card == "ict") {
      Real(line, r.hotStartTime);
    } else if (m_card == "icf") {
      for (int* field : {&r.icFileBinary, &r.flowFileBinary, &r.flowFileTransient})
        if (!Int(line, *field)) break;
    }
  }

  static int QuadratureOption(int code) {
    switch (code) {
      case 11: return 0;
      case 12: return 1;
      case 21: return 2;
      case 22: return 3;
      default: return code;
    }
  }

  // The next count lines, one time each; the list holds only the lines the file still has.
  void ReadTimes(int count, std::vector<double>& times) {
    times.clear();
    std::string line;
    // A line that is not a number marks the card but still adds 0.0, so later times keep their
    // positions. With a count of 3 and two lines left in the file, the list ends up with two times
    // and the card is marked.
    for (int k = 0; k < count; ++k) {
      if (!ioReadLine(line, m_file)) {
        m_failed = true;
        return;
      }
      double t = 0.0;
      Real(line, t);
      times.push_back(t);
    }
  }

  void ReadCodes(std::string& line, const std::vector<OutputCode>& codes) {
    int n = 0;
    if (!Int(line, n)) return;
    const int all = static_cast<int>(codes.size());
    std::vector<bool> given(codes.size(), false);
    // The count is capped at the size of the table, and codes outside 1 to that size are skipped,
    // which keeps the index into given within bounds.
    for (int k = 0; k < std::min(n, all); ++k) {
      int code = 0;
      if (!Int(line, code)) break;
      if (code >= 1 && code <= all) given[code - 1] = true;
    }
    // Each flag of the table is rewritten, so codes not listed are turned off. For OC2, "2 1 7"
    // sets the first and seventh flags and clears the other five, "0 0" clears all seven, and a
    // count of 7 sets all of them whatever codes follow.
    for (int k = 0; k < all; ++k) m_r.output.*codes[k].flag = n == all || given[k] ? 1 : 0;
  }

  std::FILE* m_file;
  femwaterrec& m_r;
  std::string m_card;
  bool m_failed = false;
};

// Standard gravity per second squared in the given length unit. The result 0.0 marks an unknown
// unit, which fwSetGravityFromUnits tests for.
double gravityPerSecondSquared(const std::string& length) {
  if (length == "ft") return 32.1740485564;
  if (length == "in") return 386.0885826768;
  if (length == "m") return 9.80665;
  if (length == "cm") return 980.665;
  return 0.0;
}

// The square of the unit's length in seconds, which turns a value per second squared into one per
// unit squared. A day gives 86400 * 86400 = 7464960000, and a year is taken as 365 days, or
// 31536000 seconds. An unknown unit gives 0.0.
double secondsSquared(const std::string& time) {
  if (time == "s") return 1.0;
  if (time == "min") return 3600.0;
  if (time == "h") return 12960000.0;
  if (time == "d") return 7464960000.0;
  if (time == "yr") return 994519296000000.0;
  return 0.0;
}

}  // namespace

void fwWriteModelTitles(std::FILE* file) {
  const femwaterrec& r = fwRecord();
  for (int i = 0; i < 3; ++i) std::fprintf(file, "T%d  %s\n", i + 1, r.modelTitles[i].c_str());
}

void fwWriteModelControlCards(std::FILE* file) {
  const femwaterrec& r = fwRecord();
  const fwrunoptionsrec& o = r.runOptions;
  const fwoutputrec& out = r.output;
  std::fprintf(file, "OP1  %d\n", r.simulationType == 0 ? 10 : r.simulationType == 2 ? 11 : r.simulationType);
  std::fprintf(file, "OP2  %d %3d %3d %3d %3d %3d\n", r.steadyTransient, r.steadyTransient, o.massLumping ? 1 : 0,
               o.midDifference ? 1 : 0, o.solverOption + 1, quadratureCode(o.quadratureOption));
  std::fprintf(file, "OP3  %s %s %s %s %s %s %s\n", cstr(femwaterControlCardsReal(o.weightingFactor == 0 ? 0.5 : 1.0)),
               cstr(femwaterControlCardsReal(o.nonlinearRelaxation)), cstr(femwaterControlCardsReal(o.linearRelaxation)), cstr(femwaterControlCardsReal(o.relaxationMin)),
               cstr(femwaterControlCardsReal(o.relaxationMax)), cstr(femwaterControlCardsReal(o.relaxationIncrement)), cstr(femwaterControlCardsReal(o.relaxationReduction)));
  std::fprintf(file, "OP4  %3d\n", o.sorptionIsotherm + 1);
  // The card is left out for solver choice 0, and reading such a file leaves the record's two OP5
  // fields as they were.
  if (o.solverOption > 0) std::fprintf(file, "OP5  %d %s\n", r.op5Integer, cstr(femwaterControlCardsReal(r.op5Real)));
  std::fprintf(file, "IP1  %d %3d %3d %s %s %d\n", r.maxNonlinearFlowIter, r.maxRainSeepageCycles, r.maxLinearFlowIter,
               cstr(femwaterControlCardsReal(r.steadyFlowTolerance)), cstr(femwaterControlCardsReal(r.transientFlowTolerance)), o.splineSmooth ? 1 : 0);
  std::fprintf(file, "IP2  %d %3d %s\n", r.maxNonlinearTransportIter, r.maxLinearTransportIter,
               cstr(femwaterControlCardsReal(r.transportTolerance)));
  std::fprintf(file, "IP3  %d %s %s %s\n", r.maxCoupledIter, cstr(femwaterControlCardsReal(r.coupledIterParam)),
               cstr(femwaterControlCardsReal(r.coupledHeadTolerance)), cstr(femwaterControlCardsReal(r.coupledConcTolerance)));
  std::fprintf(file, "PT1  %d %3d %3d %3d\n", r.trackGridsX, r.trackGridsY, r.trackGridsZ, r.trackPattern + 1);
  std::fprintf(file, "TC1  %s\n", cstr(femwaterControlCardsReal(r.maxSimulationTime)));
  if (out.variableTimeSteps != 0)
    std::fprintf(file, "TC2  %d %3d\n", out.variableTimeSteps, r.variableTimeStepSeries);
  else
    std::fprintf(file, "TC2  %d   %s\n", out.variableTimeSteps, cstr(femwaterControlCardsReal(r.constantTimeStep)));
  // With a times option, the last number must equal the count of lines that writeTimes puts out
  // next, because the reader uses it to find where the cards resume.
  std::fprintf(file, "OC1  %d %3d %3d %3d\n", out.printDiagnostics ? 1 : 0, out.printCyclicChange ? 1 : 0,
               out.printTimesOption,
               out.printTimesOption == 0 ? out.printInterval : static_cast<int>(out.printTimes.size()));
  if (out.printTimesOption != 0) writeTimes(file, out.printTimes);
  writeCodes(file, "OC2", printCodes(), r);
  std::fprintf(file, "OC3  %d %3d %3d\n", out.binaryOutput, out.saveTimesOption,
               out.saveTimesOption == 0 ? out.saveInterval : static_cast<int>(out.saveTimes.size()));
  if (out.saveTimesOption != 0) writeTimes(file, out.saveTimes);
  writeCodes(file, "OC4", saveCodes(), r);
}

void fwWriteFluidPropertyCards(std::FILE* file) {
  // Must come before MP3 is printed, since that card takes gravity from the record. The result is
  // not tested: with an unknown unit, the gravity already in the record is written.
  fwSetGravityFromUnits();
  const femwaterrec& r = fwRecord();
  std::fprintf(file, "MP3  %s %s %s %s\n", cstr(femwaterControlCardsReal(r.waterDensity)), cstr(femwaterControlCardsReal(r.waterViscosity)),
               cstr(femwaterControlCardsReal(r.gravity)), cstr(femwaterControlCardsReal(r.waterCompressibility)));
  std::string line = "MP4 ";
  for (double a : r.coeffA) line += " " + femwaterControlCardsReal(a);
  std::fprintf(file, "%s\n", line.c_str());
}

void fwWriteInitialConditionCards(std::FILE* file) {
  const femwaterrec& r = fwRecord();
  // A transport-only run writes source 1 without a constant whatever the record holds, so reading
  // the card back sets icHeadSource to 1.
  if (r.icHeadSource != 0 || r.simulationType == 1)
    std::fputs("ICH  1\n", file);
  else
    std::fprintf(file, "ICH  0 %s\n", cstr(femwaterControlCardsReal(r.icConstantHead)));
  if (r.icConcSource != 0)
    std::fprintf(file, "ICC  %d\n", r.icConcSource);
  else
    std::fprintf(file, "ICC  %d %s\n", r.icConcSource, cstr(femwaterControlCardsReal(r.icConstantConc)));
  std::fprintf(file, "ICS  %d\n", r.icStartType);
  std::fprintf(file, "ICT  %s\n", cstr(femwaterControlCardsReal(r.hotStartTime)));
  std::fprintf(file, "ICF  %d %3d %3d\n", r.icFileBinary, r.flowFileBinary, r.flowFileTransient);
}

void fwReadModelControlCards(std::FILE* file) {
  // Starts from the top wherever earlier reading left the file; afterwards the position is at the
  // end.
  std::rewind(file);
  ControlCardReader(file, fwRecord()).Read();
}

bool fwSetGravityFromUnits() {
  char length[256] = {}, time[256] = {};
  gnGetCurrentLengthUnits(length);
  gnGetCurrentUnits(time);
  const double perSecond = gravityPerSecondSquared(length), factor = secondsSquared(time);
  // Both units have to be known before the record is touched.
  if (perSecond == 0.0 || factor == 0.0) return false;
  // With metres and days this is 9.80665 * 7464960000, about 7.3206e10 metres per day squared.
  fwRecord().gravity = perSecond * factor;
  return true;
}
