// The MODFLOW-2000 super file: grid numbering, origin, rotation and layer spacing, materials, the
// simulation's settings, and the NAME card that imports the package files.
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "base/Messages.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/CardPaths.h"
#include "models/modflow/import/CardTypes.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/import/SuperFileOptionCards.h"
#include "models/modflow/import/mf2k/ImportedGrid.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The material cards of this format alone: the property and its flag byte in the MODFLOW record.
struct materialcard {
  // A pointer to member lets one reader serve all these cards, whichever property they set.
  double modflowmatrec::*value;
  int flag;  // -1: no flag on the card
  // Picks the lookup in readMaterialCard: true asks mlGetMaterialById for the material, false
  // walks the material list and sets the entries that carry the id.
  bool creates;
};
// Built on the first call and kept. The keys are upper case because the card loop raises the card
// word before it looks here.
const std::map<std::string, materialcard>& materialCards() {
  static const std::map<std::string, materialcard> cards = {
      {"MLD", {&modflowmatrec::longDispersivity, 2, false}}, {"MHANI", {&modflowmatrec::horizAnisotropy, -1, true}},
      {"MVANI", {&modflowmatrec::vertAnisotropy, -1, true}}, {"MPOR", {&modflowmatrec::porosity, -1, true}},
  };
  return cards;
}

// The material's MODFLOW record is made on first need. If there is still none afterwards, the
// value is dropped.
void setMaterialValue(materialrec& material, const materialcard& card, int flag, double value) {
  if (!material.modflow) mlNewModflowMatRec(material.modflow);
  if (!material.modflow) return;
  (*material.modflow).*card.value = value;
  if (card.flag >= 0) material.modflow->flags[card.flag] = flag != 0 ? 1 : 0;
}

// "MLD 3 1 20.5" gives material 3 a longDispersivity of 20.5 and sets flags[2] to 1; "MPOR 3 0.3"
// has no flag between id and value. Everything is read before anything is stored, so a short card
// changes nothing.
void readMaterialCard(const materialcard& card, std::string& line) {
  int id = 0, flag = 0;
  double value = 0.0;
  if (!ioReadInt(line, id) || (card.flag >= 0 && !ioReadInt(line, flag)) || !ioReadDouble(line, value)) return;
  if (card.creates) {
    if (materialrec* material = mlGetMaterialById(id)) setMaterialValue(*material, card, flag, value);
    return;
  }
  for (int i = 0; i < mlGetNumMaterials(); ++i)
    if (materialrec* material = mlGetMaterialByIndex(i); material && material->id == id)
      setMaterialValue(*material, card, flag, value);
}

// One thickness for every layer (flag 0), or one per layer, ten to a line.
void readLayerCard(std::string& line, std::FILE* file) {
  int flag = 0, ni = 0, nj = 0, nk = 0;
  double thickness = 0.0;
  if (!ioReadInt(line, flag) || (flag == 0 && !ioReadDouble(line, thickness))) return;
  // The layer count comes from the grid as it stands, so the dimensions must be known before this
  // card. With no layers nothing is read here, and any value lines are left to the card loop.
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::string values;
  for (int k = 1; k <= nk; ++k) {
    if (flag != 0) {
      // Layers 1, 11, 21 and so on start a new line; 12 layers take two lines, ten values and then
      // two. When a line or value is missing, the layers already set keep their new thickness and
      // the rest are left alone.
      if ((k - 1) % 10 == 0 && !ioReadLine(values, file)) return;
      if (!ioReadDouble(values, thickness)) return;
    }
    mfiAddGridAxisWidth(2, k, thickness);
  }
}

// One line per cell, in the order of the grid's cell list, so the cells must exist before the MAT
// card. A line with no number still uses up its cell, which keeps the material it had. After a
// premature end the remaining cells keep theirs too, and the active material set is still ensured.
void readMaterialIds(std::FILE* file) {
  std::string line;
  for (gridcellrec* cell : ge3DGrid().cells) {
    int id = 0;
    if (!ioReadLine(line, file)) {
      utMessage(MSG_WARNING, "Premature  file- all material ids not defined.");
      break;
    }
    if (ioReadInt(line, id)) mfiSetCellMaterial(*cell, id);
  }
  mlEnsureActiveMaterialSet();
}

// The target changes only when a number was read, so a card with missing values leaves the earlier
// settings standing.
template <class T>
void readValue(std::string& line, T& target) {
  T value{};
  if constexpr (std::is_same_v<T, int>) {
    if (ioReadInt(line, value)) target = value;
  } else {
    if (ioReadDouble(line, value)) target = value;
  }
}

void readFlag(std::string& line, bool& target) {
  int value = 0;
  if (ioReadInt(line, value)) target = value != 0;
}

// Returns false only when the import threw: the error is shown, the simulation is deleted and the
// caller must stop reading. A card without a unit or a name is passed over and counts as success.
// The unit is read just to get past it.
bool readNameCard(std::string& line, const std::string& folder, const std::string& path) {
  int unit = 0;
  std::string name;
  if (!ioReadInt(line, unit) || !ioReadToken(line, name)) return true;
  // A name from the root (\sets\m.mfn) stands as it is, in this system's slashes; any other lies in
  // the super file's folder.
  const std::string nameFile = mfiResolveCardPath(name, folder);
  try {
    mfSimulation()->ImportNameFile(nameFile, folder);
  } catch (const ioexception& error) {
    utMessage(MSG_ERROR, error.what());
    mfDeleteSimulation(false);
    return false;
  }
  // The base path follows the super file, not the name file it points to.
  mfSetSimulationBasePath(path);
  return true;
}

}  // namespace

namespace {

// The cards of the simulation's own settings: each reads its values from the rest of the line.
using settingcard = std::function<void(std::string& line, EMfSimulation& s)>;
// Keys are upper case, like those of the material cards. Each entry gets the line with its card
// word already taken off, and the simulation to change.
const std::map<std::string, settingcard>& settingCards() {
  static const std::map<std::string, settingcard> cards = {
      {"INVMOD",
       [](std::string& line, EMfSimulation& s) {
         int mode = -1;
         // The two switches exclude each other: mode 0 clears both, 1 sets the first, 2 the
         // second. Any other number leaves them as they were.
         if (!ioReadInt(line, mode) || mode < 0 || mode > 2) return;
         s.inverseModel = mode == 1;
         s.secondInverseModel = mode == 2;
       }},
      // The method brings its process switches with it: a stochastic simulation runs as one again.
      {"RUNMETHOD",
       [](std::string& line, EMfSimulation& s) {
         int method = 0;
         if (ioReadInt(line, method)) s.SetRunMethod(method);
       }},
      {"STO",
       [](std::string& line, EMfSimulation& s) {
         int a = 0, b = 0, c = 0, d = 0;
         // All four numbers must read before anything is stored; the two texts after them may be
         // missing.
         if (!ioReadInt(line, a) || !ioReadInt(line, b) || !ioReadInt(line, c) || !ioReadInt(line, d)) return;
         ioReadToken(line, s.stoObjects[0].text);
         ioReadToken(line, s.stoObjects[1].text);
         s.sto1 = a;
         s.sto2 = b;
         s.sto3 = c;
         s.sto4 = d != 0;
       }},
      {"PRIORPOW", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.priorpow); }},
      {"REGULOPT",
       [](std::string& line, EMfSimulation& s) {
         readValue(line, s.estimation.regulFirst);
         readValue(line, s.estimation.regulSecond);
         readValue(line, s.estimation.regulThird);
       }},
      {"GROUPWEIGHTS",
       [](std::string& line, EMfSimulation& s) {
         for (double& weight : s.groupWeights) readValue(line, weight);
       }},
      {"AUI",
       [](std::string& line, EMfSimulation& s) {
         std::string token;
         // Only the card word is raised to upper case, not the rest of the line, so this compares
         // with the lower-case word. Any other token turns the option off.
         if (ioReadToken(line, token)) s.estimation.aui = token == "aui";
       }},
      {"NOPTMAX", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.noptmax); }},
      {"NPHISTP", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.nphistp); }},
      {"MAXRELITER", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.maxreliter); }},
      {"NRELPAR", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.nrelpar); }},
      {"IMDERCALC", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.imdercalc); }},
      {"PHIREDSTP", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.phiredstp); }},
      {"RELPARSTP", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.relparstp); }},
      {"NPHINORED", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.nphinored); }},
      {"FACPARMAX", [](std::string& line, EMfSimulation& s) { readValue(line, s.estimation.facparmax); }},
      {"ICOV", [](std::string& line, EMfSimulation& s) { readFlag(line, s.estimation.icov); }},
      {"ICOR", [](std::string& line, EMfSimulation& s) { readFlag(line, s.estimation.icor); }},
      {"IEIG", [](std::string& line, EMfSimulation& s) { readFlag(line, s.estimation.ieig); }},
      {"USEBINARYFILES", [](std::string& line, EMfSimulation& s) { readFlag(line, s.useBinary); }},
      {"COMPUTE_OBS_FLOW",
       [](std::string& line, EMfSimulation& s) {
         int value = 0;
         if (ioReadInt(line, value)) s.computeObsFlow = value != 0 ? 1 : 0;
       }},
      {"HFFSTANDARD", [](std::string& line, EMfSimulation& s) { readFlag(line, s.standardLinkHeader); }},
  };
  return cards;
}

// The option keeps the low byte of the value, as the writer's flag.
void readNoConvergenceStop(std::string& line) {
  // A value of 256 has a zero low byte and counts as off, 257 as on. A missing value warns and
  // also sets the option to off.
  int value = 0;
  const bool read = ioReadInt(line, value);
  if (!read) utMessage(MSG_WARNING, "Error reading NOCONVSTP from modflow super file");
  mfConvergence().noStopOnNonConvergence = read && (value & 0xff) != 0;
}

// The file name may stand on a later line, so lines without a token are skipped until one is
// found. A file that does not open is passed over silently. Parameters read here before the NAME
// card are the ones whose keys ImportNameFile notes, so that the SEN import can tell them from the
// others.
void readParameterFile(std::string& line, std::FILE* file, const std::string& folder) {
  std::string name;
  while (!ioReadToken(line, name))
    if (!ioReadLine(line, file)) return;
  FilePtr parameters(std::fopen(mfiResolveCardPath(name, folder).c_str(), "r"), &std::fclose);
  if (parameters) mfSimulation()->ReadParamFile(parameters.get());
}

// What a read super file leaves besides its cards: the packages its table names, the layer
// elevations, the external files closed, and the grid settled on what the cards after the name file
// moved and recoloured.
void finishGrid() {
  mfiCheckPackageTable();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // Layer 1 has no layer above it to take a top from, so the work starts at layer 2 and a
  // single-layer grid skips it.
  if (nk > 1) tlSetTopsFromBottomsAbove(2, nk, ni, nj, nk);
  mfCloseExternalArrayFiles();
  mfiSettleImportedGrid();
}

}  // namespace

// Reads the file card by card. The common cards get the first chance, then the material and
// setting tables, then the cards handled here; a word none of them knows is ignored. A false
// return leaves the clearing of what was built to importSuperFile.
bool mfImportMF2KSuperFile(const std::string& path) {
  FilePtr file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) return false;
  // mfImportModflowFile sets this folder before the call; the names on the NAME and MPARAM cards
  // resolve against it.
  const std::string folder = mfiSuperFileFolder();
  if (!mfSimulation()) {
    mfSimulation() = std::make_unique<EMfSimulation>(ouGetFileName(path));
    mfNewGridData();
  }
  mfiStartCommonSuperFileCards();
  std::string line, card;
  while (ioReadLine(line, file.get())) {
    if (!ioReadToken(line, card)) continue;
    // Cards match in any case. The cast to unsigned char matters because toupper is undefined for
    // negative values other than EOF.
    for (char& c : card) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (mfiReadCommonSuperFileCard(mfiCardTypeOfWord(card), line)) continue;
    gridrec& grid = ge3DGrid();
    if (const auto material = materialCards().find(card); material != materialCards().end()) {
      readMaterialCard(material->second, line);
    } else if (const auto setting = settingCards().find(card); setting != settingCards().end()) {
      if (mfSimulation()) setting->second(line, *mfSimulation());
    } else if (card == "IJK") {
      mfiReadIjkCard(line);
    } else if (card == "ORIG") {
      readValue(line, grid.originX);
      readValue(line, grid.originY);
      readValue(line, grid.originZ);
    } else if (card == "ROTZ") {
      readValue(line, grid.rotation);
    } else if (card == "LAYER") {
      readLayerCard(line, file.get());
    } else if (card == "DMAT") {
      // Colours the cells present at this point, so the card has no effect before the grid has
      // cells. A MAT card after it overrides the id cell by cell.
      int id = 0;
      if (ioReadInt(line, id))
        for (gridcellrec* cell : grid.cells) mfiSetCellMaterial(*cell, id);
    } else if (card == "MAT") {
      readMaterialIds(file.get());
    } else if (card == "NOCONVSTP") {
      readNoConvergenceStop(line);
    } else if (card == "MPARAM") {
      if (mfSimulation()) readParameterFile(line, file.get(), folder);
    } else if (card == "NAME") {
      if (!mfSimulation()) {
        mfSimulation() = std::make_unique<EMfSimulation>(ouGetFileName(path));
        mfNewGridData();
      }
      // Stops at once after a failed import, so later cards do not run against the deleted
      // simulation and finishGrid is not reached.
      if (!readNameCard(line, folder, path)) return false;
    }
  }
  file.reset();
  // Reaching the end of the file is not enough: without a grid the result is false, and
  // finishGrid, which works on the grid's layers, is skipped.
  if (ge3DGrid().edgesX.empty() || !ge3DGrid().exists()) {
    utMessage(MSG_WARNING, "3D grid was not created.  Reading MODFLOW file was aborted");
    return false;
  }
  finishGrid();
  return true;
}
