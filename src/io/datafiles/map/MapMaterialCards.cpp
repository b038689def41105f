// The material cards of older map files: the areal properties of the current polygon, one value a
// card, per species or per reaction parameter in turn for some. Each names its property in the AREAL
// set, also without a polygon; MATID alone names none.
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

struct MaterialCard {
  int card;
  const char* property;  // null: names no property
  const char* column;    // of a scalar card, or the base of a per-species column
  bool integer = false;
};

const MaterialCard kScalarCards[] = {
    {MC_MTE, "Top elev.", "Grid Top elev."},
    {MC_MBE, "Bottom elev.", "Grid Bot. elev."},
    {MC_MTRN, "Transmissivity", "Transmissivity"},
    {MC_MHC, "Hydraulic conductivity", "Hyd. cond."},
    {MC_MHK, "Horizontal K", "Horizontal K"},
    {MC_MVK, "Vertical K", "Vertical K"},
    {MC_MLK, "Leakance", "Leakance"},
    {MC_MVANI, "Vertical anis.", "Vertical anis."},
    {MC_MHANI, "Horizontal anis.", "Horizontal anis."},
    {MC_MSS, "Specific storage", "Spec. storage"},
    {MC_MSY, "Specific yield", "Spec. yield"},
    {MC_MPSC, "Primary storage", "Primary storage"},
    {MC_MSSC, "Secondary storage", "Secondary storage"},
    {MC_MWDF, "Wet/dry flags", "Wet/dry flag", true},
    {MC_MZC, "MODPATH zone code", "MODPATH zone code", true},
    {MC_MAPOR, "Porosity", "Porosity"},
    {MC_MLD, "Long. dispersivity", "Long. disp."},
    {MC_MBD, "Bulk density", "Bulk density"},
    {MC_MIPOR, "Immobile porosity", "Immobile porosity"},
    {MC_MATERIALID, "Material", "Material", true},
    {MC_MATID, nullptr, "Material", true},
};

// The properties are named as the coverage's areal list knows them, so that their columns, and the
// values read into them, stay when the block ends.
const MaterialCard kSpeciesCards[] = {
    {MC_MSC, "Starting concentration", "Starting conc."},
    {MC_MIC, "IC sorbed phase", "IC sorbed phrase"},
    {MC_MSP1, "1st sorption constant", "1st sorp. const."},
    {MC_MSP2, "2nd sorption constant", "2nd sorp. const."},
    {MC_MRD, "Dissolved rate constant", "Rate const. (dissolved)"},
    {MC_MRS, "Sorbed rate constant", "Rate const. (sorbed)"},
};

template <std::size_t N>
const MaterialCard* find(const MaterialCard (&cards)[N], int card) {
  for (const MaterialCard& entry : cards)
    if (entry.card == card) return &entry;
  return nullptr;
}

void scalarCard(MapReadState& state, ECovAtts* atts, const MaterialCard& entry, std::string& line) {
  const fpolyrec* polygon = state.curPolygon;
  if (!entry.property && !polygon) return;
  if (entry.property) state.arealTypesSeen.insert(entry.property);
  int whole = 0;
  double value = 0.0;
  if (entry.integer ? !feiReadTruncatedInt(line, whole) : !ioReadDouble(line, value)) return;
  if (!atts || !polygon) return;
  // A column kept as reals (the wet/dry flag) takes the integer as a real.
  if (entry.integer) {
    if (!atts->SetIntValue(FK_POLYGON, polygon->id, entry.column, whole))
      atts->SetDoubleValue(FK_POLYGON, polygon->id, entry.column, whole);
  } else
    atts->SetDoubleValue(FK_POLYGON, polygon->id, entry.column, value);
}

// The index wraps at the species count the file declares; a model naming fewer species leaves it stuck
// past its names, and the read says so once.
void speciesCard(MapReadState& state, ECovAtts& atts, const MaterialCard& entry, std::string& line) {
  std::vector<std::string> names;
  atts.GetSpeciesNames(names);
  const int declared = state.transport.speciesCount + state.transport.seamExtraCount;
  if (state.speciesCardIndex >= static_cast<int>(names.size())) {
    if (declared > static_cast<int>(names.size()) && !state.speciesCardsDropped) {
      state.speciesCardsDropped = true;
      utMessage(MSG_WARNING, "Species values of the material cards in " + state.path +
                                 " were ignored: the file declares more species than its model names.");
    }
    return;
  }
  double value = 0.0;
  if (!ioReadDouble(line, value)) return;
  state.arealTypesSeen.insert(entry.property);
  const std::string column = std::string(entry.column) + " " + names[static_cast<std::size_t>(state.speciesCardIndex)];
  if (!state.curPolygon) return;
  if (++state.speciesCardIndex == declared) state.speciesCardIndex = 0;
  atts.SetDoubleValue(FK_POLYGON, state.curPolygon->id, column, value);
}

void reactionCard(MapReadState& state, ECovAtts& atts, std::string& line) {
  std::vector<std::string> names;
  atts.GetActiveParameterNames(names);
  double value = 0.0;
  if (state.reactionCardIndex >= static_cast<int>(names.size()) || !ioReadDouble(line, value)) return;
  state.arealTypesSeen.insert("Reaction parameters");
  if (!state.curPolygon) return;
  atts.SetDoubleValue(FK_POLYGON, state.curPolygon->id, names[static_cast<std::size_t>(state.reactionCardIndex)], value);
  if (++state.reactionCardIndex == static_cast<int>(names.size())) state.reactionCardIndex = 0;
}

}  // namespace

bool feiReadMaterialCard(MapReadState& state, int card, std::string& line) {
  ECovAtts* atts = state.curCovAtts();
  if (const MaterialCard* entry = find(kScalarCards, card)) {
    if (state.curCoverage) scalarCard(state, atts, *entry, line);
    return true;
  }
  if (const MaterialCard* entry = find(kSpeciesCards, card)) {
    if (atts) speciesCard(state, *atts, *entry, line);
    return true;
  }
  if (card != MC_MRX) return false;
  if (atts) reactionCard(state, *atts, line);
  return true;
}
