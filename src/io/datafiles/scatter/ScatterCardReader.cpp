/*
 * Reads 2D and 3D scatter point card files with a single reader; a Dimension table supplies the
 * keywords, field counts and messages that differ. Read takes a line at a time, Lookup names its
 * card and Handle acts on it. Cards such as NAME, ID or COLOR only store pending values, which
 * take effect when a point card makes the next set, so they have to stand before it. MakeSet then
 * creates the set and reads its point lines from the same file. When reading ends, by the file's
 * end or by an error, Read moves the new sets behind those that were already in the list.
 */
#include "io/datafiles/scatter/ScatterCardFile.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/cards/TinMaterials.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "platform/MessageBoxes.h"

namespace {

// Files above this size show a progress display while they are read.
constexpr long kProgressFileSize = 30000;

// Xy, Xyd and Ixy stand for the plain, data and labelled card in both dimensions, so in 3D they
// mean XYZ, XYZD and IXYZ.
enum class Card { None, Begset, Endset, Activeset, Hidden, Name, Id, SymbolId, Color, Size, Delev, Xy, Xyd, Ixy };

// What differs between the two dimensions: keywords, point fields and message texts.
struct Dimension {
  int kind;
  const char* progressTitle;
  const char* plainCard;   // "xy" / "xyz"
  const char* dataCard;    // "xyd" / "xyzd"
  const char* labelCard;   // "ixy" / "ixyz"
  bool hasDelev;
  int coordinates;         // 2 or 3
  // These texts are printf patterns and their argument order is fixed. The Count, Names and DELEV
  // type of message takes the line only, the Premature texts the line and then the point count,
  // the Coordinates texts the count and then the line.
  const char* plainNeedsCount;
  const char* labelNeedsCount;
  const char* dataNeedsCount;
  const char* dataNeedsNames;
  const char* plainPremature;
  const char* dataPremature;
  const char* plainNeedsCoordinates;
  const char* dataNeedsCoordinates;
  const char* labelNeedsCoordinates;
};

const Dimension kDimension2D{
    SCATTER_KIND_2D, "Reading 2D Scatter Point File (%s)", "xy", "xyd", "ixy", true, 2,
    "XY card on line %d requires number of points and name",
    "IXY card on line %d requires number of points and name",
    "XYD card on line %d requires number of points, a name, and number of data values for each point.",
    "XYD card on line %d requires number of data set names to match number of data values.",
    "Premature end of file on line %d. Current XY card requires %d data points.",
    "Premature end of file on line %d.  Current XYD card requires %d data points.",
    "Current XY card needs %d data points. Line %d requires both an x and a y value.",
    "Current XYD card needs %d data points. Line %d requires an x, y, and d value.",
    "Current IXY card needs %d data points. Line %d requires both an x and a y value.",
};

const Dimension kDimension3D{
    SCATTER_KIND_3D, "Reading 3D Scatter Point File (%s)", "xyz", "xyzd", "ixyz", false, 3,
    "XYZ card on line %d requires number of points and name",
    "IXYZ card on line %d requires number of points and name",
    "XYZD card on line %d requires number of points, a name, and number of data values for each point.",
    "XYZD card on line %d requires number of data set names to match number of data values for each point.",
    "Premature end of file on line %d. Current XYZ file requires %d data points.",
    "Premature end of file on line %d. Current XYZD card requires %d data points.",
    "Current XYZ card requires %d data points. Line %d requires an x, y, and z value.",
    "Current XYZD card requires %d data points. Line %d requires an x, y, z and d value.",
    "Current IXYZ card requires %d data points. Line %d requires an x, y, and z value.",
};

// Text beyond 511 characters is cut off, as can happen with a very long file name. The arguments
// must match the pattern's %d and %s, which the compiler cannot check for patterns from the table.
std::string format(const char* pattern, ...) {
  char text[512];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

// Changes A to Z only, whatever the locale, so that keywords match in any case.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return text;
}

// One object reads one file: pending values, line count and progress are members that start fresh
// with it.
class ScatterCardReader {
 public:
  ScatterCardReader(std::FILE* file, const std::string& fileName, const Dimension& d)
      : file_(file), fileName_(fileName), d_(d), size_(daGetFileSize(file)) {}

  void Read();

 private:
  Card Lookup(const std::string& keyword) const;
  // False when the read stops.
  bool Handle(Card card, std::string& line);
  bool MakeSet(Card card, std::string& line);
  bool ReadPlainOrData(scatterrec& set, std::string& line, bool withData);
  bool ReadLabelled(scatterrec& set, std::string& line);
  // Reads n point lines straight into the set's vertices, in file order, and a data card's m values
  // of each point into values[k]; false after the message (the caller then deletes the set).
  bool ReadPoints(scatterrec& set, int n, Card card, int m, std::vector<std::vector<float>>& values);
  std::size_t PointsTheFileCanHold(int m) const;
  // The points' materials join the material list only once every line was read.
  void FinishPoints(scatterrec& set);
  void Error(const std::string& text, bool beep = true);
  void UpdateProgress();

  std::FILE* file_;
  std::string fileName_;
  const Dimension& d_;
  long size_;
  EProgress progress_;
  bool showProgress_ = false;
  // Lines taken from the file so far, point lines included; Read and ReadPoints both have to
  // count, or the messages name the wrong line.
  int line_ = 0;
  // Pending card values for the next set card.
  std::string name_;
  // The id, symbol, size, name and default elevation stay in force for later sets until another
  // card changes them; hidden_, colorGiven_ and activeRequest_ are cleared by the set that uses
  // them.
  int id_ = 0;
  int symbolId_ = 0;
  int symbolSize_ = 3;
  unsigned char rgb_[3] = {0, 0, 0};
  bool colorGiven_ = false;
  double defaultElevation_ = 0.0;
  bool hidden_ = false;
  bool activeRequest_ = false;
  // Borrowed from the list. It must not outlive the set, so MakeSet clears it before deleting a
  // set whose points failed.
  scatterrec* activateAtEnd_ = nullptr;
};

// Expects the keyword in lower case. DELEV is known in 2D only; in 3D it gives None and the line
// is skipped like any unknown card.
Card ScatterCardReader::Lookup(const std::string& keyword) const {
  static const struct {
    const char* text;
    Card card;
  } common[] = {{"begset", Card::Begset}, {"endset", Card::Endset}, {"activeset", Card::Activeset},
                {"hidden", Card::Hidden}, {"name", Card::Name},     {"id", Card::Id},
                {"symbolid", Card::SymbolId}, {"color", Card::Color}, {"size", Card::Size}};
  for (const auto& entry : common)
    if (keyword == entry.text) return entry.card;
  if (d_.hasDelev && keyword == "delev") return Card::Delev;
  if (keyword == d_.plainCard) return Card::Xy;
  if (keyword == d_.dataCard) return Card::Xyd;
  if (keyword == d_.labelCard) return Card::Ixy;
  return Card::None;
}

void ScatterCardReader::Error(const std::string& text, bool beep) {
  if (beep) ouBeep();
  utMessage(MSG_ERROR, text);
}

void ScatterCardReader::UpdateProgress() {
  if (!showProgress_) return;
  double fraction = 0.0;
  daGetFileFraction(file_, size_, fraction);
  progress_.Update(fraction);
}

void ScatterCardReader::Read() {
  scatterlisttype& list = scGetScatterList(d_.kind);
  if (size_ > kProgressFileSize) {
    showProgress_ = true;
    progress_.Begin(format(d_.progressTitle, fileName_.c_str()).c_str(), 0.01);
  }
  // Sets made by this read go in front of those already there; only they are put back in file order.
  scatterrec* before = list.head;
  std::string line;
  while (ioReadLine(line, file_)) {
    ++line_;
    std::string keyword;
    // Blank lines have no token and are skipped, but they were counted above.
    if (!ioReadToken(line, keyword)) continue;
    const Card card = Lookup(lowerCase(keyword));
    // An error leaves the loop, not the function: the sets completed so far still have to be
    // activated and put in order below.
    if (card != Card::None && !Handle(card, line)) break;
  }
  if (activateAtEnd_) scSetActiveScatterSet(list, activateAtEnd_);
  // The new sets stand newest first in front of the earlier ones: put them behind, in file order.
  std::vector<scatterrec*> made;
  for (scatterrec* s = list.head; s && s != before; s = s->next) made.push_back(s);
  // Cuts the new sets off the front. With A in the list and B, C read, the list is C, B, A and
  // made holds C, B; appending made backwards after A gives A, B, C.
  list.head = before;
  scatterrec** link = &list.head;
  while (*link) link = &(*link)->next;
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    *link = *it;
    link = &(*it)->next;
  }
  *link = nullptr;
  if (showProgress_) progress_.End();
}

// Returns false for errors that end the read. DELEV and ID stop it when their value is missing,
// while NAME, SYMBOLID, SIZE and COLOR go on.
bool ScatterCardReader::Handle(Card card, std::string& line) {
  switch (card) {
    case Card::Delev:
      if (!ioReadDouble(line, defaultElevation_)) {
        Error(format("DELEV card on line %d requires a value for the default elevation.", line_));
        return false;
      }
      return true;
    case Card::Id:
      if (!ioReadInt(line, id_)) {
        utMessage(MSG_WARNING, format("ID card on line %d requires a value for the id.", line_));
        return false;
      }
      return true;
    case Card::Name:
      if (!ioReadToken(line, name_)) {
        // Clears the name of an earlier card, which would otherwise be given to the next set as
        // well.
        name_.clear();
        utMessage(MSG_WARNING, format("No name given on line %d of %s", line_, fileName_.c_str()));
      }
      return true;
    case Card::SymbolId:
      if (!ioReadInt(line, symbolId_))
        utMessage(MSG_WARNING, format("SYMBOLID card on line %d requires a value for the id.", line_));
      return true;
    case Card::Size:
      if (!ioReadInt(line, symbolSize_))
        utMessage(MSG_WARNING, format("SIZE card on line %d requires a value for the size.", line_));
      return true;
    case Card::Color: {
      // A component the card lacks is 0; the read goes on.
      int component[3] = {0, 0, 0};
      for (int& c : component)
        if (!ioReadInt(line, c)) break;
      // Keeps the low byte of each component: 255 stays 255, 300 becomes 44.
      for (int i = 0; i < 3; ++i) rgb_[i] = static_cast<unsigned char>(component[i] & 0xFF);
      colorGiven_ = true;
      return true;
    }
    case Card::Hidden:
      hidden_ = true;
      return true;
    case Card::Activeset:
      activeRequest_ = true;
      return true;
    case Card::Xy:
    case Card::Xyd:
    case Card::Ixy:
      return MakeSet(card, line);
    // BEGSET and ENDSET have no effect of their own; a set is made by its point card.
    default:
      return true;
  }
}

// Creates the set, applies the pending values common to the card types and reads the points. On
// failure the half-read set is deleted again, so the list holds complete sets only.
bool ScatterCardReader::MakeSet(Card card, std::string& line) {
  scatterlisttype& list = scGetScatterList(d_.kind);
  scatterrec* set = d_.kind == SCATTER_KIND_2D ? scCreateScatterSet(list, true) : scCreate3DScatterSet(list, true);
  if (!set) return false;
  scSetScatterSetVisible(set, !hidden_, true);
  // Hidden applies to one set; the next is visible unless it has its own card.
  hidden_ = false;
  // Has to be set before the points are read, because ReadPoints copies it into the z of each
  // vertex.
  if (d_.hasDelev) set->defaultElevation = defaultElevation_;
  // Ties the ID card's number to the new set's guid, the link by which other files can name the
  // set.
  ptRegisterObjectGuid(d_.kind == SCATTER_KIND_2D ? TI_SCAT2D : TI_SCAT3D, id_, set->guid);
  const bool read = card == Card::Ixy ? ReadLabelled(*set, line) : ReadPlainOrData(*set, line, card == Card::Xyd);
  if (!read) {
    if (activateAtEnd_ == set) activateAtEnd_ = nullptr;
    scDeleteScatterSet(list, set);
    return false;
  }
  set->rebuildLists = SCATTER_REBUILD_ALL;
  return true;
}

// Room for the points is reserved only as far as the rest of the file can hold point lines (two
// bytes per field at least), so a huge count allocates nothing before the file runs out.
std::size_t ScatterCardReader::PointsTheFileCanHold(int m) const {
  const long position = std::ftell(file_);
  // Without a known position nothing is reserved; the vectors then simply grow as values arrive.
  const long long left = position < 0 ? 0 : size_ - position;
  // The added 1 covers a last line without a line end: "0 0", a line end and "0 0" are 7 bytes,
  // and (7 + 1) / (2 * 2) gives the 2 points.
  return static_cast<std::size_t>((left + 1) / (2LL * (d_.coordinates + m)));
}

bool ScatterCardReader::ReadPoints(scatterrec& set, int n, Card card, int m,
                                   std::vector<std::vector<float>>& values) {
  const char* premature = card == Card::Xyd ? d_.dataPremature : d_.plainPremature;
  const char* needs = card == Card::Xyd ? d_.dataNeedsCoordinates
                      : card == Card::Ixy ? d_.labelNeedsCoordinates
                                          : d_.plainNeedsCoordinates;
  // A negative count is refused before it is converted to size_t, where it would turn into a huge
  // number.
  if (n < 0) {
    Error(format(card == Card::Xyd ? d_.dataNeedsCount : card == Card::Ixy ? d_.labelNeedsCount : d_.plainNeedsCount,
                 line_));
    return false;
  }
  // One vector per dataset, indexed by point: values[1][2] is the second value on the third point
  // line. Other cards get no vectors, so the loop over the datasets below does nothing for them.
  values.assign(card == Card::Xyd ? static_cast<std::size_t>(m) : 0, {});
  const std::size_t room = std::min(static_cast<std::size_t>(n), PointsTheFileCanHold(m));
  for (std::vector<float>& dataset : values) dataset.reserve(room);
  // 2D data points carry no material id.
  const bool takesMaterial = card != Card::Xyd || d_.coordinates == 3;
  std::string text;
  for (int k = 0; k < n; ++k) {
    if (!ioReadLine(text, file_)) {
      // The line that is missing would have been the next one, hence line_ + 1.
      Error(format(premature, line_ + 1, n));
      return false;
    }
    ++line_;
    vertexrec* v = nullptr;
    // The vertex joins the set before its line is parsed, so a bad line leaves it there half
    // filled; deleting the set on failure removes it.
    vrAddVertex(set.points, v, true);
    bool ok = card != Card::Ixy || ioReadToken(text, v->name);
    ok = ok && ioReadDouble(text, v->x) && ioReadDouble(text, v->y);
    // In 2D the default elevation remains; in 3D the third coordinate replaces it.
    v->z = set.defaultElevation;
    if (d_.coordinates == 3) ok = ok && ioReadDouble(text, v->z);
    // After a failed field the && stops further parsing, and the 0 that is stored is never used
    // because the read fails below.
    for (std::vector<float>& dataset : values) {
      float value = 0.0f;
      ok = ok && ioReadFloat(text, value);
      dataset.push_back(value);
    }
    if (!ok) {
      Error(format(needs, n, line_));
      return false;
    }
    // The material is optional: when it is missing, the vertex keeps the id it was made with and
    // no error is raised.
    if (takesMaterial) ioReadInt(text, v->materialId);
    int fixed = 0;
    // A 2D labelled line may carry one more number after the material, as in "p1 10 20 3 1": label
    // p1, x 10, y 20, material 3, fixed. Values other than 1 leave the point free.
    if (card == Card::Ixy && d_.coordinates == 2 && ioReadInt(text, fixed) && fixed == 1) v->flags |= VERTEX_FIXED;
    UpdateProgress();
  }
  return true;
}

void ScatterCardReader::FinishPoints(scatterrec& set) {
  // Replaces the number from the file by what tnEnsureMaterial returns. Since this follows a
  // complete read, a file that breaks off adds no materials.
  for (vertexrec* v = set.points.head; v; v = v->next) v->materialId = tnEnsureMaterial(v->materialId);
  scComputeScatterSetCenter(&set);
}

// Handles the cards that carry the set's name themselves, so a pending NAME is not used. "XYD 3
// pts 2 a b" means 3 points, the set pts and 2 values per point, for the datasets a and b.
bool ScatterCardReader::ReadPlainOrData(scatterrec& set, std::string& line, bool withData) {
  const Card card = withData ? Card::Xyd : Card::Xy;
  int n = 0, m = 0;
  std::string name;
  bool ok = ioReadInt(line, n) && ioReadToken(line, name);
  if (withData) ok = ok && ioReadInt(line, m);
  if (!ok) {
    Error(format(withData ? d_.dataNeedsCount : d_.plainNeedsCount, line_));
    return false;
  }
  scSetScatterSetName(&set, name);
  std::vector<std::string> names;
  if (withData) {
    if (m < 0) {
      Error(format(d_.dataNeedsCount, line_));
      return false;
    }
    // Collects at most m names. Stopping at the end of the line bounds the memory by the line's
    // length, however large m is, and ReadPoints is reached only with m names present.
    for (std::string token; static_cast<int>(names.size()) < m && ioReadToken(line, token);) names.push_back(token);
    if (static_cast<int>(names.size()) < m) {
      // The one error the reader reports without a beep.
      Error(format(d_.dataNeedsNames, line_), false);
      return false;
    }
  }
  std::vector<std::vector<float>> values;
  if (!ReadPoints(set, n, card, m, values)) return false;
  FinishPoints(set);
  if (!withData) return true;
  for (int k = 0; k < m; ++k) {
    EDataSetList::ScalarSteps steps;
    steps.name = names[static_cast<std::size_t>(k)];
    // A card file holds one value per point and dataset, stored as a single time step at 0.
    steps.times = {0.0};
    // The values are moved out, so values must not be read after this loop.
    steps.values.assign(1, std::move(values[static_cast<std::size_t>(k)]));
    // A dataset whose file cannot be written is reported by the dataset code; the read goes on.
    scNewScatterDataSet(set, steps);
  }
  // Runs after all datasets are made, so that the vertices take their scalars from the one that is
  // active at the end.
  if (functionrec* active = set.points.scalars.GetActive(true)) {
    vrLoadScalarsFromFunction(set.points, active);
    if (d_.kind == SCATTER_KIND_2D) scAddDataSet(active, &set);
  }
  return true;
}

// Reads a labelled card, which gives only the point count; name, symbol and activation come from
// the cards before it.
bool ScatterCardReader::ReadLabelled(scatterrec& set, std::string& line) {
  int n = 0;
  if (!ioReadInt(line, n)) {
    Error(format(d_.labelNeedsCount, line_));
    return false;
  }
  scSetScatterSetName(&set, name_);
  if (activeRequest_) {
    // Only remembered here and carried out at the end of Read, as the points may still fail; with
    // several requests the last one wins.
    activateAtEnd_ = &set;
    activeRequest_ = false;
  }
  set.symbolAtt.id = symbolId_;
  set.symbolAtt.size = symbolSize_;
  // Without a COLOR card since the last labelled set, the new set keeps the colour it was created
  // with.
  if (colorGiven_) {
    set.symbolAtt.SetColor({rgb_[0], rgb_[1], rgb_[2], 0});
    colorGiven_ = false;
  }
  std::vector<std::vector<float>> noValues;
  if (!ReadPoints(set, n, Card::Ixy, 0, noValues)) return false;
  FinishPoints(set);
  return true;
}

}  // namespace

void scRead2DScatterPointFile(std::FILE* file, const std::string& fileName) {
  ScatterCardReader(file, fileName, kDimension2D).Read();
}

void scRead3DScatterPointFile(std::FILE* file, const std::string& fileName) {
  ScatterCardReader(file, fileName, kDimension3D).Read();
}
