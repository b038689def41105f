/*
 * Reads the 2D file line by line through wsiReadCardLines and the 1D file as one stream of tokens,
 * storing the fields in the simulation's solver, iteration, tracking and initial-condition
 * records. Both readers turn a card's name into its place in a table and branch on the enum value
 * with the same number. A name outside the table matches no branch and sets nothing. Material
 * cards go to the record looked up by their id. The option-code tables are filled before either
 * file's cards are read, because the solver codes are translated through them.
 */
#include "models/wash123d/WashSurfaceFileReaders.h"

#include <array>

#include "base/Messages.h"
#include "base/io/CardBlockReader.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "data/materials/MaterialRecords.h"
#include "data/tree/Questions.h"
#include "models/wash123d/WashCardReading.h"
#include "models/wash123d/WashMaterialLookup.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// Throwing is off only while the card's name is taken, so a line without one raises no error here.
// The earlier mode is put back before the fields are read from the same string.
std::string firstToken(std::string& line) {
  std::string token;
  const int mode = ioSetThrowMode(0);
  ioReadToken(line, token);
  ioSetThrowMode(mode);
  return utLowerCase(token);
}

// Starts from 0, so a read that fails without throwing and leaves the value alone gives 0;
// readReal does the same.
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

// Velocity code 1 is stored as choice 0 and every other code as 1.
void readTracking(EWsMassTracking& track, int grids, int velocity) {
  track.trackingGrids = grids;
  track.velocityChoice = velocity == 1 ? 0 : 1;
}

// The card's place in the table; the table's size for any other token.
template <std::size_t N>
int cardCode(const std::string& token, const std::array<const char*, N>& cards) {
  // The match is exact, so callers lower the token's case first. The answer is used as a Card1D or
  // Card2D value, which is why "ip1" gives 3 in the 2D table and 2 in the 1D one.
  for (std::size_t k = 0; k < N; ++k)
    if (token == cards[k]) return static_cast<int>(k);
  return static_cast<int>(N);
}

// ---------------------------------------------------------------------------------------------------
// 2D, line by line

enum Card2D { k2Op2, k2Op3, k2Op5, k2Ip1, k2Pt1, k2Mp1, k2Ich, k2Icu, k2Ics, k2Ict, k2Icf, k2End };
// The names must stand in the order of Card2D, since the position found is compared with its
// values: "ich" is at position 6, which is k2Ich. A card added to one has to go in the same place
// in the other.
constexpr std::array<const char*, 12> k2DCards{"op2", "op3", "op5", "ip1", "pt1", "mp1",
                                               "ich", "icu", "ics", "ict", "icf", "end"};

int wsi2DCardCode(const std::string& token) { return cardCode(utLowerCase(token), k2DCards); }

// False for "end".
bool read2DCard(EWsSimulation& sim, int card, std::string& rest) {
  // Only "end" answers false. An unknown card, code 12, passes all the branches and answers true
  // like a card that was read.
  if (card == k2End) return false;
  if (card == k2Op2) {
    // Declarators are evaluated from left to right, which keeps the fields in file order; as
    // arguments of one call they could be read in another order. All five are read before any is
    // stored, so a field that throws leaves the options unchanged.
    const int a = readInt(rest), b = readInt(rest), c = readInt(rest), d = readInt(rest), e = readInt(rest);
    EWs2DFlowSolvOpts& s = sim.solv2DFlow;
    s.massLumping = a != 0;
    s.solver = wsiOptionNameForCode(wsSolver3DCodes, b);
    s.quadrature = wsiOptionNameForCode(wsQuadraturePairCodes, c);
    s.flowSolution = wsiOptionNameForCode(wsFlow2DModelCodes, d);
    s.eddyViscosity = e != 0;
  } else if (card == k2Op3) {
    sim.solv2DFlow.relaxation = readReal(rest);
  } else if (card == k2Op5) {
    const int code = readInt(rest);
    const double a1 = readReal(rest), a2 = readReal(rest);
    sim.solv2DFlow.waveDirections = wsiOptionNameForCode(wsWaveDirectionCodes, code);
    sim.solv2DFlow.angle1 = a1, sim.solv2DFlow.angle2 = a2;
  } else if (card == k2Ip1) {
    EWsFlowIterParams& p = sim.iter2DFlow;
    // Each field is stored as soon as it is read, so the ones before a field that throws stay set.
    p.linearIterations = readInt(rest);
    p.depthAbsCriterion = readReal(rest);
    p.velocityRelCriterion = readReal(rest);
    p.cutoffDepth = readReal(rest);
    p.cutoffVelocity = readReal(rest);
    p.rmsFactor = readReal(rest);
  } else if (card == k2Pt1) {
    const int g = readInt(rest), v = readInt(rest);
    readTracking(sim.track2DFlow, g, v);
  } else if (card == k2Mp1) {
    const int id = readInt(rest);
    // The values are read before the record is looked up. An id with no record is passed over
    // without an error, while the 1D reader throws for it.
    double v[4];
    for (double& x : v) x = readReal(rest);
    if (washmatrec* w = wsiWashPropertiesForId(id))
      w->manning2D = v[0], w->xxEddyViscosity2D = v[1], w->yyEddyViscosity2D = v[2], w->xyEddyViscosity2D = v[3];
  } else if (card == k2Ich) {
    EWs2DFlowInitConds& ic = sim.ic2DFlow;
    const int f = readInt(rest), t = readInt(rest);
    ic.levelFromFile = f != 0;
    ic.levelType = t;
    // The level is read from the line only when the file flag is 0; otherwise the level set before
    // stays.
    if (f == 0) ic.levelValue = readReal(rest);
  } else if (card == k2Icu) {
    EWs2DFlowInitConds& ic = sim.ic2DFlow;
    const int f = readInt(rest);
    ic.velocityFromFile = f != 0;
    if (f == 0) {
      ic.vx = readReal(rest);
      ic.vy = readReal(rest);
    }
  } else if (card == k2Ics) {
    sim.ic2DFlow.icType = readInt(rest);
  } else if (card == k2Ict) {
    sim.ic2DFlow.hotStartTime = readReal(rest);
  } else if (card == k2Icf) {
    sim.ic2DFlow.fileFormat = readInt(rest);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------
// 1D, token by token

enum Card1D { k1Op2, k1Op3, k1Ip1, k1Pt1, k1Mp1, k1Ich, k1Icu, k1Ics, k1Ict, k1Icf, k1End };
// Must follow the order of Card1D. There is no "op5" here, so the positions differ from the 2D
// table ("ich" is 5, not 6) and the codes of the two tables cannot be exchanged.
constexpr std::array<const char*, 11> k1DCards{"op2", "op3", "ip1", "pt1", "mp1", "ich",
                                               "icu", "ics", "ict", "icf", "end"};

int wsi1DCardCode(const std::string& token) { return cardCode(utLowerCase(token), k1DCards); }

// "end" does not stop the reading: the file simply ends after it.
void read1DCard(EWsSimulation& sim, int card, EWsTokenStream& in) {
  // An unknown token takes nothing more from the stream. The fields of a card left out here
  // therefore come back one by one as card names, match nothing and are dropped until a known name
  // turns up.
  EWs1DFlowInitConds& ic = sim.ic1DFlow;
  if (card == k1Op2) {
    const int a = in.ReadInt(), b = in.ReadInt(), c = in.ReadInt(), d = in.ReadInt(), e = in.ReadInt();
    EWs1DFlowSolvOpts& s = sim.solv1DFlow;
    s.massLumping = a != 0;
    s.SetSolverByCode(b);
    s.SetQuadratureByCode(c);
    s.SetFlowModelByCode(d);
    s.eddyViscosity = e != 0;
  } else if (card == k1Op3) {
    sim.solv1DFlow.SetRelaxation(in.ReadReal());
  } else if (card == k1Ip1) {
    EWsFlowIterParams& p = sim.iter1DFlow;
    p.linearIterations = in.ReadInt();
    p.depthAbsCriterion = in.ReadReal();
    p.velocityRelCriterion = in.ReadReal();
    p.cutoffDepth = in.ReadReal();
    p.cutoffVelocity = in.ReadReal();
    p.rmsFactor = in.ReadReal();
  } else if (card == k1Pt1) {
    const int g = in.ReadInt(), v = in.ReadInt();
    readTracking(sim.track1DFlow, g, v);
  } else if (card == k1Mp1) {
    const int id = in.ReadInt();
    const double manning = in.ReadReal(), eddy = in.ReadReal();
    washmatrec* w = wsiWashPropertiesForId(id);
    // A missing record ends the reading of the whole file, after both of the card's values have
    // been taken.
    if (!w) throw ioError("Failed to create material.");
    w->manning1D = manning, w->xxEddyViscosity1D = eddy;
  } else if (card == k1Ich) {
    const int f = in.ReadInt(), t = in.ReadInt();
    ic.levelFromFile = f != 0;
    ic.levelType = t;
    // The writer always writes the level; one that is missing or no number is passed over.
    double level = 0.0;
    if (in.TryReadReal(level)) ic.levelValue = level;
  } else if (card == k1Icu) {
    // A velocity from a file is written without vx: the next card must not be taken for it.
    const int f = in.ReadInt();
    ic.velocityFromFile = f != 0;
    double vx = 0.0;
    // With flag 0 the number is required; with any other flag it is only tried, and vx keeps its
    // old value when none is there.
    if (f == 0)
      ic.vx = in.ReadReal();
    else if (in.TryReadReal(vx))
      ic.vx = vx;
  } else if (card == k1Ics) {
    ic.icType = in.ReadInt();
  } else if (card == k1Ict) {
    ic.hotStartTime = in.ReadReal();
  } else if (card == k1Icf) {
    ic.fileFormat = in.ReadInt();
  }
}

}  // namespace

bool wsiRead2DFile(EWsSimulation& sim, const std::string& path) {
  // One empty table stands for all of them: the codes are set up on the first use and kept for
  // later files.
  if (wsSolver3DCodes.empty()) wsInitOptionCodes();
  return wsiReadCardLines(path, "2bc", "Reading 2BC file (%s)",
                          [&sim](std::string& line) { return read2DCard(sim, wsi2DCardCode(firstToken(line)), line); });
}

bool wsiRead1DFile(EWsSimulation& sim, const std::string& path) {
  WsFile file = wsiOpenForReading(path);
  if (!file) return false;
  if (wsSolverCodes.empty()) wsInitOptionCodes();
  // Turns a field that cannot be read into an exception, which the catch below makes a warning and
  // a false result. It has to be in force before the first token is taken.
  ioThrowModeScope throwing;
  // The stream works on the open file without owning it; file is declared earlier and so is closed
  // after the stream is gone.
  EWsTokenStream in(file.get());
  std::string token;
  try {
    while (in.Next(token)) read1DCard(sim, wsi1DCardCode(token), in);
  } catch (const ioexception&) {
    utMessage(MSG_WARNING, "Error reading *.1bc file.");
    return false;
  }
  return true;
}
