/*
 * Reads the 3D flow and 3D transport files back into a simulation and into the material records.
 * The flow file is opened twice: the first opening scans it once for the curve ids that SP1 cards
 * name and again to load those curves, the second runs through the cards as a stream of tokens.
 * This order lets SP1 cards name curves that stand later in the file. The transport file goes line
 * by line, a code for the first token choosing the fields to fill. Cards that neither reader knows
 * are passed over.
 */
#include "models/wash123d/Wash3DFileReaders.h"

#include <map>
#include <set>

#include "base/io/CardBlockReader.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "data/materials/MP1Card.h"
#include "data/materials/MaterialRecords.h"
#include "data/series/XYSeriesFiles.h"
#include "data/tree/Questions.h"
#include "models/wash123d/WashCardReading.h"
#include "models/wash123d/WashMaterialLookup.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// Takes the first token off the line, so that the caller's next read gets the card's first value.
// Throwing is off meanwhile, so a blank line gives an empty token, which matches no card; the
// caller's mode is put back afterwards.
std::string firstToken(std::string& line) {
  std::string token;
  const int mode = ioSetThrowMode(0);
  ioReadToken(line, token);
  ioSetThrowMode(mode);
  return utLowerCase(token);
}

// ---------------------------------------------------------------------------------------------------
// 3D flow: the curves first, then the cards token by token

// The moisture, conductivity and capacity curve ids of every SP1 card.
std::set<int> wantedSeries(std::FILE* file) {
  std::set<int> ids;
  const int mode = ioSetThrowMode(0);
  std::string line;
  while (ioReadLine(line, file)) {
    if (firstToken(line) != "sp1") continue;
    int material = 0, curves[3] = {0, 0, 0};
    // A card with fewer than four readable integers adds no ids at all.
    if (ioReadInt(line, material) && ioReadInt(line, curves[0]) && ioReadInt(line, curves[1]) &&
        ioReadInt(line, curves[2]))
      ids.insert(curves, curves + 3);
  }
  ioSetThrowMode(mode);
  return ids;
}

// Reads each wanted curve once into the store; the ids the store gave them, by the ids they had in the file.
std::map<int, int> readWantedSeries(std::FILE* file, const std::set<int>& wanted) {
  std::map<int, int> read;
  const int mode = ioSetThrowMode(0);
  std::string line;
  while (ioReadLine(line, file)) {
    if (firstToken(line) != "xys") continue;
    int id = 0;
    if (!ioReadInt(line, id) || !wanted.count(id) || read.count(id)) continue;
    // The header line has been consumed by now, and xyReadSeries reads it again itself, so the
    // file must step back one line first.
    if (!ioBackUpLines(file, 1)) break;
    xyReadSeries(file, "", false, true);
    read[id] = xyGetSeriesIdForFileId(id);
  }
  ioSetThrowMode(mode);
  return read;
}

// A curve the file did not hold is none, whatever other curve once had that id in its own file.
int seriesFor(const std::map<int, int>& read, int fileId) {
  const auto found = read.find(fileId);
  return found == read.end() ? -1 : found->second;
}

// One card of the flow file; false for "end".
bool read3DFlowCard(EWsSimulation& sim, const std::string& card, EWsTokenStream& in,
                    const std::map<int, int>& series) {
  if (card == "end") return false;
  if (card == "op2") {
    // Separate declarations fix the order of the five reads; as arguments of one call they could
    // run in any order.
    const int a = in.ReadInt(), b = in.ReadInt(), c = in.ReadInt(), d = in.ReadInt(), e = in.ReadInt();
    sim.steadyStateIC = a == 0;
    EWs3DFlowSolvOpts& s = sim.solv3DFlow;
    s.massLumping = b != 0;
    s.solver = wsiOptionNameForCode(wsSolver3DCodes, c);
    s.quadrature = wsiOptionNameForCode(wsQuadraturePairCodes, d);
    s.flowSolution = wsiOptionNameForCode(wsFlow3DSolutionCodes, e);
    // Code -10 switches 3D flow off; no other code touches the flag, so it is never switched on
    // here.
    if (e == -10) sim.model3DFlow = false;
  } else if (card == "op3") {
    sim.solv3DFlow.relaxation = in.ReadReal();
  } else if (card == "ip1") {
    EWs3DFlowIterParams& p = sim.iter3DFlow;
    // These go straight into the simulation, so when a value fails to read, the ones before it
    // have already been changed.
    p.linearIterations = in.ReadInt();
    p.steadyAbsCriterion = in.ReadReal();
    p.transientAbsCriterion = in.ReadReal();
    p.cutoffVelocity = in.ReadReal();
    p.minRelConductivity = in.ReadReal();
  } else if (card == "mp1") {
    mlSetMP1Flag(in.ReadInt());
  } else if (card == "mp2") {
    const int id = in.ReadInt();
    double v[8];
    // All eight values are read before the material is looked up, so an unknown id still uses up
    // its card and the stream stands at the next one.
    for (double& x : v) x = in.ReadReal();
    if (washmatrec* w = wsiWashPropertiesForId(id)) {
      w->kxx = v[0], w->kyy = v[1], w->kzz = v[2], w->kxy = v[3], w->kxz = v[4], w->kyz = v[5];
      w->compressibility = v[6], w->effPorosity = v[7];
    }
  } else if (card == "sp1") {
    const int id = in.ReadInt(), moisture = in.ReadInt(), conductivity = in.ReadInt(), capacity = in.ReadInt();
    const double ponding = in.ReadReal(), minHead = in.ReadReal();
    if (washmatrec* w = wsiWashPropertiesForId(id)) {
      w->moistureCurve = seriesFor(series, moisture);
      w->relCondCurve = seriesFor(series, conductivity);
      w->waterCapCurve = seriesFor(series, capacity);
      w->pondingDepth = ponding, w->minPressureHead = minHead;
    }
  } else if (card == "ich") {
    EWs3DFlowInitConds& ic = sim.ic3DFlow;
    const int f = in.ReadInt(), t = in.ReadInt();
    ic.headFromFile = f != 0;
    ic.headType = t;
    // The value follows only when the first number is 0: "ICH 0 2 15.5" sets headType 2 and
    // headValue 15.5, while "ICH 1 2" ends there.
    if (f == 0) ic.headValue = in.ReadReal();
  } else if (card == "icu") {
    EWs3DFlowInitConds& ic = sim.ic3DFlow;
    const int f = in.ReadInt();
    ic.velocityFromFile = f != 0;
    if (f == 0) {
      ic.vx = in.ReadReal();
      ic.vy = in.ReadReal();
      ic.vz = in.ReadReal();
    }
  } else if (card == "icm") {
    const int f = in.ReadInt();
    sim.ic3DFlow.moistureFromFile = f != 0;
    if (f == 0) sim.ic3DFlow.moistureValue = in.ReadReal();
  } else if (card == "ics") {
    sim.ic3DFlow.icType = in.ReadInt();
  } else if (card == "ict") {
    sim.ic3DFlow.hotStartTime = in.ReadReal();
  } else if (card == "icf") {
    sim.ic3DFlow.fileFormat = in.ReadInt();
  }
  // Tokens that match no card end up here too. A boundary-condition card is thus passed over token
  // by token, its numbers included.
  return true;
}

// ---------------------------------------------------------------------------------------------------
// 3D transport: line by line

enum TransportCard { kOp2, kOp3, kIp2, kPt1, kMp5, kIc1, kIc2, kIc3, kEnd = 9, kOther = 10 };

// The place in the table is the enum value, so the two must keep the same order: "mp5" stands at
// index 4, which is kMp5.
int wsi3DTransportCardCode(const std::string& card) {
  static const char* const kCards[] = {"op2", "op3", "ip2", "pt1", "mp5", "ic1", "ic2", "ic3"};
  for (int k = 0; k < 8; ++k)
    if (card == kCards[k]) return k;
  return card == "end" ? kEnd : kOther;
}

int readInt(std::string& line) {
  int value = 0;
  ioReadInt(line, value);
  return value;
}

double readReal(std::string& line) {
  double value = 0.0;
  ioReadDouble(line, value);
  return value;
}

void read3DTransportCard(EWsSimulation& sim, int card, std::string& rest) {
  switch (card) {
    case kOp2: {
      const int a = readInt(rest), b = readInt(rest), c = readInt(rest), d = readInt(rest), e = readInt(rest);
      EWs3DTransSolvOpts& s = sim.solv3DTransport;
      s.massLumping = a != 0;
      s.solver = wsiOptionNameForCode(wsSolver3DCodes, b);
      s.quadrature = wsiOptionNameForCode(wsQuadraturePairCodes, c);
      s.adaptedPredictor = d != 0;
      s.upstreamWeighting = e != 0;
      break;
    }
    case kOp3: sim.solv3DTransport.relaxation = readReal(rest); break;
    case kIp2: {
      const int n = readInt(rest);
      const double steady = readReal(rest), transient = readReal(rest);
      sim.iter3DTransport.linearIterations = n;
      sim.iter3DTransport.steadyRelCriterion = steady;
      sim.iter3DTransport.transientRelCriterion = transient;
      break;
    }
    case kPt1: {
      const int g = readInt(rest), v = readInt(rest);
      sim.track3DTransport.trackingGrids = g;
      // A 1 in the file becomes 0 and whatever else becomes 1: "PT1 2 1" gives trackingGrids 2 and
      // velocityChoice 0.
      sim.track3DTransport.velocityChoice = v == 1 ? 0 : 1;
      break;
    }
    case kMp5: {
      const int id = readInt(rest);
      double v[5];
      for (double& x : v) x = readReal(rest);
      if (washmatrec* w = wsiWashPropertiesForId(id)) {
        w->bulkDensity = v[0], w->longDispersivity = v[1], w->transLongDispRatio = v[2];
        // The flow file's MP2 card sets effPorosity as well, so the material keeps the value of
        // whichever file is read last.
        w->tortuosity = v[3], w->effPorosity = v[4];
      }
      break;
    }
    case kIc1: sim.ic3DTransport.fromFile = readInt(rest) != 0; break;
    case kIc2: {
      const int id = readInt(rest);
      sim.SetChemicalInitialConc(id, readReal(rest));
      break;
    }
    default: break;
  }
}

}  // namespace

bool wsiRead3DFlowFile(EWsSimulation& sim, const std::string& path) {
  std::map<int, int> series;
  {
    WsFile file = wsiOpenForReading(path);
    if (!file) {
      utReportFileOpenError(path);
      return false;
    }
    const std::set<int> wanted = wantedSeries(file.get());
    std::rewind(file.get());
    series = readWantedSeries(file.get(), wanted);
  }
  // From here a bad value throws, unlike in the two curve scans, which turn throwing off and skip
  // what they cannot read.
  ioThrowModeScope throwing;
  WsFile file = wsiOpenForReading(path);
  if (!file) {
    utReportFileOpenError(path);
    return false;
  }
  if (wsSolver3DCodes.empty()) wsInitOptionCodes();
  EWsFileProgress progress(file.get(), "Reading 3BC file (%s)", path);
  EWsTokenStream in(file.get());
  bool result = true;
  std::string token;
  while (in.Next(token)) {
    try {
      if (!read3DFlowCard(sim, utLowerCase(token), in, series)) break;
    } catch (const ioexception&) {
      // A bad card makes the result false but does not stop the reading; the loop goes on with the
      // next token, and the cards after it still take effect.
      wsiWarnLineError("3bc", in.LineNumber());
      result = false;
    }
    progress.Update();
  }
  return result;
}

bool wsiRead3DTransportFile(EWsSimulation& sim, const std::string& path) {
  if (wsSolver3DCodes.empty()) wsInitOptionCodes();
  return wsiReadCardLines(path, "3tp", "Reading 3TP file (%s)", [&sim](std::string& line) {
    const int card = wsi3DTransportCardCode(firstToken(line));
    if (card == kEnd) return false;
    read3DTransportCard(sim, card, line);
    return true;
  });
}
