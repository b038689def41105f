/*
 * Reads and writes SOLID card files, and holds the point and triangle line readers that cross
 * section files use as well. The reader takes one line at a time, lets the card on it pick the
 * action, and applies that to the solid opened by the latest BEGS. A VERT or TRI card hands the
 * open file to the shared readers, which consume exactly the counted data lines, so the card loop
 * resumes at the next card. VERT has to come before TRI, because corners are checked against the
 * number of points already read. The writer emits its cards in that order.
 */
#include "io/datafiles/solid/SolidCardFile.h"

#include <new>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "core/files/CardFiles.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/solid/records/Solid.h"
#include "io/datafiles/CardKeywords.h"
#include "io/datafiles/FileReadingHelpers.h"

namespace {

// The values are compared with what daGetSolidCard returns, so they have to stay in step with it.
// SOLID_CARD_SOLID has no case in Read: the heading line comes before the first BEGS and is
// skipped there.
enum SolidCard {
  SOLID_CARD_SOLID = 0,
  SOLID_CARD_BEGS = 1,
  SOLID_CARD_ID = 2,
  SOLID_CARD_HIDDEN = 3,
  SOLID_CARD_MAT = 4,
  SOLID_CARD_SNAM = 5,
  SOLID_CARD_VERT = 6,
  SOLID_CARD_LAYERS = 7,
  SOLID_CARD_TRI = 9,
  SOLID_CARD_ENDS = 11,
  SOLID_CARD_TOPCELLBIAS = 12,
  SOLID_CARD_MINCELLTHICK = 13,
};

constexpr long kProgressFileSize = 30000;

class SolidCardReader {
 public:
  SolidCardReader(std::FILE* file, const std::string& path) : file_(file), size_(daGetFileSize(file)) {
    // Small files get no progress display, though Read still calls Update for each card line it
    // reads.
    if (size_ > kProgressFileSize) progress_.Begin(("Reading solid file (" + path + ")").c_str(), 0.01);
  }
  // 0, or 1 after a triangle list could not be read.
  int Read();

 private:
  bool ReadPoints(std::string& line);
  bool ReadTriangles(std::string& line);
  void FailSolid();

  std::FILE* file_;
  long size_;
  EProgress progress_;
  // The solid that cards apply to; null until a BEGS has made one.
  solidrec* current_ = nullptr;
};

int SolidCardReader::Read() {
  std::string line;
  while (ioReadLine(line, file_)) {
    double fraction = 0.0;
    daGetFileFraction(file_, size_, fraction);
    progress_.Update(fraction);
    const int card = daGetSolidCard(line);
    if (card == SOLID_CARD_BEGS) {
      // If no solid could be made, current_ becomes null and the cards that follow are skipped up
      // to the next BEGS, rather than landing in the previous solid.
      current_ = soNewSolid(true, "", "", nullptr);
      // ReadPoints and ReadTriangles dereference the solid's list, so it is attached before a VERT
      // or TRI card can arrive.
      if (current_) soSetSolidTriList(current_, soInitTriList());
      continue;
    }
    if (!current_) continue;
    switch (card) {
      case SOLID_CARD_ID: {
        int id = 0;
        if (ioReadInt(line, id)) ptRegisterObjectGuid(TI_SOLID, id, current_->guid);
        break;
      }
      case SOLID_CARD_HIDDEN:
        soSetSolidVisible(current_, false, true);
        break;
      case SOLID_CARD_MAT: {
        int id = 0;
        // The material stored is the one mlEnsureMaterial returns, not the number on the card as
        // such.
        if (ioReadInt(line, id)) current_->material = mlEnsureMaterial(id);
        break;
      }
      case SOLID_CARD_SNAM: {
        std::string name;
        if (ioReadToken(line, name)) soSetSolidName(current_, name);
        break;
      }
      case SOLID_CARD_VERT:
        if (!ReadPoints(line)) return 1;
        break;
      case SOLID_CARD_TRI:
        if (!ReadTriangles(line)) return 1;
        break;
      case SOLID_CARD_LAYERS: {
        int begin = 0, end = 0;
        // Both layers are stored together or not at all: "LAYERS 2" without a second number leaves
        // the solid's range as it was.
        if (ioReadInt(line, begin) && ioReadInt(line, end)) current_->beginLayer = begin, current_->endLayer = end;
        break;
      }
      case SOLID_CARD_TOPCELLBIAS: {
        int use = 0;
        double bias = 0.0;
        // As with LAYERS, a card with one number missing changes nothing. A nonzero first number
        // counts as on, so "TOPCELLBIAS 5 0.3" stores 1 and 0.3.
        if (ioReadInt(line, use) && ioReadDouble(line, bias))
          current_->useTopCellBias = use != 0 ? 1 : 0, current_->topCellBias = bias;
        break;
      }
      case SOLID_CARD_MINCELLTHICK:
        ioReadDouble(line, current_->minCellThickness);
        break;
      case SOLID_CARD_ENDS:
        soUpdateSolidMeasures(current_);
        break;
      default:
        break;
    }
  }
  return 0;
}

// A false result means the solid has already been deleted and the user told, so Read has nothing
// left to do but return 1.
bool SolidCardReader::ReadPoints(std::string& line) {
  int count = 0;
  ioReadInt(line, count);
  if (!daiReadSVertexData(count, *soGetSolidTriList(current_), file_)) {
    FailSolid();
    return false;
  }
  return true;
}

bool SolidCardReader::ReadTriangles(std::string& line) {
  int count = 0;
  ioReadInt(line, count);
  if (!daReadTrilistData(file_, *soGetSolidTriList(current_), count)) {
    FailSolid();
    return false;
  }
  return true;
}

// Deletes the solid whose section was bad. current_ keeps its old value, so the caller has to
// return without using it again. After a failed allocation the user gets this message on top of
// the out-of-memory report.
void SolidCardReader::FailSolid() {
  soDeleteSolid(current_);
  progress_.End();
  utMessage(MSG_ERROR, "Could not read solid triangles.");
}

}  // namespace

namespace {

// The shortest point line ("0 0 0") and triangle line ("0 0 0 0") with their line ends.
constexpr long kMinPointLineBytes = 6;
constexpr long kMinTriangleLineBytes = 8;

// False when the count is negative or more lines than the rest of the file can hold, so a bad
// count in a file is refused before anything is allocated for it.
bool countFits(std::FILE* file, int count, long minLineBytes) {
  // Zero passes, which lets an empty section be read as an empty list.
  if (count < 0) return false;
  const long position = std::ftell(file);
  // An unknown position counts as nothing left, and then only a count of 0 is accepted.
  const long left = position < 0 ? 0 : daGetFileSize(file) - position;
  // The added 1 allows for a last line without its line end. Three shortest point lines take 17
  // bytes that way, and (17 + 1) / 6 gives 3; with 16 bytes left the result is 2 and a count of 3
  // is refused.
  return count <= (left + 1) / minLineBytes;
}

// Point lines "x y z", with ids followed by the point's element id; section points also get their
// flags, all -1.
bool readVertexLines(int count, trilistrec& list, std::FILE* file, bool withFlags, bool withIds, const char* routine) {
  if (!countFits(file, count, kMinPointLineBytes)) return false;
  try {
    // The arrays get their full size up front, so the loop can fill them by index. Flags or ids
    // that are not wanted are emptied, not left from earlier content.
    list.points.assign(static_cast<size_t>(count), Point3d{});
    list.pointFlags.assign(withFlags ? static_cast<size_t>(count) : 0, -1);
    list.elementIds.assign(withIds ? static_cast<size_t>(count) : 0, 0);
  } catch (const std::bad_alloc&) {
    list.points.clear();
    list.pointFlags.clear();
    list.elementIds.clear();
    utOutOfMemory(routine);
    return false;
  }
  std::string data;
  for (int i = 0; i < count; ++i) {
    Point3d& p = list.points[static_cast<size_t>(i)];
    if (!ioReadLine(data, file) || !ioReadDouble(data, p.x) || !ioReadDouble(data, p.y) || !ioReadDouble(data, p.z))
      return false;
    if (withIds && !ioReadInt(data, list.elementIds[static_cast<size_t>(i)])) return false;
  }
  // Set only once all lines are in. daReadTrilistData takes this number as the limit for corners.
  list.numPoints = count;
  return true;
}

}  // namespace

bool daiReadXVertexData(int count, trilistrec& list, std::FILE* file, bool withIds) {
  return readVertexLines(count, list, file, true, withIds, "daiReadXVertexData");
}

bool daiReadSVertexData(int count, trilistrec& list, std::FILE* file) {
  return readVertexLines(count, list, file, false, false, "daiReadSVertexData");
}

// The points have to be in the list already. A type is required on every line, after the three
// corners.
bool daReadTrilistData(std::FILE* file, trilistrec& list, int count) {
  if (!countFits(file, count, kMinTriangleLineBytes)) return false;
  try {
    list.triangles.assign(static_cast<size_t>(count), trianglerec{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("daReadTrilistData");
    return false;
  }
  std::string data;
  for (trianglerec& t : list.triangles) {
    bool read = ioReadLine(data, file);
    // Corners count from 0: with 4 points, 0 to 3 are accepted and 4 fails the line. Once one
    // corner is bad, the remaining ones are not parsed.
    for (int& corner : t.corner) read = read && ioReadInt(data, corner) && corner >= 0 && corner < list.numPoints;
    if (!read || !ioReadInt(data, t.type)) return false;
  }
  list.numTriangles = count;
  return true;
}

// The counts written are numPoints and numTriangles, so the arrays must hold at least that many
// entries. Ids are left out when the list has none, even if withIds is set.
void daWriteTrilistData(std::FILE* file, const trilistrec& list, bool withIds) {
  std::fprintf(file, "VERT %d\n", list.numPoints);
  for (int i = 0; i < list.numPoints; ++i) {
    const Point3d& p = list.points[static_cast<size_t>(i)];
    std::fprintf(file, "  %s\t%s\t%s", daFormatCardReal(p.x).c_str(), daFormatCardReal(p.y).c_str(),
                 daFormatCardReal(p.z).c_str());
    if (withIds && !list.elementIds.empty()) std::fprintf(file, "\t%d", list.elementIds[static_cast<size_t>(i)]);
    std::fprintf(file, "\n");
  }
  std::fprintf(file, "TRI %d\n", list.numTriangles);
  for (int i = 0; i < list.numTriangles; ++i) {
    const trianglerec& t = list.triangles[static_cast<size_t>(i)];
    std::fprintf(file, "  %d\t%d\t%d\t%d\n", t.corner[0], t.corner[1], t.corner[2], t.type);
  }
}

int daWriteSolidFile(const std::string& path, const std::vector<solidrec*>& solids) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return 1;
  std::FILE* out = file.get();
  std::fprintf(out, "SOLID\n");
  // Ids are handed out afresh as 1, 2, 3 in the order of the vector; no id held by the solid is
  // used.
  int id = 0;
  for (solidrec* solid : solids) {
    std::fprintf(out, "BEGS\n");
    if (!solid->visible) std::fprintf(out, "HIDDEN\n");
    std::fprintf(out, "ID %d\n", ++id);
    std::fprintf(out, "MAT %d\n", solid->material);
    std::fprintf(out, "SNAM \"%s\"\n", solid->GetName().c_str());
    // A solid without a triangle list gets neither a VERT nor a TRI card.
    if (const trilistrec* list = soGetSolidTriList(solid)) daWriteTrilistData(out, *list, false);
    std::fprintf(out, "LAYERS %d %d\n", solid->beginLayer, solid->endLayer);
    std::fprintf(out, "TOPCELLBIAS %d %lf\n", solid->useTopCellBias ? 1 : 0, solid->topCellBias);
    std::fprintf(out, "MINCELLTHICK %g\n", solid->minCellThickness);
    std::fprintf(out, "ENDS\n");
  }
  // A full disk shows only when the buffered cards reach it: the file is not taken as written.
  return daCloseCardFileOrReport(file, path) ? 0 : 1;
}

int daiReadSolidData(std::FILE* file, const std::string& path) { return SolidCardReader(file, path).Read(); }
