// The model-type and measurement-type cards of older map files: which model the coverage's observations
// refer to, and which quantities its observation points measure. They set the coverage's model and
// observation types and the reader's measurement table, which the observation-point cards read.
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"

namespace {

constexpr const char* kTotalHead = "Total Head";

bool mapMeasurementCardsIsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

bool isModflowFamily(const std::string& word) { return mapMeasurementCardsIsOneOf(word, {"MODFLOW", "MT3DMS", "RT3D", "SEAM3D"}); }

// The tables are updated only after the new set is stored, so call this last, once the model and
// the set are settled.
void storeObsTypes(MapReadState& state, ECovAtts& atts) {
  atts.SetObsTypes(state.obsTypesSeen);
  atts.UpdateAllTables();
}

// The head type a "Total Head" measurement stands for, the other one leaving the set.
void takeHeadType(std::set<std::string>& types, int transient) {
  types.insert(transient != 0 ? "Trans. Head" : "Head");
  types.erase(transient != 0 ? "Head" : "Trans. Head");
}

// The word counts in either spelling or as its code: "3DGRID", "3dgrid" and "3" all give MODFLOW.
// An unknown word leaves the model as it is, and the observation types are still refilled below.
void readObject(MapReadState& state, ECovAtts& atts, std::string& line) {
  EConModKVX& model = *state.curConMod;
  std::string word;
  ioReadToken(line, word);
  if (mapMeasurementCardsIsOneOf(word, {"2DMESH", "2dmesh", "0"})) {
    model.m_model = "SEEP2D", model.m_transport3d = 1;
  } else if (mapMeasurementCardsIsOneOf(word, {"2DGRID", "2dgrid", "1"})) {
    model.m_model = CONMOD_NONE;
  } else if (mapMeasurementCardsIsOneOf(word, {"3DMESH", "3dmesh", "2"})) {
    model.m_model = "FEMWATER", model.m_transport3d = 1;
  } else if (mapMeasurementCardsIsOneOf(word, {"3DGRID", "3dgrid", "3"})) {
    model.m_model = "MODFLOW", model.m_transport3d = 1;
  }
  atts.GetObservationChoices(state.obsTypesSeen);
  state.obsTypesSeen.erase("Trans. Head");
  storeObsTypes(state, atts);
}

// The count only has to be at least 1, and a single line is read whatever it says. Number and name
// are read just to reach the transient flag behind them.
void readSingleType(MapReadState& state, ECovAtts& atts, std::string& line) {
  int count = 0, number = 0, transient = 0;
  std::string entry, name;
  if (!ioReadInt(line, count) || count < 1 || !ioReadLine(entry, state.mapFile)) return;
  ioReadInt(entry, number), ioReadToken(entry, name), ioReadInt(entry, transient);
  // The next free index follows the highest one used in this read: with 1 and 2 present the flag
  // goes to 3. Only the flag is recorded, which is what an OBS card looks up by its index.
  const int index = state.measTransient.empty() ? 1 : state.measTransient.rbegin()->first + 1;
  state.measTransient[index] = transient;
  state.obsTypesSeen = atts.GetObsTypes();
  takeHeadType(state.obsTypesSeen, transient);
  // Option 1 makes the observation-point lines of a MODFLOW-family model end in a layer.
  atts.m_obsOption = 1;
  storeObsTypes(state, atts);
}

// The model the first measurement line names.
void takeModel(MapReadState& state, const std::string& word) {
  EConModKVX& model = *state.curConMod;
  if (isModflowFamily(word)) {
    model.m_model = "MODFLOW", model.m_transport3d = 1;
    const maptransportrec& transport = state.transport;
    // The settings are those read so far, so the transport cards have to come before this card to
    // count. Without any, the default 0 takes this branch.
    if (transport.tranModel == 0 || transport.tranModel == 1) feiCopyTransportSettings(transport, model);
    if (transport.tranModel == 2) {
      model.m_transportModel = "SEAM3D";
      if (transport.seam3dOptions) model.m_seam3d = *transport.seam3dOptions;
    }
    model.SetSpecies(transport.species);
  } else if (mapMeasurementCardsIsOneOf(word, {"FEMWATER", "ART3D", "SEEP2D"})) {
    model.m_model = word, model.m_transport3d = 1;
  }
}

void readMeasurementTypes(MapReadState& state, ECovAtts& atts, std::string& line) {
  // The tables outlive a coverage, so the previous entries go first. A count below 1 leaves them
  // empty and the coverage's types unstored.
  state.measTypes.clear();
  state.measTransient.clear();
  state.measTypeCount = 0;
  ioReadInt(line, state.measTypeCount);
  std::string entry, id, word, name;
  if (state.measTypeCount < 1 || !ioReadLine(entry, state.mapFile)) return;
  ioReadToken(entry, id), ioReadToken(entry, word);
  takeModel(state, word);
  std::set<std::string> offered;
  atts.GetObservationChoices(offered);
  int transient = 0;
  ioReadToken(entry, name), ioReadInt(entry, transient);
  // The name stays "Total Head" here; the first observation-point line that uses it turns it into
  // "Head" or "Trans. Head" by the flag.
  state.measTypes[1] = name;
  state.measTransient[1] = transient;
  if (name == kTotalHead)
    state.obsTypesSeen.insert(transient != 0 ? "Trans. Head" : "Head");
  else if (offered.contains(name))
    state.obsTypesSeen.insert(name);
  if (word == "MODFLOW") ioReadInt(entry, atts.m_obsOption);
  // The count bounds the lines read, never a size.
  for (int i = 2; i <= state.measTypeCount && ioReadLine(entry, state.mapFile); ++i) {
    word.clear(), name.clear(), transient = 0;
    ioReadToken(entry, id), ioReadToken(entry, word);
    const std::string model = state.curConMod->GetModel();
    // A skipped line still uses up its index. Under MODFLOW, an RT3D line passes, but a FEMWATER
    // line at 2 leaves a gap between 1 and 3, so the second value line of each point is read and
    // dropped.
    if (model == "MODFLOW" ? !isModflowFamily(word) : word != model) continue;
    ioReadToken(entry, name), ioReadInt(entry, transient);
    // For other models the later lines fill only the tables, not the coverage's observation types.
    if (model != "MODFLOW") {
      state.measTypes[i] = name == kTotalHead ? "Head" : name;
      state.measTransient[i] = transient;
      continue;
    }
    if (name == kTotalHead) takeHeadType(state.obsTypesSeen, transient);
    state.measTypes[i] = name;
    state.measTransient[i] = transient;
    // A name not offered keeps its table entry, so its values are still read, but it does not join
    // the types.
    if (offered.contains(name)) state.obsTypesSeen.insert(name);
    if (word == "MODFLOW") ioReadInt(entry, atts.m_obsOption);
  }
  storeObsTypes(state, atts);
}

}  // namespace

// Without a coverage or model the card still counts as taken, but the lines after it stay unread
// here.
bool feiReadMeasurementCard(MapReadState& state, int card, std::string& line) {
  if (card != MC_OBJECT && card != MC_MTYPE && card != MC_MEASTYPE) return false;
  ECovAtts* atts = state.curCovAtts();
  if (!atts || !state.curConMod) return true;
  if (card == MC_OBJECT)
    readObject(state, *atts, line);
  else if (card == MC_MTYPE)
    readSingleType(state, *atts, line);
  else
    readMeasurementTypes(state, *atts, line);
  return true;
}
