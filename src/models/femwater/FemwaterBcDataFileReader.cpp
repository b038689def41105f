/*
 * Loads a FEMWATER condition file into the curve store, the FEMWATER record, the materials and the
 * 3D mesh. Curves come first, because the cards refer to them by the file's ids, which are then
 * translated to the store's. BcDataReader works in two phases: ReadCards collects the node and
 * face cards in tables, and MakeValues walks the mesh to turn them into boundary values and wells.
 * Entries that are taken are set back to kNoCard, so the final check can spot head cards no
 * boundary node claimed.
 */
#include "models/femwater/FemwaterBcDataFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <new>
#include <unordered_map>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "data/materials/ConductivityType.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/series/XYSeriesFiles.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterControlCards.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterTitles.h"
#include "models/modpath/data/ModpathData.h"
#include "platform/MessageBoxes.h"
#include "plots/series/XYSeries.h"

namespace {

// The initial pressure head file the ICHD line names. A project saved elsewhere wrote the folder it was
// saved through, so a named file that is gone is looked for in the model folder under its own name.
std::string initialHeadFile(const std::string& named) {
  // The path is tried as written before the model folder. Folder and file name are joined without
  // a separator, so the folder must end in one: "dir/" and "old/a.dat" give "dir/a.dat". If
  // neither file exists, the name is kept as it was.
  if (std::filesystem::exists(named)) return named;
  const std::string beside = fwRecord().modelFolder + ouGetFileName(named);
  return !fwRecord().modelFolder.empty() && std::filesystem::exists(beside) ? beside : named;
}

// Marks a table entry without a card. It cannot be 0, as 0 may be read as a card's series id.
constexpr int kNoCard = -1;
constexpr int kFacesPerElement = 8;

// Tables of the node cards and of the face cards (in the order of their face slots).
enum NodeCard { PS1, PS2, DB1, DB2, NODE_CARDS };
// The order carries meaning: even entries are flow values and odd ones concentrations, and half
// the index is the type passed to valueOfSeries. RS gives 0, CB 1 and NB 2.
enum FaceCard { RS1, RS2, CB1, CB2, NB1, NB2, FACE_CARDS };

void warn(const std::string& text) {
  ouBeep();
  utMessage(MSG_WARNING, text);
}

void warnCard(const std::string& card, int id) {
  warn("There is apparently an error reading the " + card + " card with id " + std::to_string(id));
}

// Commas count as blank too, so a remainder of separators alone is a missing field and not an
// unreadable one.
bool blank(const std::string& line) {
  for (char c : line)
    if (c != ' ' && c != '\t' && c != ',' && c != '\r' && c != '\n') return false;
  return true;
}

// The rest of the line after its first word, leading blanks dropped.
std::string restAfterWord(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return {};
  i = line.find_first_of(" \t", i);
  if (i == std::string::npos) return {};
  i = line.find_first_not_of(" \t", i);
  return i == std::string::npos ? std::string() : line.substr(i);
}

// Ids may have gaps, so the tables are sized by the highest id, not by the number of nodes. An
// empty mesh gives 0.
int maxNodeId(const meshrec& mesh) {
  int top = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) top = std::max(top, n->id);
  return top;
}

int maxElementId(const meshrec& mesh) {
  int top = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) top = std::max(top, e->id);
  return top;
}

// A value of series s of the file (its new id); none for a series the file did not have.
std::unique_ptr<fwbcrec> valueOfSeries(int fileId, int bcType) {
  const int s = xyGetSeriesIdForFileId(fileId);
  if (s == -1) return nullptr;
  // A one-point curve is how the file states a constant, so its y becomes a constant value;
  // otherwise the value refers to the curve itself.
  if (xyGetNumPoints(s) == 1) return fwNewConstantBc(bcType, xyGetYValue(s, 0));
  xySetDateTimeFlag(s, fwRecord().referenceTime.used);
  return fwNewTransientBc(bcType, s);
}

// Keeps the cards between reading and building. The calls must come in the order MakeTables,
// ReadCards, MakeValues, since the later ones index the node table that MakeTables sizes.
class BcDataReader {
 public:
  BcDataReader(std::FILE* file, meshrec& mesh) : m_file(file), m_mesh(mesh) {}

  // False when the tables could not be made.
  bool MakeTables() {
    try {
      m_lastNode = maxNodeId(m_mesh);
      m_lastElement = maxElementId(m_mesh);
      // One entry for each id from 0 to the highest, so a node id is its own index: a highest id
      // of 120 makes 121 entries.
      m_nodes.assign(static_cast<std::size_t>(m_lastNode) + 1, {kNoCard, kNoCard, kNoCard, kNoCard});
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

  // Reads to the end of the file. Lines without a word are skipped, and words ReadCard does not
  // know, such as those of curve blocks, pass without a message. The word is lower-cased, so cards
  // match in either case.
  void ReadCards() {
    std::string line;
    while (ioReadLine(line, m_file)) {
      std::string rest = line, card;
      if (!ioReadToken(rest, card)) continue;
      ReadCard(utLowerCase(card), line, rest);
    }
  }

  // The interior check must follow MakeNodeValues, which clears the head entries of the boundary
  // nodes; run earlier, it would report those as well.
  void MakeValues() {
    MakeWells();
    MakeNodeValues();
    MakeFaceValues();
    ReportInteriorHeads();
    fwSetModelTitles(m_titles[0], m_titles[1], m_titles[2]);
  }

 private:
  void ReadCard(const std::string& card, const std::string& line, std::string& rest) {
    if (card == "t1" || card == "t2" || card == "t3") {
      // Taken from the untouched line, so the title keeps its inner spacing; "t1" to "t3" map to
      // indexes 0 to 2.
      m_titles[card[1] - '1'] = restAfterWord(line);
    } else if (card == "mp1") {
      int type = 0;
      if (ioReadInt(rest, type))
        mlSetConductivityType(type);
      else
        warn("There is apparently an error reading the MP1 card.");
    } else if (card == "mp2") {
      ReadMp2(rest);
    } else if (card == "mp5") {
      ReadMp5(rest);
    } else if (card == "sp1") {
      ReadSp1(rest);
    } else if (card == "ps1" || card == "ps2" || card == "db1" || card == "db2") {
      const NodeCard which = card == "ps1" ? PS1 : card == "ps2" ? PS2 : card == "db1" ? DB1 : DB2;
      // The length is tested before the third character is read. RS3 fails the digit test and so
      // reaches its own branch below.
      ReadNodeCard(card, which, rest);
    } else if (card.size() == 3 && (card[2] == '1' || card[2] == '2') &&
               (card.rfind("rs", 0) == 0 || card.rfind("cb", 0) == 0 || card.rfind("nb", 0) == 0)) {
      // For "cb2" the kind is 1 and the digit adds 1, so 1 * 2 + 1 = 3, which is CB2.
      const int kind = card[0] == 'r' ? 0 : card[0] == 'c' ? 1 : 2;
      ReadFaceCard(card, static_cast<FaceCard>(kind * 2 + (card[2] - '1')), rest);
    } else if (card == "rs3") {
      femwaterrec& r = fwRecord();
      if (!ioReadDouble(rest, r.pondingDepth) || !ioReadDouble(rest, r.minPressureHead))
        warn("There is apparently an error reading the RS3 card.");
    } else if (card == "wsn") {
      ReadWsn(rest);
    } else if (card == "ichd") {
      std::string name;
      if (ioReadToken(rest, name)) fwRecord().icPressureHeadFile = initialHeadFile(name);
    }
  }

  // The material of a card's id, made when missing; null (reported) when the id does not read.
  femwatermatrec* Material(const char* card, std::string& rest, int& id) {
    id = 0;
    if (!ioReadInt(rest, id)) {
      warnCard(card, id);
      return nullptr;
    }
    // When no material is found the result is null without a message, and the caller drops the
    // card. Only the FEMWATER part of a found material is created here.
    materialrec* material = mlGetMaterialById(id);
    if (material && !material->femwater) mlNewFemwaterMatRec(material->femwater);
    return material ? material->femwater.get() : nullptr;
  }

  void ReadMp2(std::string& rest) {
    int id = 0;
    femwatermatrec* m = Material("MP2", rest, id);
    if (!m) return;
    // The fields stand in the order of the card and are stored as they are read, so those before
    // an unreadable one keep their new values.
    for (double* field : {&m->kxx, &m->kyy, &m->kzz, &m->kxy, &m->kxz, &m->kyz})
      if (!ioReadDouble(rest, *field)) return warnCard("MP2", id);
    if (!ReadOptional(rest, m->compressibility, "MP2", id, "Missing ALPHAP value.  A default value will be assigned."))
      return;
    if (!ReadOptional(rest, m->porosity, "MP2", id, "Missing POR value.  A default value will be assigned.")) return;
    // The last field may be absent without a message, as files can end the card before it.
    ioReadDouble(rest, m->effPorosityRatio);
  }

  void ReadMp5(std::string& rest) {
    int id = 0;
    femwatermatrec* m = Material("MP5", rest, id);
    if (!m) return;
    for (double* field : {&m->distributionCoeff, &m->bulkDensity, &m->longDispersivity, &m->latDispersivity,
                          &m->molecularDiffusion, &m->tortuosity, &m->decayConstant, &m->freundlichOrLangmuir})
      if (!ioReadDouble(rest, *field)) return warnCard("MP5", id);
    if (!ReadOptional(rest, m->rateDissolved, "MP5", id, "Missing DECKW and DECKS values.  Defaults will be assigned."))
      return;
    ReadOptional(rest, m->rateAdsorbed, "MP5", id, "Missing DECKS value.  A default will be assigned.");
  }

  // A field whose absence has its own message; false when it did not read.
  static bool ReadOptional(std::string& rest, double& field, const char* card, int id, const char* missing) {
    if (ioReadDouble(rest, field)) return true;
    if (blank(rest))
      warn(missing);
    else
      warnCard(card, id);
    return false;
  }

  void ReadSp1(std::string& rest) {
    int id = 0;
    // The card lists moisture, relative conductivity and water capacity in that order; the list
    // names and field pointers below follow the same index.
    std::array<int, 3> curves{};
    if (!ioReadInt(rest, id) || !ioReadInt(rest, curves[0]) || !ioReadInt(rest, curves[1]) ||
        !ioReadInt(rest, curves[2]))
      return warnCard("SP1", id);
    materialrec* material = mlGetMaterialById(id);
    if (!material) return;
    if (!material->femwater) mlNewFemwaterMatRec(material->femwater);
    femwatermatrec& m = *material->femwater;
    static const char* const kLists[] = {"g_fwmoistconlist", "g_fwrelcondlist", "g_fwwatercaplist"};
    int* fields[] = {&m.moistureCurve, &m.relCondCurve, &m.waterCapCurve};
    for (int k = 0; k < 3; ++k) {
      // An id of 0 means the card names no curve, and the material's field stays as it was.
      if (curves[k] == 0) continue;
      *fields[k] = xyGetSeriesIdForFileId(curves[k]);
      // The -1 of a curve the file did not have remains in the field, but there is no series to
      // flag or to put in a list.
      if (*fields[k] == -1) continue;
      xySetDateTimeFlag(*fields[k], false);
      xySetSeriesListName(*fields[k], kLists[k]);
    }
  }

  // A node id outside the mesh's ids has no table entry: the card is reported and skipped.
  void ReadNodeCard(const std::string& card, NodeCard which, std::string& rest) {
    int node = 0, series = 0;
    if (!ioReadInt(rest, node) || !ioReadInt(rest, series) || node < 0 || node > m_lastNode)
      return warnCard(utUpperCase(card), node);
    // Only the file's series id is noted; a later card of the same kind for this node replaces it.
    m_nodes[static_cast<std::size_t>(node)][which] = series;
  }

  // Likewise an element id outside the mesh's ids or a face number outside 1 to 8.
  void ReadFaceCard(const std::string& card, FaceCard which, std::string& rest) {
    int element = 0, face = 0, series = 0;
    if (!ioReadInt(rest, element) || !ioReadInt(rest, face) || !ioReadInt(rest, series) || element < 0 ||
        element > m_lastElement || face < 1 || face > kFacesPerElement)
      return warnCard(utUpperCase(card), element);
    // Face numbers count from 1 in the file and from 0 in the mesh, so the key matches the one
    // MakeFaceValues builds.
    FaceEntries(FaceKey(element, face - 1))[which] = series;
  }

  std::array<int, FACE_CARDS>& FaceEntries(long long key) {
    auto [it, added] = m_faces.try_emplace(key);
    // A new array starts with zeros, which would pass for cards with series 0, so it is filled
    // with the marker first.
    if (added) it->second.fill(kNoCard);
    return it->second;
  }

  // The index stays below 8, so no two faces share a key: element 3 with index 2 gives 3 * 8 + 2 =
  // 26. The product is formed in 64 bits so that large ids do not overflow.
  static long long FaceKey(int element, int faceIndex) {
    return static_cast<long long>(element) * kFacesPerElement + faceIndex;
  }

  // The node lines of a block; a count beyond the lines left takes the lines there.
  void ReadWsn(std::string& rest) {
    int count = 0;
    if (!ioReadInt(rest, count)) return warn("There is apparently an error reading a WSN card.");
    const std::size_t start = rest.find_first_not_of(" \t,");
    if (start == std::string::npos) return warn("There is apparently an error reading a WSN card.");
    // All text after the count is the name, so it may contain blanks.
    const std::string name = rest.substr(start);
    std::string line;
    for (int k = 0; k < count; ++k) {
      // These lines come from the same file as the cards, so ReadCards carries on after the block.
      // The end of the file stops the loop, while an unreadable line is only reported.
      if (!ioReadLine(line, m_file)) return warn("There is apparently an error reading a WSN card.");
      int node = 0;
      if (ioReadInt(line, node))
        m_wellNames[node] = name;
      else
        warn("There is apparently an error reading a WSN card.");
    }
  }

  // Wells come from the PS cards alone: a node named by a WSN block but without a PS1 or PS2 entry
  // gets none. A name found for a well also marks it as a super node.
  void MakeWells() {
    for (noderec* n = m_mesh.nodes.first.get(); n; n = n->next.get()) {
      if (n->id < 0 || n->id > m_lastNode) continue;
      std::array<int, NODE_CARDS>& e = m_nodes[static_cast<std::size_t>(n->id)];
      if (e[PS1] == kNoCard && e[PS2] == kNoCard) continue;
      fwwellrec* well = nullptr;
      fwNewWell(well);
      if (!well) return;
      well->node = n;
      if (e[PS1] != kNoCard) well->flow = valueOfSeries(e[PS1], 0);
      if (e[PS2] != kNoCard) well->conc = valueOfSeries(e[PS2], 0);
      if (const auto name = m_wellNames.find(n->id); name != m_wellNames.end()) {
        well->SetName(name->second);
        well->SetSuperNode(true);
      }
      e[PS1] = e[PS2] = kNoCard;
    }
  }

  void MakeNodeValues() {
    for (bdnoderec* cell = m_mesh.boundaryNodes; cell; cell = cell->next) {
      const noderec* n = cell->node;
      if (!n || n->id < 0 || n->id > m_lastNode) continue;
      std::array<int, NODE_CARDS>& e = m_nodes[static_cast<std::size_t>(n->id)];
      if (e[DB1] != kNoCard) {
        cell->headBc = valueOfSeries(e[DB1], 0);
        // A constant head exactly equal to the node's z is taken as an elevation head: 12.5 on a
        // node at z = 12.5 is marked so, while 12.6 stays a plain constant.
        if (cell->headBc && cell->headBc->valueType == FW_CONSTANT && cell->headBc->value == n->z)
          cell->headBc->valueType = FW_ELEVATION_HEAD;
      }
      if (e[DB2] != kNoCard) cell->concBc = valueOfSeries(e[DB2], 0);
      // Cleared even when the series was unknown, so ReportInteriorHeads does not mistake this
      // boundary node for an interior one.
      e[DB1] = e[DB2] = kNoCard;
    }
  }

  void MakeFaceValues() {
    for (bdfacerec* face = m_mesh.boundaryFaces; face; face = face->next) {
      if (!face->element) continue;
      const auto it = m_faces.find(FaceKey(face->element->id, face->face));
      if (it == m_faces.end()) continue;
      for (int card = 0; card < FACE_CARDS; ++card) {
        int& entry = it->second[card];
        if (entry == kNoCard) continue;
        // The three kinds share two slots, so the first card in table order that yields a value
        // wins and later ones are reported. CB2 is entry 3: odd, hence the concentration slot,
        // with type 3 / 2 = 1.
        std::unique_ptr<fwbcrec>& slot = card % 2 == 0 ? face->flowBc : face->concBc;
        if (slot)
          warn("Error: Previous boundary condition exists!");
        else
          slot = valueOfSeries(entry, card / 2);
        entry = kNoCard;
      }
    }
  }

  // Names the first leftover node only; a second one gives a general message and ends the search,
  // which spares the user a box per node.
  void ReportInteriorHeads() {
    bool reported = false;
    for (int id = 0; id <= m_lastNode; ++id) {
      if (m_nodes[static_cast<std::size_t>(id)][DB1] <= 0) continue;
      if (reported) {
        warn("DB card error: multiple instances of this message.  Aborting.");
        return;
      }
      warn("DB card error: node with id " + std::to_string(id) + " is not a boundary node.");
      reported = true;
    }
  }

  std::FILE* m_file;
  meshrec& m_mesh;
  int m_lastNode = 0, m_lastElement = 0;
  std::vector<std::array<int, NODE_CARDS>> m_nodes;
  // Holds only faces that have a card, keyed by FaceKey.
  std::unordered_map<long long, std::array<int, FACE_CARDS>> m_faces;
  std::unordered_map<int, std::string> m_wellNames;
  std::array<std::string, 3> m_titles;
};

}  // namespace

bool daRead3DMeshBCData(std::FILE* file) {
  EWaitCursor busy;
  busy.Begin();
  // Lives until the function returns, so it also spans the series look-ups made while the values
  // are built.
  const XYIndexedScope indexed;
  std::rewind(file);
  xyReadSeries(file, "no list", true, false);
  // Opened with its project, the file's curves are the project's own: they keep their ids.
  xyReuseStoredSeriesOfLastRead();
  fwReadModelControlCards(file);
  // The curve and control-card passes have moved through the file, and ReadCards must begin at its
  // first line.
  std::rewind(file);
  // The values hang on the boundary lists, made anew from the elements as they are now: a mesh read
  // from its card file has none yet, and an edit of the elements may have left them behind.
  meshrec& mesh = me3DMesh();
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  // The zones of a mesh just read are made when it is first drawn; a face without its zone would
  // count as hidden and could not be picked.
  meUpdateMaterialZones(mesh);
  bdUpdateBoundaryVisibility(mesh.boundaryNodes, mesh.boundaryFaces);
  BcDataReader reader(file, mesh);
  if (!reader.MakeTables()) {
    utOutOfMemory("daRead3DMeshBCData");
    return true;
  }
  reader.ReadCards();
  reader.MakeValues();
  // Set only after a complete read; the out-of-memory return above leaves it alone.
  fwRecord().exists = true;
  mpSetOwnsParticleTracking(false);
  return false;
}
