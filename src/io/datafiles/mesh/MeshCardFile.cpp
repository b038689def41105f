/*
 * Reads and writes the 2D and 3D mesh card files with one reader and one writer, both steered by a
 * MeshCardKind per dimension. Reading has two stages: MeshCardReader::Read goes through the lines,
 * making nodes at once but only noting the elements, and BuildElements then turns the notes into
 * elements. An element may therefore stand before its nodes in the file. Both stages work on the
 * reader's own record, and readInto hands it to the project after they have succeeded. Writing
 * checks for nodes first, then puts the header line before the cards of the mesh.
 */
#include "io/datafiles/mesh/MeshCardFile.h"

#include <array>
#include <charconv>
#include <string>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/progress/Progress.h"
#include "core/files/CardFiles.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshCards.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/datafiles/CardKeywords.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "models/femwater/FemwaterTitles.h"

namespace {

constexpr long kProgressBytes = 30000;

// The cards of the two keyword tables, and what each element card makes.
struct MeshCardKind {
  bool is2D;
  // Gives the index of the line's keyword. ReadElement and ReadNode expect the id as the first
  // token of what is left in line, so the keyword has to be gone from it afterwards.
  int (*card)(std::string& line);
  // Same numbering as the result of card: a change in the order of a keyword table has to be
  // followed here and in elementNodes.
  int nodeCard, hiddenCard;
  // Node count of an element card index, 0 for other cards.
  int (*elementNodes)(int card);
  const char* header;
  // Must contain "%s": Read replaces it by the path, and std::string::replace throws when the
  // search finds nothing.
  const char* progressText;
};

// Element cards are 0 to 3 here, so card 2 makes a 6-node element; an index outside that range,
// negative ones included, gives 0.
int elementNodes2D(int card) {
  static const int counts[] = {3, 4, 6, 8};
  return card >= 0 && card < 4 ? counts[card] : 0;
}

// Cards 0 to 2 are the titles in 3D, so the element cards start at 3: card 4 reads counts[1], 5
// nodes.
int elementNodes3D(int card) {
  static const int counts[] = {4, 5, 6, 8};
  return card >= 3 && card < 7 ? counts[card - 3] : 0;
}

const MeshCardKind kMesh2D{true, daGet2DMeshCard, 4, 9, elementNodes2D, "MESH2D", "Reading 2D mesh file (%s)"};
const MeshCardKind kMesh3D{false, daGet3DMeshCard, 7, 10, elementNodes3D, "MESH3D", "Reading 3D mesh file (%s)"};

// An element card as read, held back until the nodes are known. The line number is kept because
// the file is already read through when NodeOf may have to report it.
struct PendingElement {
  int id = 0, material = 0, line = 0;
  std::vector<int> nodeIds;
  bool visible = true;
};

// The whitespace-separated tokens of a text.
std::vector<std::string_view> tokens(std::string_view text) {
  // The views point into the caller's text and are valid only until that text is changed or
  // destroyed.
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// What follows a title card's keyword, without the blanks around it.
std::string titleText(const std::string& rest) {
  const size_t first = rest.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = rest.find_last_not_of(" \t\r\n");
  // For " Dam 1 \r" first is 1 and last is 5, so five characters are kept: "Dam 1".
  return rest.substr(first, last - first + 1);
}

// Writers that print every sign put a '+' before positive numbers, which from_chars does not take.
std::string_view withoutPlusSign(std::string_view token) {
  // "+5" becomes "5", while "+-5" and a lone "+" stay as they are and are then refused by
  // from_chars.
  if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
  return token;
}

// The token must be used up to its end: "12a" and "3.0" fail, and so does a number too large for
// an int.
bool parseInt(std::string_view token, int& value) {
  token = withoutPlusSign(token);
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  return error == std::errc() && end == token.data() + token.size();
}

bool parseReal(std::string_view token, double& value) {
  token = withoutPlusSign(token);
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars accepts "inf" and "nan", which would spoil the coordinates, hence the test for a
  // finite value.
  return error == std::errc() && end == token.data() + token.size() && std::isfinite(value);
}

// Serves one read: the record and the tables are not cleared between calls. path and kind are kept
// as references and must outlive the reader.
class MeshCardReader {
 public:
  MeshCardReader(std::FILE* file, const std::string& path, const MeshCardKind& kind)
      : file_(file), path_(path), kind_(kind), mesh_(kind.is2D ? 3 : 6) {}

  // Reads the whole file into the fresh record; false after telling the user why.
  bool Read() {
    // Line numbers in the messages count from here.
    ioSetLineNumber(file_, 0);
    const long length = daGetFileSize(file_);
    EProgress progress;
    if (length > kProgressBytes) {
      std::string text = kind_.progressText;
      progress.Begin(text.replace(text.find("%s"), 2, path_).c_str(), 0.01);
    }
    std::string line;
    bool pendingLine = false;
    while (pendingLine || ioReadLine(line, file_)) {
      pendingLine = false;
      const int card = kind_.card(line);
      // A node count other than 0 marks an element card. Lines that match no branch, such as
      // unknown cards, are passed over.
      if (const int n = kind_.elementNodes(card)) {
        if (!ReadElement(line, n)) return false;
      } else if (card == kind_.nodeCard) {
        if (!ReadNode(line)) return false;
      } else if (!kind_.is2D && card >= 0 && card < 3) {
        titles_[card] = titleText(line);
      } else if (card == kind_.hiddenCard && !elements_.empty()) {
        // False means the file ran out while flags were being read. That ends the loop but not the
        // import: the mesh is still built, with its elements visible.
        if (!ReadVisibility(line)) break;
        pendingLine = !line.empty();
      }
      if (length > kProgressBytes) {
        double fraction = 0.0;
        daGetFileFraction(file_, length, fraction);
        progress.Update(fraction);
      }
    }
    // Counts the nodes the file defines; midside nodes made later in NodeOf do not enter into it.
    if (nodeCount_ == 0) {
      utMessage(MSG_WARNING, "Error: no mesh nodes found in file. Aborting action.");
      return false;
    }
    return BuildElements();
  }

  meshrec& Mesh() { return mesh_; }
  // The title cards of a FEMWATER geometry file; empty for the cards the file lacks.
  const std::array<std::string, 3>& Titles() const { return titles_; }

 private:
  bool LineError() {
    utMessage(MSG_WARNING, "Error reading file on line " + std::to_string(ioGetLineNumber(file_)) + ". " + path_);
    return false;
  }

  bool ReadElement(const std::string& rest, int n) {
    const std::vector<std::string_view> t = tokens(rest);
    // An id, n nodes and a material: the triangle "7 1 2 3 1" has 3 + 2 = 5 tokens, with the
    // material in t[4]. Further tokens are ignored.
    if (static_cast<int>(t.size()) < n + 2) return LineError();
    PendingElement e;
    e.line = ioGetLineNumber(file_);
    e.nodeIds.resize(n);
    if (!parseInt(t[0], e.id) || e.id < 1) return LineError();
    for (int i = 0; i < n; ++i)
      if (!parseInt(t[i + 1], e.nodeIds[i]) || e.nodeIds[i] < 1) return LineError();
    if (!parseInt(t[n + 1], e.material)) return LineError();
    elements_.push_back(std::move(e));
    return true;
  }

  bool ReadNode(const std::string& rest) {
    const std::vector<std::string_view> t = tokens(rest);
    int id = 0;
    double x = 0, y = 0, z = 0;
    if (t.size() < 4 || !parseInt(t[0], id) || id < 1 || !parseReal(t[1], x) || !parseReal(t[2], y) ||
        !parseReal(t[3], z))
      return LineError();
    // Tested before the node is made, since a second entry would leave it open which of the two an
    // element means.
    if (nodes_.count(id)) {
      utMessage(MSG_WARNING, "Error: the node id " + std::to_string(id) + " on line " +
                                 std::to_string(ioGetLineNumber(file_)) + " is used twice. " + path_);
      return false;
    }
    noderec* node = noNewNode(&mesh_.nodes, true, false);
    node->id = id, node->x = x, node->y = y, node->z = z;
    node->flags &= ~NODE_MIDSIDE;
    nodes_[id] = node;
    ++nodeCount_;
    return true;
  }

  // The flags of the elements in file order, over as many lines as they take. False when the file
  // ended first (every element is then visible); line holds what follows the last flag's line.
  bool ReadVisibility(std::string& line) {
    // Runs on over the lines, so flags may be split between them in any way. The caller makes sure
    // that there is at least one element, which the first access below relies on.
    size_t next = 0;
    while (ioReadLine(line, file_)) {
      for (std::string_view token : tokens(line)) {
        int flag = 0;
        // A token that is not an integer ends its line only; the count goes on with the next line.
        if (!parseInt(token, flag)) break;
        elements_[next++].visible = flag != 0;
        if (next == elements_.size()) {
          line.clear();
          return true;
        }
      }
    }
    utMessage(MSG_WARNING,
              "The number of visibility flags does not match the number of elements.  All elements will be visible.");
    for (PendingElement& e : elements_) e.visible = true;
    line.clear();
    return false;
  }

  // Finds the node by its id in the file. An unknown id is an error, except at a midside position
  // of a quadratic 2D element.
  noderec* NodeOf(const PendingElement& e, int position) {
    const int id = e.nodeIds[position];
    if (auto it = nodes_.find(id); it != nodes_.end()) return it->second;
    const bool quadratic2D = kind_.is2D && (e.nodeIds.size() == 6 || e.nodeIds.size() == 8);
    // Corners and midside nodes alternate in these elements, so the odd positions are the midside
    // ones.
    if (quadratic2D && position % 2 == 1) {
      // A missing midside node is made; it is moved to its side's middle below.
      noderec* node = noNewNode(&mesh_.nodes, true, false);
      node->id = id;
      node->flags |= NODE_MIDSIDE;
      // Entered under its id so that a neighbour naming the same midside node shares it instead of
      // getting a second one.
      nodes_[id] = node;
      return node;
    }
    utMessage(MSG_WARNING, "Error: the element on line " + std::to_string(e.line) + " names the node " +
                               std::to_string(id) + ", which the file does not define. " + path_);
    return nullptr;
  }

  bool BuildElements() {
    // Made last first: each new element goes to the head, so the list ends in file order.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
      const PendingElement& p = *it;
      elementrec* e = nullptr;
      // The file's material number goes through mlEnsureMaterial, and the zone below is made from
      // the material the element then holds.
      elNewElement(&mesh_.elements, &e, mlEnsureMaterial(p.material), static_cast<int>(p.nodeIds.size()), -1);
      if (!e) return false;
      e->id = p.id;
      mlNewMaterialzone(mesh_.materialZones, mesh_.numMaterialZones, e->material);
      for (size_t i = 0; i < p.nodeIds.size(); ++i)
        if (!(e->nodes[i] = NodeOf(p, static_cast<int>(i)))) return false;
      if (!p.visible) e->flags &= ~ELEMENT_SHOWN;
    }
    // A second pass, because midside nodes can be placed only when the nodes of the elements are
    // all set. The centroid comes after the placing, which moves nodes.
    for (elementrec* e = mesh_.elements.head; e; e = e->next) {
      if (kind_.is2D && (e->numNodes == 6 || e->numNodes == 8)) PlaceMidsideNodes(e);
      elComputeCentroid(e);
      noAddElementToNodes(e);
    }
    mesh_.UpdateIds();
    if (!kind_.is2D) mlComputeMaterialzoneCentroids(mesh_.elements, mesh_.materialZones, mesh_.numMaterialZones);
    return true;
  }

  static void PlaceMidsideNodes(elementrec* e) {
    // Sets every midside node to the middle of its side, also one for which the file gave
    // coordinates.
    for (int k = 1; k < e->numNodes; k += 2) {
      noderec* m = e->nodes[k];
      const noderec* a = e->nodes[k - 1];
      // The remainder closes the ring: in a 6-node element position 5 lies between 4 and 6 % 6 =
      // 0.
      const noderec* b = e->nodes[(k + 1) % e->numNodes];
      m->x = (a->x + b->x) / 2, m->y = (a->y + b->y) / 2, m->z = (a->z + b->z) / 2;
      m->value = static_cast<float>(m->z);
      m->flags |= NODE_MIDSIDE;
    }
  }

  std::FILE* file_;
  const std::string& path_;
  const MeshCardKind& kind_;
  meshrec mesh_;
  std::vector<PendingElement> elements_;
  // Borrowed pointers by file id; the nodes belong to mesh_.
  std::unordered_map<int, noderec*> nodes_;
  int nodeCount_ = 0;
  std::array<std::string, 3> titles_;
};

// Replaces the project's mesh with what the file holds; the mesh is untouched when the read fails.
bool readInto(std::FILE* file, const std::string& path, const MeshCardKind& kind) {
  EWaitCursor busy;
  busy.Begin();
  MeshCardReader reader(file, path, kind);
  if (!reader.Read()) return false;
  noBuildNodeElevationFunction(&daReplaceMeshWith(kind.is2D, reader.Mesh()));
  // A 3D mesh brings its own titles, none when it has no title cards.
  if (!kind.is2D) fwSetGeometryTitles(reader.Titles()[0], reader.Titles()[1], reader.Titles()[2]);
  return true;
}

bool writeMesh(meshrec& mesh, const std::string& path, const char* header, const MeshCardNames& names) {
  // Tested before the file is opened, so an empty mesh does not touch a file already at that path.
  if (mesh.nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "There is nothing to save.");
    return false;
  }
  EWaitCursor busy;
  busy.Begin();
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  std::fprintf(file.get(), "%s\n", header);
  const bool written = mesh.WriteCards(file.get(), names, true);
  // A full disk shows only when the buffered cards reach it: the export is not taken as written.
  return daCloseCardFileOrReport(file, path) && written;
}

}  // namespace

bool daWrite2DMeshFile(const std::string& path) {
  return writeMesh(me2DMesh(), path, kMesh2D.header, meMesh2DCardNames());
}

bool daWrite3DMeshFile(const std::string& path) {
  return writeMesh(me3DMesh(), path, kMesh3D.header, meMesh3DCardNames());
}

bool daRead2DMeshData(std::FILE* file, const std::string& path) { return readInto(file, path, kMesh2D); }

// The negation is part of the interface: the 2D twin above returns readInto's result unchanged, so
// the two cannot be tested alike.
bool daRead3DMeshData(std::FILE* file, const std::string& path) { return !readInto(file, path, kMesh3D); }
