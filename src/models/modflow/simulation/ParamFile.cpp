// The parameter file (".param", named by the super file's "MPARAM" card): one BEGPAR ... ENDPAR block
// of keyword lines per parameter in list order, then the run values after "STOVALS" when the
// simulation is stochastic. Keywords compare without regard to case; '#' starts a comment line.
#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

std::function<bool(mfparameterlist&, std::vector<std::vector<double>>&)> parametersDialog;

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }
std::string flag(bool on) { return real(on ? 1.0 : 0.0); }

void writeBlock(std::FILE* f, const EMf2kParam& p, int runOption) {
  std::fprintf(f, "BEGPAR\n");
  std::fprintf(f, "NAME \"%s\"\n", p.name.c_str());
  std::fprintf(f, "TYPE %s\n", mfGetParamTypeName(p.type));
  std::fprintf(f, "KEY %d\n", p.key);
  std::fprintf(f, "VALUE %s %s %s\n", real(p.startValue).c_str(), real(p.min).c_str(), real(p.max).c_str());
  std::fprintf(f, "ANALYZE %s\n", flag(p.analyze).c_str());
  std::fprintf(f, "SOLVE %s\n", flag(p.solve).c_str());
  std::fprintf(f, "RANDOMIZE %s\n", flag(p.randomize).c_str());
  if (p.logTransform) std::fprintf(f, "LOGXFORM\n");
  std::fprintf(f, "BSCAL %s\n", real(p.bscal).c_str());
  if (p.tiedTo) std::fprintf(f, "TIED \"%s\"\n", p.tiedTo->name.c_str());
  if (p.usesPilotPoints) {
    std::fprintf(f, "BEGPILOT\n");
    p.PilotPoints().WriteCards(f);
    std::fprintf(f, "ENDPILOT\n");
  }
  std::fprintf(f, "SCATINDEX %d\n", p.scatterIndex);
  std::fprintf(f, "DIST %d\n", p.distribution);
  std::fprintf(f, "STDEV %s\n", real(p.stdDev).c_str());
  std::fprintf(f, "NSEG %d\n", p.numSegments);
  std::fprintf(f, "ARRAYTYPE %d\n", p.GetEffectiveArrayType(runOption));
  std::fprintf(f, "TREEPATH %s\n", p.treePath.c_str());
  std::fprintf(f, "ENDPAR\n");
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool readFlag(std::string& line, bool& value) {
  int number = 0;
  if (!ioReadInt(line, number)) return false;
  value = number != 0;
  return true;
}

// What one block carries; fields a block omits keep what the block before it left.
struct paramblock {
  mf2kparamfields fields;
  bool pilot = false;
  std::unique_ptr<EInterpOptions> pilotPoints = std::make_unique<EInterpOptions>(false, false);

  void Begin() {
    pilot = false;
    fields.scatterIndex = -1;
    fields.analyze = fields.solve = fields.randomize = false;
  }
};

void storeBlock(mfparameterlist& list, paramblock& block) {
  mf2kparamfields& f = block.fields;
  // Names with "999" belong to the package writers' catch-all parameters.
  if (f.name.find("999") == std::string::npos) {
    EMf2kParam* record = EMf2kParam::FindByName(list, f.name);
    if (!record) {
      list.emplace_back("param", 0, -1, 0.1);
      record = &list.back();
    }
    f.usesPilotPoints = block.pilot;
    record->Set(f);
    if (block.pilot) record->SetPilotPoints(*block.pilotPoints);
  }
  f.tiedName.clear();
  f.logTransform = false;
}

bool readRunValues(std::FILE* file, std::vector<std::vector<double>>& table) {
  table.clear();
  std::string line;
  while (ioReadLine(line, file)) {
    std::vector<double> row;
    for (double v; ioReadDouble(line, v);) row.push_back(v);
    table.push_back(std::move(row));
  }
  return true;
}

// Reads one keyword line into the block; false for an unknown keyword or an unreadable number.
bool readKeyword(const std::string& keyword, std::string& line, std::FILE* file, paramblock& b) {
  mf2kparamfields& f = b.fields;
  if (keyword == "name") return ioReadToken(line, f.name);
  if (keyword == "type") {
    std::string name;
    if (!ioReadToken(line, name)) return false;
    f.type = mfParamTypeFromName(name);
    return true;
  }
  if (keyword == "key") return ioReadInt(line, f.key);
  if (keyword == "value") return ioReadDouble(line, f.value) && ioReadDouble(line, f.min) && ioReadDouble(line, f.max);
  if (keyword == "analyze") return readFlag(line, f.analyze);
  if (keyword == "solve") return readFlag(line, f.solve);
  if (keyword == "randomize") return readFlag(line, f.randomize);
  if (keyword == "use") {
    bool on = false;
    if (!readFlag(line, on)) return false;
    f.analyze = f.solve = f.randomize = on;
    return true;
  }
  if (keyword == "logxform") return f.logTransform = true;
  if (keyword == "bscal") return ioReadDouble(line, f.bscal);
  if (keyword == "tied") return ioReadToken(line, f.tiedName);
  if (keyword == "scatindex") return ioReadInt(line, f.scatterIndex);
  if (keyword == "regul") {
    int unused = 0;
    return ioReadInt(line, unused);
  }
  if (keyword == "dist") return ioReadInt(line, f.distribution);
  if (keyword == "stdev") return ioReadDouble(line, f.stdDev);
  if (keyword == "nseg") return ioReadInt(line, f.numSegments);
  if (keyword == "arraytype") return ioReadInt(line, f.arrayType);
  if (keyword == "treepath") {
    const std::size_t start = line.find_first_not_of(" \t,");
    f.treePath = start == std::string::npos ? std::string() : line.substr(start);
    // Some files name the set from the node up to its root; the lookups read root first.
    if (ptGetPathOrder(f.treePath) == 1) ptReversePath(f.treePath);
    return true;
  }
  if (keyword == "begpilot") {
    // The options' own reader starts after their INTERPOPTBEG line.
    std::string begin;
    if (!ioReadLine(begin, file)) return false;
    *b.pilotPoints = EInterpOptions(false, false);
    b.pilotPoints->ReadCards(file);
    b.pilot = true;
    return true;
  }
  return keyword == "endpilot";
}

// A stored folder path that the tree no longer holds falls back to the first folder; with none,
// a run on this kind of set goes back to parameter randomization.
void checkSetName(EMfSimulation& s, mfstoobject& chosen, int kind, int method) {
  if (chosen.text == "Empty" || chosen.text.empty()) return;
  const std::vector<ETreeItem*> folders = mfGetStochasticSetFolders(kind);
  if (folders.empty()) {
    // A run on the other kind of set, or on parameters, does not depend on this choice.
    if (s.sto1 != method) return;
    s.runFlags[2] = false;
    s.sto1 = kStochasticParameters;
    return;
  }
  for (const ETreeItem* folder : folders)
    if (ptGetItemNamePath(folder) == chosen.text) return;
  chosen.text = ptGetItemNamePath(folders.front());
}

}  // namespace

bool EMfSimulation::WriteParamFile(const std::string& basePath) const {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen((basePath + ".param").c_str(), "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  for (const EMf2kParam& p : parameters) writeBlock(f, p, runMethod);
  if (runFlags[2] && !runValues.empty()) {
    std::fprintf(f, "STOVALS\n");
    for (const std::vector<double>& row : runValues) {
      for (double v : row) std::fprintf(f, "%s ", real(v).c_str());
      std::fprintf(f, "\n");
    }
  }
  // A close that fails loses the file as surely as a failed write.
  return ioCloseWrittenFile(file.release());
}

bool EMfSimulation::ReadParamFile(std::FILE* file) {
  paramblock block;
  std::string line;
  bool ok = true;
  while (ok && ioReadLine(line, file)) {
    // An empty line is passed over instead of ending the read.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    std::string keyword;
    ioReadToken(line, keyword);
    keyword = lower(keyword);
    if (keyword == "begpar") {
      block.Begin();
    } else if (keyword == "endpar") {
      storeBlock(parameters, block);
    } else if (keyword == "stovals") {
      readRunValues(file, runValues);
    } else {
      ok = readKeyword(keyword, line, file, block);
    }
  }
  EMf2kParam::ResolveTiedNames(parameters);
  return ok;
}

void EMfSimulation::EditParameters() {
  if (!parametersDialog) return;
  mfparameterlist copy = parameters;
  // The copy's ties point into the original list: tie them again by name.
  auto original = parameters.begin();
  for (EMf2kParam& p : copy) {
    if (original->tiedTo) p.tiedName = original->tiedTo->name;
    ++original;
  }
  EMf2kParam::ResolveTiedNames(copy);
  std::vector<std::vector<double>> values = runValues;
  if (!parametersDialog(copy, values)) return;
  parameters = std::move(copy);
  runValues = std::move(values);
  ptInvalidateModflowArrays(-1);
  setProjectModifiedFlags(PM_MODFLOW, 1);
}

int EMfSimulation::GetRunCount() const {
  if (parameters.empty()) return 0;
  if (sto2 == 1) return EMf2kParam::GetSegmentProduct(parameters, runMethod);
  return sto3;
}

std::vector<ETreeItem*> mfGetStochasticSetFolders(int kind) {
  std::vector<ETreeItem*> folders;
  if (const ETreeItem* grid = ptGetRootItem(SLOT_GRID3D)) ptFindItemsOfKind(grid, kind, folders);
  return folders;
}

void EMfSimulation::CheckMaterialSetName() {
  checkSetName(*this, stoObjects[0], TI_3DGRIDMATSIM, kStochasticMaterialSets);
}
void EMfSimulation::CheckHufSetName() { checkSetName(*this, stoObjects[1], TI_HUFDATASIM, kStochasticHufSets); }

void mfSetParametersDialog(
    std::function<bool(mfparameterlist& parameters, std::vector<std::vector<double>>& runValues)> dialog) {
  parametersDialog = std::move(dialog);
}

bool mfHasParametersDialog() { return static_cast<bool>(parametersDialog); }
