/*
 * Reads global cards back into an EWsSimulation, line by line. wsiReadGlobalFile takes the first
 * token, wsiGlobalCardCode turns it into a number, and GlobalFileRead::Card stores the rest,
 * fetching further lines from the same file for cards that span several. Time periods gather in
 * the reader object and replace the simulation's at the end; the other settings are stored as
 * their card is read. Order in the file matters: OP1 has to precede TG2, and TG1 has to precede
 * TG2 to TG4.
 */
#include "models/wash123d/WashGlobalFileReader.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/io/CardBlockReader.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "data/tree/Questions.h"
#include "models/wash123d/WashCardReading.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// The values are positions in kGlobalCards, which wsiGlobalCardCode returns unchanged, so a new
// card needs the same place in both. The last value equals the array's size and means no match.
enum GlobalCard {
  kOp1 = 0, kWashGlobalFileReaderOp2 = 1, kTg1 = 2, kTg2 = 3, kTg3 = 4, kTg4 = 5,
  kOc1 = 6, kOc2, kOc3, kOc4, kOc5, kOc6, kOc7, kOc8, kOc9,
  kGc1 = 15, kGc2 = 16, kGc4 = 17, kGc5 = 18, kGc6 = 19, kWt1 = 20,
  kUn1 = 21, kUn2 = 22, kUn3 = 23, kUn4 = 24, kWashGlobalFileReaderEnd = 25, kWashGlobalFileReaderOther = 26,
};

constexpr std::array<const char*, 26> kGlobalCards{"op1", "op2", "tg1", "tg2", "tg3", "tg4", "oc1", "oc2", "oc3",
                                                   "oc4", "oc5", "oc6", "oc7", "oc8", "oc9", "gc1", "gc2", "gc4",
                                                   "gc5", "gc6", "wt1", "un1", "un2", "un3", "un4", "end"};
// A relative tolerance: ReadWeighting compares the difference of two values with this share of
// their sum.
constexpr double kWeightTolerance = 1.1920928955078125e-07;

// Keeps a reference to the simulation and a file pointer it does not close, so both must outlive
// it. The read position is shared with the loop in wsiReadGlobalFile: lines taken here are not
// seen there.
class GlobalFileRead {
 public:
  GlobalFileRead(EWsSimulation& sim, std::FILE* file) : sim_(sim), file_(file) {}

  void Card(int card, std::string& rest) {
    switch (card) {
      case kOp1: ReadDomains(rest); break;
      case kWashGlobalFileReaderOp2: {
        // All three are read before one is stored, so a read that throws leaves the old counts in
        // place.
        int a = ReadInt(rest), b = ReadInt(rest), c = ReadInt(rest);
        sim_.nonlinear.iterations1D = a, sim_.nonlinear.iterations2D = b, sim_.nonlinear.iterations3D = c;
        break;
      }
      case kWt1: ReadWeighting(rest); break;
      case kTg1: {
        const int n = ReadInt(rest);
        // The total time is read and dropped; only the single lengths below are kept.
        ReadReal(rest);
        for (int k = 0; k < n; ++k) {
          std::string line = NextLine();
          // The step count and ratios keep their initial values until TG2 to TG4 fill them in.
          EWsTimePeriod period;
          period.length = ReadReal(line);
          periods_.push_back(period);
        }
        break;
      }
      case kTg2: case kTg3: case kTg4: ReadPeriodRatios(card, rest); break;
      case kOc1: ReadPrint(sim_.out1D, rest); break;
      case kOc4: ReadPrint(sim_.out2D, rest); break;
      case kOc7: ReadPrint(sim_.out3D, rest); break;
      case kOc2: ReadEveryOrTimes(sim_.out1D.saveMode, sim_.out1D.saveEvery, sim_.out1D.saveTimes, rest); break;
      case kOc5: ReadEveryOrTimes(sim_.out2D.saveMode, sim_.out2D.saveEvery, sim_.out2D.saveTimes, rest); break;
      case kOc8: ReadEveryOrTimes(sim_.out3D.saveMode, sim_.out3D.saveEvery, sim_.out3D.saveTimes, rest); break;
      case kGc2: ReadEveryOrTimes(sim_.out1D.xsectMode, sim_.out1D.xsectEvery, sim_.out1D.xsectTimes, rest); break;
      case kGc6: ReadEveryOrTimes(sim_.out2D.xsectMode, sim_.out2D.xsectEvery, sim_.out2D.xsectTimes, rest); break;
      case kOc3: ReadFlowSaved(sim_.out1D, rest); break;
      case kOc6: ReadFlowSaved(sim_.out2D, rest); break;
      case kOc9: Read3DSaved(rest); break;
      case kUn1: {
        // The two unit codes are read just to get to the values behind them.
        ReadInt(rest), ReadInt(rest);
        const double density = ReadReal(rest), viscosity = ReadReal(rest);
        sim_.fluid.refDensity = density, sim_.fluid.refViscosity = viscosity;
        break;
      }
      case kUn2: {
        std::array<double, 8> a{};
        // Takes the eight values in card order. a[0] and a[4] are the places where the writer
        // prints a fixed 1.0, so they are not stored.
        for (double& v : a) v = ReadReal(rest);
        EWsFluidProps& f = sim_.fluid;
        f.densityA2 = a[1], f.densityA3 = a[2], f.densityA4 = a[3];
        f.viscosityA6 = a[5], f.viscosityA7 = a[6], f.viscosityA8 = a[7];
        break;
      }
      // Cards with a code but no case, such as gc4 and gc5, are passed over like unknown ones. The
      // number lines below them go the same way, since a number matches no card name.
      default: break;
    }
  }

  std::vector<EWsTimePeriod>& Periods() { return periods_; }

 private:
  static int ReadInt(std::string& line) {
    int value = 0;
    ioReadInt(line, value);
    return value;
  }
  static double ReadReal(std::string& line) {
    double value = 0.0;
    ioReadDouble(line, value);
    return value;
  }
  // The next line of a multi-line card; a file that ends first is a read error.
  std::string NextLine() {
    std::string line;
    if (!ioReadLine(line, file_)) throw ioNoText();
    return line;
  }

  void ReadDomains(std::string& rest) {
    const int a = ReadInt(rest), b = ReadInt(rest), m = ReadInt(rest);
    sim_.model1DFlow = a == 1;
    sim_.model2DFlow = b == 1;
    // A value other than 0, 1 or 2 leaves both 3D flags as they were.
    if (m == 0) sim_.model3DFlow = false, sim_.model3DTransport = false;
    if (m == 1) sim_.model3DFlow = true, sim_.model3DTransport = false;
    if (m == 2) sim_.model3DFlow = true, sim_.model3DTransport = true;
  }

  void ReadWeighting(std::string& rest) {
    std::array<double, 6> v{};
    for (double& x : v) x = ReadReal(rest);
    EWsNonlinearOpts& n = sim_.nonlinear;
    // The first name in the table is the fallback when no code matches the value.
    n.weighting = wsTimeWeightCodes.empty() ? n.weighting : wsTimeWeightCodes.begin()->first;
    // The comparison is <= so that a code of 0 matches a value of 0, where both sides are 0. For
    // 0.5 against 0.5 the difference of 0 is tested against 1.0 times the tolerance.
    for (const auto& [name, code] : wsTimeWeightCodes)
      if (std::fabs(code - v[0]) <= std::fabs(code + v[0]) * kWeightTolerance) {
        n.weighting = name;
        break;
      }
    n.relaxStart = v[1], n.relaxMax = v[2], n.relaxMin = v[3], n.relaxIncrement = v[4], n.relaxReduction = v[5];
  }

  void ReadPeriodRatios(int card, std::string& rest) {
    const int n = ReadInt(rest);
    if (n != static_cast<int>(periods_.size())) {
      // kTg3 is 4 and kTg1 is 2, so 4 - 2 + 1 names the card TG3.
      const std::string tg = "TG" + std::to_string(card - kTg1 + 1);
      utMessage(MSG_WARNING, "The TG1 card should precede the " + tg + " card in the *.glb file.  Either the " + tg +
                                 " card was read before the TG1 card OR the number of global time intervals in the " +
                                 tg + " card does not match the number specified in the TG1 card.  Some time control "
                                 "data will be losted.");
    }
    for (int i = 0; i < n; ++i) {
      std::string line = NextLine();
      // Surplus lines are still read, so that the next card is found at its own line. Before a TG1
      // card every line is surplus.
      if (i >= static_cast<int>(periods_.size())) continue;
      EWsTimePeriod& p = periods_[static_cast<std::size_t>(i)];
      if (card == kTg2) {
        const int steps = ReadInt(line);
        p.steps3DFlow = steps;
        // Depends on the flag ReadDomains sets from OP1; with transport off, a second number on
        // the line is ignored.
        if (sim_.model3DTransport) p.ratio3DTrans = ReadInt(line);
      } else {
        (card == kTg3 ? p.ratio2DFlow : p.ratio1DFlow) = ReadInt(line);
      }
    }
  }

  // Mode 0: N on the same line; otherwise a count and that many lines of one time each.
  void ReadEveryOrTimes(std::int32_t& mode, std::int32_t& every, std::vector<double>& times, std::string& rest) {
    const int m = ReadInt(rest);
    const int n = ReadInt(rest);
    mode = m;
    // Mode 0 leaves the old times alone, and the other branch leaves the old N.
    if (m == 0) {
      every = n;
      return;
    }
    // Filled apart and moved over whole, so a failure part-way keeps the old times, although the
    // mode has changed by then.
    std::vector<double> read;
    for (int k = 0; k < n; ++k) {
      std::string line = NextLine();
      read.push_back(ReadReal(line));
    }
    times = std::move(read);
  }

  template <class Control>
  void ReadPrint(Control& out, std::string& rest) {
    const int p = ReadInt(rest);
    ReadEveryOrTimes(out.printMode, out.printEvery, out.printTimes, rest);
    // The flag stands first on the card but is stored last, once the mode part has been read
    // without an exception.
    out.printDiagnostic = p != 0;
  }

  std::vector<int> ReadCodes(std::string& rest) {
    const int k = ReadInt(rest);
    std::vector<int> codes;
    // The codes stand on the card's own line behind their count; a count of 0 or less gives an
    // empty list.
    for (int i = 0; i < k; ++i) codes.push_back(ReadInt(rest));
    return codes;
  }

  void ReadFlowSaved(EWsFlowOutputControl& out, std::string& rest) {
    const std::vector<int> codes = ReadCodes(rest);
    out.saveDepth = out.saveVelocity = false;
    for (int c : codes) {
      if (c == 1) out.saveDepth = true;
      if (c == 2) out.saveVelocity = true;
    }
  }

  void Read3DSaved(std::string& rest) {
    const std::vector<int> codes = ReadCodes(rest);
    EWs3DOutputControl& o = sim_.out3D;
    // The card names only the kinds that are saved, so all flags are cleared first. Codes 1 and 3
    // then turn on pressure head and velocity; codes outside 1 to 4 are ignored.
    o.savePressureHead = o.saveMoisture = o.saveVelocity = o.saveConcentration = false;
    for (int c : codes) {
      if (c == 1) o.savePressureHead = true;
      if (c == 2) o.saveMoisture = true;
      if (c == 3) o.saveVelocity = true;
      if (c == 4) o.saveConcentration = true;
    }
  }

  EWsSimulation& sim_;
  std::FILE* file_;
  std::vector<EWsTimePeriod> periods_;
};

}  // namespace

int wsiGlobalCardCode(const std::string& token) {
  // The table is in lower case, so "TG1" becomes "tg1" and gives 2.
  const std::string card = utLowerCase(token);
  for (std::size_t k = 0; k < kGlobalCards.size(); ++k)
    if (card == kGlobalCards[k]) return static_cast<int>(k);
  return kWashGlobalFileReaderOther;
}

bool wsiReadGlobalFile(EWsSimulation& sim, const std::string& path) {
  WsFile file = wsiOpenForReading(path);
  if (!file) {
    utReportFileOpenError(path);
    return false;
  }
  ioSetLineNumber(file.get(), 0);
  ioThrowModeScope throwing;
  // ReadWeighting looks its name up in this table, so it has to be filled before the first card is
  // read.
  if (wsTimeWeightCodes.empty()) wsInitOptionCodes();
  GlobalFileRead read(sim, file.get());
  bool result = true;
  std::string line;
  while (ioReadLine(line, file.get())) {
    try {
      std::string token;
      // Throw mode 0 covers the card name alone; the earlier mode is back before Card reads the
      // values.
      const int mode = ioSetThrowMode(0);
      ioReadToken(line, token);
      ioSetThrowMode(mode);
      const int card = wsiGlobalCardCode(token);
      if (card == kWashGlobalFileReaderEnd) break;
      read.Card(card, line);
    } catch (const ioexception&) {
      wsiWarnLineError("glb", ioGetLineNumber(file.get()));
      // The loop goes on after a failure, and settings stored before it stay.
      result = false;
    }
  }
  // Runs after failed lines too; a file without a TG1 card leaves the simulation with no periods.
  sim.timeControl.periods = std::move(read.Periods());
  return result;
}
