/*
 * Writes the text super file that ties a simulation's files together. fileNameCards first builds
 * the file cards in memory from the simulation's switches, and wsiWriteSuperFile then puts them on
 * disk, followed by the solution cards, the run settings, "END" and the cards after it. The
 * simulation is only read, so values filled in earlier, such as the path of a generated stage
 * file, must be in place beforehand. File names derived from the prefix go out without a folder,
 * and the super file reader joins the card files and meshes it opens to the folder of the super
 * file.
 */
#include "models/wash123d/WashSuperFile.h"

#include <cstdio>
#include <filesystem>

#include "base/io/FinishWriting.h"
#include "base/io/RelativePaths.h"
#include "base/text/GuidText.h"
#include "base/text/QuoteIfBlank.h"
#include "core/files/CardFiles.h"
#include "data/RefTime.h"
#include "data/tree/Questions.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"

namespace {

// Gathers cards in the order they are added, one line each.
class SuperFileText {
 public:
  void Card(const std::string& line) { text_ += line + "\n"; }
  // The name is quoted whether or not it holds a blank, so a name such as "my dam.glb" stays one
  // field.
  void Name(const char* keyword, const std::string& name) { Card(std::string(keyword) + " \"" + name + "\""); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The cards that name files.
std::string fileNameCards(const EWsSimulation& sim, const std::string& prefix) {
  // A prefix "runs/dam" splits into the folder "runs" and the base "dam", and the cards then name
  // "dam.glb", "dam.3bc" and so on.
  const std::filesystem::path path(prefix);
  const std::string base = path.filename().string();
  const std::string folder = path.parent_path().string();
  const bool any3D = sim.model3DFlow || sim.model3DTransport;
  SuperFileText f;
  f.Card("WASHSUP");
  f.Name("GLOB", base + ".glb");
  if (!sim.chemicals.empty()) f.Name("CHEM", base + ".che");
  if (any3D && sim.model2DFlow) f.Name("MAPF", base + ".wmap");
  bool geometryNamed = false;
  // Called once for each dimension in use. With separate mesh files each call writes its own card;
  // with saveGeometryZopa they share one file, so a 3D and 2D run writes a single HDFGEO card.
  const auto geometry = [&](const char* card, const char* extension) {
    if (!sim.saveGeometryZopa) {
      f.Name(card, base + extension);
    } else if (!geometryNamed) {
      f.Name("HDFGEO", base + ".geo");
      geometryNamed = true;
    }
  };
  if (any3D) {
    geometry("GO3D", ".3dm");
    f.Name("BC3F", base + ".3bc");
    if (sim.model3DTransport) f.Name("BC3T", base + ".3tp");
    // The check for chemicals also guards front(), which must not be called on an empty list. Only
    // the first chemical's file is named.
    if (sim.model3DTransport && sim.ic3DTransport.fromFile && !sim.chemicals.empty())
      f.Name("ICN3", sim.chemicals.front().icFile);
    const EWs3DFlowInitConds& ic = sim.ic3DFlow;
    // The starting condition files are the user's own, so their names go out as stored instead of
    // being built from the base name.
    if (ic.headFromFile) f.Name("IHD3", ic.headFile);
    if (ic.moistureFromFile) f.Name("IMC3", ic.moistureFile);
    if (ic.velocityFromFile) f.Name("IVL3", ic.velocityFile);
    const EWs3DOutputControl& out = sim.out3D;
    if (out.printDiagnostic || out.printFlowInfo) f.Name("PRT3", base + "_3.out");
    if (out.savePressureHead) f.Name("SHD3", base + "_3.phd");
    if (out.saveMoisture) f.Name("SMC3", base + "_3.mc");
    if (out.saveVelocity) f.Name("SVL3", base + "_3.vel");
    // Concentrations come from a transport run only; a flow run names no file for them.
    if (out.saveConcentration && sim.model3DTransport) f.Name("SCN3", base + "_3_dissolved.con");
  }
  if (sim.model2DFlow) {
    geometry("GO2D", ".2dm");
    f.Name("BC2F", base + ".2bc");
    if (sim.ic2DFlow.levelFromFile) f.Name("IWD2", sim.ic2DFlow.levelFile);
    if (sim.ic2DFlow.velocityFromFile) f.Name("IVL2", sim.ic2DFlow.velocityFile);
    if (sim.out2D.printDiagnostic) f.Name("PRT2", base + "_2.out");
    if (sim.out2D.saveDepth) f.Name("SWD2", base + "_2.wd");
    if (sim.out2D.saveVelocity) f.Name("SVL2", base + "_2.vel");
  }
  if (sim.model1DFlow) {
    geometry("GO1D", ".1dm");
    f.Name("BC1F", base + ".1bc");
    const EWs1DFlowInitConds& ic = sim.ic1DFlow;
    // Writing the 1D conditions restores levelFromFile to the user's setting even when a stage
    // file was generated, so generateFromScatter has to be tested as well.
    if (ic.levelFromFile || ic.generateFromScatter) {
      // A copy is made relative to the super file's folder; the path in the simulation stays as it
      // was.
      std::string depthFile = ic.levelFile;
      ioMakeRelativePath(folder, depthFile);
      f.Name("IWD1", depthFile);
    }
    if (ic.velocityFromFile) f.Name("IVL1", ic.velocityFile);
    if (sim.out1D.printDiagnostic) f.Name("PRT1", base + "_1.out");
    if (sim.out1D.saveDepth) f.Name("SWD1", base + "_1.wd");
    if (sim.out1D.saveVelocity) f.Name("SVL1", base + "_1.vel");
  }
  return f.Text();
}

}  // namespace

bool wsiWriteSuperFile(const EWsSimulation& sim, const std::string& prefix) {
  const std::string path = prefix + ".wss";
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    utReportFileOpenError(path);
    return false;
  }
  // The WASHSUP card opens this text and must stay first in the file: the reader recognises a
  // super file by its first token whatever the extension.
  std::fputs(fileNameCards(sim, prefix).c_str(), file);
  wsWriteSolutionCards(file);
  std::fprintf(file, "MODEL_TRANSIENT %d\n", sim.transient ? 1 : 0);
  // Stored as a date in days, which the reader turns back into a reference time.
  fnWriteRefTime(file, fnDateFromRefTime(sim.timeControl.referenceTime).days);
  std::fprintf(file, "USEDATE %d\nEND\n", sim.timeControl.useDates ? 1 : 0);
  // This card and GEN_1DIC come after "END"; the project's own reader does not stop there and
  // still picks them up.
  std::fprintf(file, "1D_CONVEYANCE_CURVES %d %d %s\n", sim.conveyanceByDivisions ? 1 : 0, sim.conveyanceDivisions,
               daFormatCardReal(sim.conveyanceDepthIncrement).c_str());
  // The set is written by its id and the data set by its name, the same pair that the stage file
  // generation uses to find them again.
  if (sim.ic1DFlow.generateFromScatter)
    std::fprintf(file, "GEN_1DIC %s %s\n", utGuidToText(sim.ic1DFlow.scatterSetId).c_str(),
                 utQuoteIfBlank(sim.ic1DFlow.scatterDatasetName).c_str());
  // The single writes above are not checked; the answer of the closing call stands for them all.
  return ioCloseWrittenFile(file);
}
