#include "io/datafiles/material/MaterialCardFile.h"

#include <cstddef>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "core/files/CardFiles.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridModels.h"
#include "io/datafiles/CardKeywords.h"

namespace {

// Card indices of daGetMaterialCard.
enum MaterialCard { MC_MAT = 0, MC_MN = 1, MC_MC = 2, MC_MS = 3, MC_OPAQ = 4 };

// One MODFLOW property card: its keyword, the value it carries and the use flag that goes with it
// (-1: the card has no flag). Values of flagged cards are written with "%g", the others with the
// card-file real format.
struct PropertyCard {
  int card;
  const char* keyword;
  double modflowmatrec::*value;
  int flag;
};

// In the order the writer emits the blocks.
constexpr PropertyCard kPropertyCards[] = {
    {5, "MPSC", &modflowmatrec::specificStorage, 3},
    {6, "MTRN", &modflowmatrec::transmissivity, 4},
    {7, "MHC", &modflowmatrec::horizK, 5},
    {8, "MBE", &modflowmatrec::bottomElevation, 6},
    {9, "MLK", &modflowmatrec::vertK, 7},
    {10, "MSSC", &modflowmatrec::specificYield, 9},
    {11, "MHANI", &modflowmatrec::horizAnisotropy, -1},
    {12, "MVANI", &modflowmatrec::vertAnisotropy, -1},
    {13, "MLD", &modflowmatrec::longDispersivity, 2},
    {14, "MPOR", &modflowmatrec::porosity, -1},
};
constexpr int kLongDispersivityCard = 13;

const PropertyCard* findPropertyCard(int card) {
  for (const PropertyCard& entry : kPropertyCards)
    if (entry.card == card) return &entry;
  return nullptr;
}

modflowmatrec& modflowRecord(materialrec& material) {
  if (!material.modflow) mlNewModflowMatRec(material.modflow);
  return *material.modflow;
}

std::string formatG(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g", value);
  return text;
}

void writeProperties(std::FILE* file, const std::vector<materialrec>& materials) {
  for (const PropertyCard& card : kPropertyCards) {
    for (const materialrec& material : materials) {
      const modflowmatrec record = material.modflow ? *material.modflow : modflowmatrec{};
      const double value = record.*card.value;
      if (card.flag < 0) {
        std::fprintf(file, "%s %d %s\n", card.keyword, material.id, daFormatCardReal(value).c_str());
      } else {
        std::fprintf(file, "%s %d %d %s\n", card.keyword, material.id, record.flags[card.flag] ? 1 : 0,
                     formatG(value).c_str());
      }
    }
  }
}

// The name is the last thing on its card and is written between double quotes as it is: the text
// up to the card's last quote is the name, so quotes of its own stay in it.
bool readName(std::string& line, std::string& name) {
  const std::size_t open = line.find_first_not_of(" \t");
  const std::size_t close = line.rfind('"');
  if (open == std::string::npos || line[open] != '"' || close == open) return ioReadToken(line, name);
  name = line.substr(open + 1, close - open - 1);
  line.erase(0, close + 1);
  return true;
}

class MaterialCardReader {
 public:
  explicit MaterialCardReader(std::FILE* file) : file_(file) {}

  void Read() {
    if (ioGetLineNumber(file_) < 0) ioSetLineNumber(file_, 0);
    std::string line;
    while (ioReadLine(line, file_)) {
      const int card = daGetMaterialCard(line);
      if (!ReadCard(card, line)) badLines_.push_back(ioGetLineNumber(file_));
    }
    ReportBadLines();
  }

 private:
  // False when a known card's values did not read.
  bool ReadCard(int card, std::string& line) {
    switch (card) {
      case MC_MN: return ReadName(line);
      case MC_MC: return ReadColor(line);
      case MC_MS: return ReadPattern(line);
      case MC_MAT:
      case MC_OPAQ: return true;
      default: {
        const PropertyCard* property = findPropertyCard(card);
        return !property || ReadProperty(*property, line);
      }
    }
  }

  bool ReadName(std::string& line) {
    int id = 0;
    std::string name;
    if (!ioReadInt(line, id) || !readName(line, name)) return false;
    bool created = false;
    materialrec* material = mlGetMaterialById(id, &created);
    if (!material) return true;
    material->name = name;
    // Materials that were there already take the file's order.
    if (!created) mlSwapMaterials(mlGetMaterialIndex(id), named_);
    ++named_;
    return true;
  }

  bool ReadColor(std::string& line) {
    int id = 0, red = 0, green = 0, blue = 0;
    if (!ioReadInt(line, id) || !ioReadInt(line, red) || !ioReadInt(line, green) || !ioReadInt(line, blue))
      return false;
    if (materialrec* material = mlGetMaterialById(id)) {
      material->color.red = static_cast<unsigned char>(red);
      material->color.green = static_cast<unsigned char>(green);
      material->color.blue = static_cast<unsigned char>(blue);
    }
    return true;
  }

  bool ReadPattern(std::string& line) {
    int id = 0, pattern = 0;
    if (!ioReadInt(line, id) || !ioReadInt(line, pattern)) return false;
    if (materialrec* material = mlGetMaterialById(id)) material->pattern = pattern;
    return true;
  }

  bool ReadProperty(const PropertyCard& card, std::string& line) {
    int id = 0, flag = 0;
    double value = 0.0;
    if (!ioReadInt(line, id) || (card.flag >= 0 && !ioReadInt(line, flag)) || !ioReadDouble(line, value))
      return false;
    // Longitudinal dispersivity only changes materials that exist.
    materialrec* material = card.card == kLongDispersivityCard ? mlFindMaterialById(id) : mlGetMaterialById(id);
    if (!material) return true;
    modflowmatrec& record = modflowRecord(*material);
    record.*card.value = value;
    if (card.flag >= 0) record.flags[card.flag] = flag != 0 ? 1 : 0;
    return true;
  }

  void ReportBadLines() const {
    if (badLines_.empty()) return;
    std::string lines;
    for (std::size_t i = 0; i < badLines_.size(); ++i) lines += (i ? ", " : "") + std::to_string(badLines_[i]);
    utMessage(MSG_WARNING, "The values of the material file could not be read on line(s) " + lines +
                               "; those lines were skipped.");
  }

  std::FILE* file_;
  int named_ = 0;  // MN cards read so far: the list position the next existing material takes
  std::vector<int> badLines_;
};

}  // namespace

void daWriteMaterialFile(const std::string& path, bool& failed) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) {
    failed = true;
    return;
  }
  const std::vector<materialrec>& materials = mlGetMaterials();
  std::fprintf(file.get(), "MAT\n");
  for (const materialrec& material : materials) {
    std::fprintf(file.get(), "MN\t%d\t\"%s\"\n", material.id, material.name.c_str());
    std::fprintf(file.get(), "MS\t%d\t%d\n", material.id, material.pattern);
    std::fprintf(file.get(), "MC\t%d\t%d\t%d\t%d\n", material.id, material.color.red, material.color.green,
                 material.color.blue);
  }
  // A MODFLOW simulation keeps the properties itself.
  if (!mfSimulationExists()) writeProperties(file.get(), materials);
  // A full disk shows only when the buffered cards reach it: the save is not taken as written.
  if (!daCloseCardFileOrReport(file, path)) failed = true;
}

bool daiReadMaterialData(std::FILE* file) {
  MaterialCardReader(file).Read();
  return true;
}
