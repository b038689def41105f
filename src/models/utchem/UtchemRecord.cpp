/*
 * Builds the default simulation and manages the ownership of XY series and the identity of
 * species. A species draws a fresh id when it is built, while copying keeps the id, so references
 * by id still fit a copied simulation. Series behave the other way: a copy gets its own duplicate,
 * and a move hands the series over.
 */
#include "models/utchem/UtchemRecord.h"

#include "plots/series/XYSeries.h"

namespace {

// Counting starts at 1, which leaves 0 free for a reference that names no species.
int nextSpeciesId() {
  static int last = 0;
  return ++last;
}

}  // namespace

chownedseries::chownedseries(const chownedseries& other) : m_id(other.m_id < 0 ? -1 : xyCopySeries(other.m_id)) {}

chownedseries& chownedseries::operator=(const chownedseries& other) {
  // The duplicate is made before reset() deletes the old series.
  if (this != &other) reset(other.m_id < 0 ? -1 : xyCopySeries(other.m_id));
  return *this;
}

chownedseries& chownedseries::operator=(chownedseries&& other) noexcept {
  // Without this check a self-move would set the id to -1 and lose the series undeleted.
  if (this != &other) {
    reset(other.m_id);
    other.m_id = -1;
  }
  return *this;
}

chownedseries::~chownedseries() {
  if (m_id >= 0) xyDeleteSeries(m_id);
}

void chownedseries::reset(int id) {
  // Passing the id already held must not delete the series that is being kept.
  if (m_id >= 0 && m_id != id) xyDeleteSeries(m_id);
  m_id = id;
}

chspeciesrec::chspeciesrec() : id(nextSpeciesId()) {}

chspeciesrec::chspeciesrec(const chspeciesdef& def) : chspeciesrec() {
  SPNAME = def.name;
  kind = def.kind;
  ICF = def.used;
}

chtimerec::chtimerec() : periods(1) {
  referenceTime.year = 1990;
  referenceTime.hour = 1;
  referenceTime.minute = 1;
  referenceTime.used = false;
}

// The pointers lead into this record and are valid only as long as it lives.
std::array<chcellarray*, 12> chrelpermrec::Arrays() {
  return {&S1RW, &P1RW, &E1W, &S2RW, &P2RW, &E2W, &S3RW, &P3RW, &E3W, &S4RW, &P4RW, &E4RW};
}

chsimrec::chsimrec() {
  importedFlags.fill(kChNotImported);
  // Runs in the order of the kinds because standard is indexed by kind.
  for (int kind = CH_WATER; kind <= CH_ALCOHOL2; ++kind)
    standard.emplace_back(chspeciesdef{chDefaultSpeciesName(kind), kind, 1});
  standard[CH_POLYMER].ICF = 0;
}

std::vector<chspeciesrec>* chsimrec::FurtherList(int kind) {
  switch (kind) {
    case CH_NAPL: return &napl;
    case CH_WATER_TRACER: return &waterTracers;
    case CH_OIL_TRACER: return &otherTracers;
    case CH_OTHER: return &otherSpecies;
    default: return nullptr;
  }
}

const char* chDefaultSpeciesName(int kind) {
  static const char* const names[] = {"water",    "oil",      "surfact", "polymer", "chloride", "calcium",
                                      "alcohol1", "alcohol2", "NAPL",    "wot",     "ogt",      "bio"};
  return kind >= 0 && kind <= CH_OTHER ? names[kind] : "";
}
