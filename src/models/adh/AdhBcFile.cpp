/*
 * Writes the ADH simulation's boundary data as lines of cards and reads such lines back. The
 * writer puts out the solver, the set members, the node flags, the series and last the conditions;
 * a condition is accepted on reading only when its set and series are already known, so this order
 * matters. The reader passes each line to readCard, which adds to the simulation directly and
 * hands condition cards on to adiReadBCCard. A format error in a set, flag or solver card stops
 * the loop and clears the conditions, while a bad condition card costs only that condition.
 */
#include "models/adh/AdhBcFile.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "core/files/CardFiles.h"
#include "data/NodeList.h"
#include "data/series/XYSeriesFiles.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhCards.h"
#include "models/adh/AdhSimulation.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

// Formats twice: the first call has no buffer and just measures, the second fills the text. For
// "%d" with 42 the size is 2, the buffer gets 3 bytes for the closing zero, and the resize cuts it
// back to 2. Arguments go through C varargs, so strings must be passed as c_str(). Empty output
// and a formatting error both give an empty string.
template <class... Args>
std::string format(const char* pattern, Args... args) {
  const int size = std::snprintf(nullptr, 0, pattern, args...);
  if (size <= 0) return {};
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, args...);
  text.resize(static_cast<size_t>(size));
  return text;
}

int setIdOf(const adhbcrec& bc) {
  switch (adiGetSetKind(bc.type)) {
    case AD_NODE_SET: return bc.nodeSetId;
    case AD_FACE_SET: return bc.faceSetId;
    default: return bc.edgeSetId;
  }
}

// The refusal of a condition that lacks its set or a series it needs, empty when it can be written.
std::string refusal(const adhbcrec& bc) {
  const char* name = bc.name.c_str();
  const adhrequiredseries needs = adiGetRequiredSeries(bc.type);
  // A series id of -1 means none is assigned. Only series the type needs are tested, so a type 3
  // condition passes with all three at -1.
  const bool seriesMissing = (needs.t1 && bc.series1 == -1) || (needs.t2 && bc.series2 == -1) ||
                             (needs.t3 && bc.series3 == -1);
  switch (adiGetSetKind(bc.type)) {
    case AD_NODE_SET:
      if (bc.nodeSetId == 0) return format("There is no node set for BC \"%s\". ", name);
      if (seriesMissing) return format("There is no xyseries for BC \"%s\". ", name);
      return {};
    case AD_FACE_SET:
      if (bc.faceSetId == 0) return format("There is no face set for BC \"%s\"", name);
      if (seriesMissing) return format("There is no xyseries for BC \"%s\"", name);
      return {};
    default:
      if (bc.edgeSetId == 0) return format("There is no edge set for BC \"%s\"", name);
      if (seriesMissing) return format("There is no xyseries for BC \"%s\"", name);
      return {};
  }
}

// The field order must stay in step with adiReadBCCard. A type 7 condition on face set 3 with
// series 5, roughness 0.02 and the name Inlet becomes: NB VEL 3 5 0.02 "Inlet".
std::string conditionCard(const adhbcrec& bc) {
  const std::string pair = adiGetCardPair(bc.type);
  std::string card = pair + " " + std::to_string(setIdOf(bc));
  // These three types carry one more number after the set id. It is written as 1, and the reader
  // steps over it without storing it.
  if (bc.type == 2 || bc.type == 8 || bc.type == 9) card += " 1";
  const adhrequiredseries needs = adiGetRequiredSeries(bc.type);
  if (needs.t1) card += " " + std::to_string(bc.series1);
  if (needs.t2) card += " " + std::to_string(bc.series2);
  if (needs.t3) card += " " + std::to_string(bc.series3);
  if (bc.type == 7) card += format(" %g", bc.roughness);
  return card + " \"" + bc.name + "\"\n";
}

void writeSeriesBlock(std::FILE* file) {
  // Clears the marks of all series first; otherwise series marked by an earlier write would end up
  // in this file too.
  xySetAllSeriesFlags(XY_WRITE_WITH_FILE, 0);
  for (const adhbcrec& bc : adSimulation().bcs)
    for (int id : {bc.series1, bc.series2, bc.series3})
      if (id != -1) xySetSeriesFlags(id, XY_WRITE_WITH_FILE, 1);
  std::fputs("BEGTS\n", file);
  xyWriteSeries(file, XY_WRITE_MARKED, 0);
  std::fputs("LEND\n", file);
}

// Takes the index found by the caller, negative when the set does not exist yet. The reference
// holds only until the next set is appended to the same vector, so callers use it at once.
template <class Set>
Set& findOrAppend(std::vector<Set>& sets, int at, int id) {
  if (at >= 0) return sets[at];
  Set set;
  set.id = id;
  sets.push_back(set);
  return sets.back();
}

// Node ids count from 1 and the flag bytes from 0, so node 5 uses byte 4. The bit is or-ed in,
// which lets one node be both border and ghost. An id the mesh does not have is ignored.
void setNodeFlag(int nodeId, unsigned char bit) {
  adhsimrec& sim = adSimulation();
  if (!noFindNodeById(&me3DMesh().nodes, nodeId)) return;
  // The mesh may have grown since the flags were made: such a node has no byte.
  if (!sim.nodeFlags || nodeId < 1 || nodeId > static_cast<int>(sim.nodeFlags->size())) return;
  (*sim.nodeFlags)[nodeId - 1] |= bit;
}

// Pairs element k with face k of each set. This relies on both vectors having the same length,
// which the FCS branch of readCard keeps by appending to both.
void buildFaceSetFaceLists() {
  adhsimrec& sim = adSimulation();
  for (const adhfacesetrec& set : sim.faceSets) {
    std::vector<std::pair<int, int>> faces;
    for (size_t k = 0; k < set.faces.size(); ++k) faces.emplace_back(set.elements[k], set.faces[k]);
    sim.faceSetFaceLists.push_back(std::move(faces));
  }
}

// The value read also covers cards that were skipped, such as unknown keywords and conditions that
// were reported and dropped.
enum class cardoutcome { read, formatError };

// One card of the file; the message of a failure is prepared in message.
cardoutcome readCard(std::FILE* file, std::string line, int lineNumber, std::string& message) {
  adhsimrec& sim = adSimulation();
  const std::string at = format("Error reading line %d.", lineNumber);
  // Removes the keyword from the line, so the reads below begin at the first field. The line is
  // this function's own copy.
  const int keyword = adiGetCardKeyword(line);
  int a = 0, b = 0, c = 0;
  switch (keyword) {
    case AD_KEY_NDS:
      // Set before the fields are parsed so that it is ready if one is missing. After a good card
      // the text stays behind unused, because the caller shows it only on a format error.
      message = at + " Incorrect format for node set.";
      if (!ioReadInt(line, a) || !ioReadInt(line, b)) return cardoutcome::formatError;
      findOrAppend(sim.nodeSets, adFindNodeSet(b), b).nodes.push_back(a);
      return cardoutcome::read;
    case AD_KEY_FCS: {
      message = at + " Incorrect format for face set.";
      if (!ioReadInt(line, a) || !ioReadInt(line, b) || !ioReadInt(line, c)) return cardoutcome::formatError;
      adhfacesetrec& set = findOrAppend(sim.faceSets, adFindFaceSet(c), c);
      set.elements.push_back(a);
      // Local faces count from 1 in the file and from 0 in memory: "FCS 40 2 5" adds element 40,
      // face 1 to set 5. adWriteBCFile adds the 1 back.
      set.faces.push_back(b - 1);
      return cardoutcome::read;
    }
    case AD_KEY_EGS:
      message = at + " Incorrect format for edge set.";
      if (!ioReadInt(line, a) || !ioReadInt(line, b) || !ioReadInt(line, c)) return cardoutcome::formatError;
      findOrAppend(sim.edgeSets, adFindEdgeSet(c), c).edges.emplace_back(a, b);
      return cardoutcome::read;
    case AD_KEY_BNS:
    case AD_KEY_GNS:
      // A bad flag card still ends the read, but the empty message means no warning is shown for
      // it.
      message.clear();
      if (!ioReadInt(line, a)) return cardoutcome::formatError;
      setNodeFlag(a, keyword == AD_KEY_BNS ? ADH_BORDER_NODE : ADH_GHOST_NODE);
      return cardoutcome::read;
    case AD_KEY_XY1:
      // The XY1 line has already been consumed by the reading loop and belongs to the series
      // itself, so the file goes back one line. BEGTS merely opens a block and needs no step back.
      ioBackUpLines(file, 1);
      xyReadSeries(file, kAdhSeriesList, false, true);
      return cardoutcome::read;
    case AD_KEY_BEGTS:
      xyReadSeries(file, kAdhSeriesList, false, false);
      return cardoutcome::read;
    case AD_KEY_DB:
    case AD_KEY_NB:
    case AD_KEY_OB: {
      message = at + " Incorrect format for BC.";
      // Tests on a copy that a second keyword is present, leaving the line itself for
      // adiGetCardKeyword to take it from.
      std::string probe = line, token;
      if (!ioReadToken(probe, token)) return cardoutcome::formatError;
      int type = 0;
      // Order matters: adiGetCardKeyword strips the type keyword before adiReadBCCard sees the
      // line. An unknown pair warns without parsing any fields, and reading continues in either
      // case.
      if (!adiGetBCType(keyword, adiGetCardKeyword(line), type) || adiReadBCCard(type, line, lineNumber))
        utMessage(MSG_WARNING, message);
      return cardoutcome::read;
    }
    case AD_KEY_OP: {
      message = at + " Incorrect format for solver card.";
      std::string probe = line, token;
      if (!ioReadToken(probe, token)) return cardoutcome::formatError;
      const int solver = adiGetCardKeyword(line);
      if (solver == AD_KEY_NS) sim.groundwater = false;
      if (solver == AD_KEY_GW) sim.groundwater = true;
      return cardoutcome::read;
    }
    default: return cardoutcome::read;
  }
}

}  // namespace

bool adWriteBCFile(const std::string& path) {
  CardFile file(std::fopen(path.c_str(), "w"));
  if (!file) {
    utMessage(MSG_WARNING, format("Can not open file %s. Aborting save.", path.c_str()));
    return false;
  }
  std::FILE* f = file.get();
  const adhsimrec& sim = adSimulation();
  std::fputs(sim.groundwater ? "OP GW\n" : "OP NS\n", f);
  for (const adhnodesetrec& set : sim.nodeSets)
    for (int node : set.nodes) std::fprintf(f, "NDS %d %d\n", node, set.id);
  for (const adhfacesetrec& set : sim.faceSets)
    for (size_t k = 0; k < set.faces.size(); ++k)
      std::fprintf(f, "FCS %d %d %d\n", set.elements[k], set.faces[k] + 1, set.id);
  for (const adhedgesetrec& set : sim.edgeSets)
    for (const auto& [first, second] : set.edges) std::fprintf(f, "EGS %d %d %d\n", first, second, set.id);
  if (sim.nodeFlags)
    for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) {
      // Nodes added after the flags were made have no byte and get no card. A node with both bits
      // gets a BNS and a GNS card.
      if (n->id < 1 || n->id > static_cast<int>(sim.nodeFlags->size())) continue;
      const unsigned char flags = (*sim.nodeFlags)[n->id - 1];
      if (flags & ADH_BORDER_NODE) std::fprintf(f, "BNS %d\n", n->id);
      if (flags & ADH_GHOST_NODE) std::fprintf(f, "GNS %d\n", n->id);
    }
  // Must come before the conditions, since the reader looks up their series numbers as soon as it
  // meets each condition.
  writeSeriesBlock(f);
  for (const adhbcrec& bc : sim.bcs) {
    // A condition that cannot be written is reported and left out; this does not turn the result
    // of the save to false.
    const std::string refused = refusal(bc);
    if (refused.empty())
      std::fputs(conditionCard(bc).c_str(), f);
    else
      utMessage(MSG_WARNING, refused + "This BC will not be written to the file.");
  }
  return daCloseCardFile(file);
}

bool adiReadBCCard(int type, std::string& rest, int lineNumber) {
  // Filled locally and added at the very end, so no early return leaves a half-read condition in
  // the simulation.
  adhbcrec bc;
  bc.type = type;
  int setId = 0, constituent = 0;
  int fileSeries[3] = {-1, -1, -1};
  if (!ioReadInt(rest, setId)) return true;
  if ((type == 2 || type == 8 || type == 9) && !ioReadInt(rest, constituent)) return true;
  const adhrequiredseries needs = adiGetRequiredSeries(type);
  if (needs.t1 && !ioReadInt(rest, fileSeries[0])) return true;
  if (type == 7 && !ioReadDouble(rest, bc.roughness)) return true;
  // Reads the second and third series together. This fits the type table, where type 0 is the only
  // one that needs the second and it needs the third as well: "DB VEL 3 7 8 9" is set 3 with
  // series 7, 8 and 9.
  if (needs.t2 && (!ioReadInt(rest, fileSeries[1]) || !ioReadInt(rest, fileSeries[2]))) return true;
  bc.name.clear();
  // The result is not tested, so a card without a name is accepted.
  ioReadToken(rest, bc.name);
  int* stored[3] = {&bc.series1, &bc.series2, &bc.series3};
  const bool needed[3] = {needs.t1, needs.t2, needs.t3};
  for (int i = 0; i < 3; ++i) {
    if (!needed[i]) continue;
    // The series just read from this file are the newest with its numbers; older curves of the
    // store may carry the same numbers from other files.
    *stored[i] = xyFindNewestSeriesByFileId(fileSeries[i]);
    if (*stored[i] == -1) {
      utMessage(MSG_WARNING, format("Error on line %d.", lineNumber) +
                                 format(" Could not find timeseries #%d for %s BC.", fileSeries[i], bc.name.c_str()) +
                                 " BC will not be read.");
      // Returns false although nothing was added: the problem has just been reported, and true
      // would make readCard show a format warning on top.
      return false;
    }
  }
  switch (adiGetSetKind(type)) {
    case AD_NODE_SET:
      if (adFindNodeSet(setId) < 0) return true;
      bc.nodeSetId = setId;
      break;
    case AD_FACE_SET:
      if (adFindFaceSet(setId) < 0) return true;
      bc.faceSetId = setId;
      break;
    case AD_EDGE_SET:
      if (adFindEdgeSet(setId) < 0) return true;
      bc.edgeSetId = setId;
      break;
  }
  adSimulation().bcs.push_back(bc);
  return false;
}

bool adiReadADHBCFile(const std::string& path) {
  CardFile file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, format("Can not open the file: %s.", path.c_str()));
    return false;
  }
  ioSetLineNumber(file.get(), 0);
  std::string line, message;
  bool failed = false;
  // Once a card fails, the test of failed stops the loop before another line is taken.
  while (!failed && ioReadLine(line, file.get()))
    failed = readCard(file.get(), line, ioGetLineNumber(file.get()), message) == cardoutcome::formatError;
  // Waits for the end of the file because the members of one set may be spread over it.
  buildFaceSetFaceLists();
  if (!failed) return true;
  // This also drops conditions that were there before the read. Sets, node flags and the solver
  // read up to the bad card stay.
  adSimulation().bcs.clear();
  if (!message.empty()) utMessage(MSG_WARNING, message);
  return false;
}
