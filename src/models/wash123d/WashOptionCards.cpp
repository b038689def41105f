// The cards of the option records, as the domain files carry them: codes through the option-name
// tables (0 for a text a table does not hold), reals in the card files' form.
#include <string>

#include "core/files/CardFiles.h"
#include "models/wash123d/WashOptionCodes.h"
#include "models/wash123d/WashOptions.h"

namespace {

std::string washOptionCardsReal(double value) { return daFormatCardReal(value); }
// The pointer is valid only while its string lives. The temporaries passed below last until the
// end of the full expression, so through the fprintf call; storing the result in a variable first
// would leave it dangling.
const char* text(const std::string& s) { return s.c_str(); }

}  // namespace

// True means that a file was given, not that the text reached the disk; the same holds for the
// other card writers here.
bool EWs3DFlowIterParams::WriteCard(std::FILE* file) const {
  if (!file) return false;
  std::fprintf(file, "IP1 %d %s %s %s %s\n", linearIterations, text(washOptionCardsReal(steadyAbsCriterion)),
               text(washOptionCardsReal(transientAbsCriterion)), text(washOptionCardsReal(cutoffVelocity)), text(washOptionCardsReal(minRelConductivity)));
  return true;
}

bool EWs3DTransIterParams::WriteCard(std::FILE* file) const {
  if (!file) return false;
  std::fprintf(file, "IP2 %d %s %s\n", linearIterations, text(washOptionCardsReal(steadyRelCriterion)),
               text(washOptionCardsReal(transientRelCriterion)));
  return true;
}

// Shares the IP1 name with the 3D flow card but has five reals after the count instead of four, so
// the two layouts are not interchangeable.
bool EWsFlowIterParams::WriteCard(std::FILE* file) const {
  if (!file) return false;
  std::fprintf(file, "IP1 %d %s %s %s %s %s\n", linearIterations, text(washOptionCardsReal(depthAbsCriterion)),
               text(washOptionCardsReal(velocityRelCriterion)), text(washOptionCardsReal(cutoffDepth)), text(washOptionCardsReal(cutoffVelocity)),
               text(washOptionCardsReal(rmsFactor)));
  return true;
}

bool EWsMassTracking::WriteCard(std::FILE* file) const {
  if (!file) return false;
  // The stored choice counts from 0 and the card from 1: 0 is written as 1, and every other value
  // as 2.
  std::fprintf(file, "PT1 %d %d\n", trackingGrids, velocityChoice == 0 ? 1 : 2);
  return true;
}

bool EWs3DFlowSolvOpts::WriteCards(std::FILE* file, int runType) const {
  if (!file) return false;
  // The run type comes from the caller because this record does not hold it. With the default
  // options and runType 1 the line is "OP2 1 0 1 11 1": no lumping, solver 1, quadrature 11,
  // Galerkin 1.
  std::fprintf(file, "OP2 %d %d %d %d %d\n", runType, massLumping ? 1 : 0, wsOptionCode(wsSolver3DCodes, solver),
               wsOptionCode(wsQuadraturePairCodes, quadrature), wsOptionCode(wsFlow3DSolutionCodes, flowSolution));
  std::fprintf(file, "OP3 %s\n", text(washOptionCardsReal(relaxation)));
  return true;
}

bool EWs3DTransSolvOpts::WriteCards(std::FILE* file) const {
  if (!file) return false;
  // No run type or flow solution here; the two flags take the last places. The defaults give "OP2
  // 0 1 11 0 0".
  std::fprintf(file, "OP2 %d %d %d %d %d\n", massLumping ? 1 : 0, wsOptionCode(wsSolver3DCodes, solver),
               wsOptionCode(wsQuadraturePairCodes, quadrature), adaptedPredictor ? 1 : 0, upstreamWeighting ? 1 : 0);
  std::fprintf(file, "OP3 %s\n", text(washOptionCardsReal(relaxation)));
  return true;
}

bool EWs2DFlowSolvOpts::WriteCards(std::FILE* file) const {
  if (!file) return false;
  // The 2D solver and quadrature use the 3D tables, while the flow model has its own. The defaults
  // give "OP2 0 1 11 4 0".
  std::fprintf(file, "OP2 %d %d %d %d %d\n", massLumping ? 1 : 0, wsOptionCode(wsSolver3DCodes, solver),
               wsOptionCode(wsQuadraturePairCodes, quadrature), wsOptionCode(wsFlow2DModelCodes, flowSolution),
               eddyViscosity ? 1 : 0);
  std::fprintf(file, "OP3 %s\n", text(washOptionCardsReal(relaxation)));
  // Both angles are written whatever the wave direction is, so the card keeps three fields; the
  // default direction gives -1 in the first.
  std::fprintf(file, "OP5 %d %s %s\n", wsOptionCode(wsWaveDirectionCodes, waveDirections), text(washOptionCardsReal(angle1)),
               text(washOptionCardsReal(angle2)));
  return true;
}

bool EWs1DFlowSolvOpts::WriteCards(std::FILE* file) const {
  if (!file) return false;
  // The 1D tables number differently from the 3D ones: quadrature is 1 or 2, not a pair code. The
  // defaults give "OP2 0 0 1 1 0". Here 0 is the real code of "Direct Band", so it cannot be told
  // from an unknown solver text.
  std::fprintf(file, "OP2 %d %d %d %d %d\n", massLumping ? 1 : 0, wsOptionCode(wsSolverCodes, solver),
               wsOptionCode(wsQuadratureCodes, quadrature), wsOptionCode(wsFlow1DModelCodes, flowSolution),
               eddyViscosity ? 1 : 0);
  std::fprintf(file, "OP3 %s\n", text(washOptionCardsReal(relaxation)));
  return true;
}

// These setters undo the table lookups of WriteCards: solver code 2 stores "Incomplete Cholesky
// PCG", and WriteCards turns that text into 2 again.
void EWs1DFlowSolvOpts::SetSolverByCode(int code) { wsiAssignOptionByCode(wsSolverCodes, code, solver); }
void EWs1DFlowSolvOpts::SetQuadratureByCode(int code) { wsiAssignOptionByCode(wsQuadratureCodes, code, quadrature); }
void EWs1DFlowSolvOpts::SetFlowModelByCode(int code) {
  wsiAssignOptionByCode(wsFlow1DModelCodes, code, flowSolution);
}

bool EWs3DFlowInitConds::WriteCards(std::FILE* file) const {
  if (!file) return false;
  // The first field tells whether the head comes from a file. In that case a literal 0.0 fills the
  // value's place, so ICH has three fields either way; headValue and the file's name are not
  // written.
  if (headFromFile)
    std::fprintf(file, "ICH %d %d 0.0\n", 1, headType);
  else
    std::fprintf(file, "ICH %d %d %s\n", 0, headType, text(washOptionCardsReal(headValue)));
  // Unlike ICH, the ICU and ICM cards stop after the flag when a file supplies the values.
  if (velocityFromFile)
    std::fprintf(file, "ICU %d\n", 1);
  else
    std::fprintf(file, "ICU %d %s %s %s\n", 0, text(washOptionCardsReal(vx)), text(washOptionCardsReal(vy)), text(washOptionCardsReal(vz)));
  if (moistureFromFile)
    std::fprintf(file, "ICM %d\n", 1);
  else
    std::fprintf(file, "ICM %d %s\n", 0, text(washOptionCardsReal(moistureValue)));
  // Written for cold starts as well, with whatever time and format the record holds.
  std::fprintf(file, "ICS %d\nICT %s\nICF %d\n", icType, text(washOptionCardsReal(hotStartTime)), fileFormat);
  return true;
}

bool EWs3DTransInitConds::WriteCards(std::FILE* file, const std::vector<EWsChemical>& chemicals) const {
  if (!file) return false;
  std::fprintf(file, "IC1 %d\n", fromFile ? 1 : 0);
  // One line per chemical in list order, also when fromFile is set. The id links the line to its
  // chemical, so ids must be unique in the list.
  for (const EWsChemical& c : chemicals) std::fprintf(file, "IC2 %d %s\n", c.id, text(washOptionCardsReal(c.icConcentration)));
  return true;
}

bool EWsFlowInitConds::Write(std::FILE* file, int velocityComponents) const {
  if (!file) return false;
  if (levelFromFile)
    std::fprintf(file, "ICH %d %d 0.0\n", 1, levelType);
  else
    std::fprintf(file, "ICH %d %d %s\n", 0, levelType, text(washOptionCardsReal(levelValue)));
  if (velocityFromFile) {
    std::fprintf(file, "ICU %d\n", 1);
  } else {
    // The line is left open so that vy can follow; the newline comes after it. One component gives
    // "ICU 0 vx", two or more give "ICU 0 vx vy".
    std::fprintf(file, "ICU %d %s", 0, text(washOptionCardsReal(vx)));
    if (velocityComponents > 1) std::fprintf(file, " %s", text(washOptionCardsReal(vy)));
    std::fputc('\n', file);
  }
  std::fprintf(file, "ICS %d\nICT %s\nICF %d\n", icType, text(washOptionCardsReal(hotStartTime)), fileFormat);
  return true;
}
