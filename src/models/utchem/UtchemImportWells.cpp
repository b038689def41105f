/*
 * Reads the wells section card by card: Read recognises a card's header, takes its data line and
 * hands both to Act, which stores the values. Rates, pressures and concentrations become points of
 * XY series at the index period_; the other values go into the well, period and boundary records.
 * chSyncWellSeries is called at the start, after a period is added and once the announced wells
 * are complete, ahead of the cards that set points for them.
 */
#include "models/utchem/UtchemImportWells.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemCardRecognition.h"
#include "models/utchem/UtchemImportHeader.h"
#include "models/utchem/UtchemImportLines.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/UtchemWellSeries.h"
#include "plots/series/XYSeries.h"

namespace {

// Positions of the boundary series in chboundrec::series.
enum { WTABL, WTABR, PBL, PBR, C1BL, C1BR, C5BL, C5BR, C6BL, C6BR };

class wellreader {
 public:
  wellreader(std::FILE* file, chsimrec& sim) : file_(file), sim_(sim) {
    int standardCount = 1;
    // Injection takes the concentrations on a line in the order of this list. The standard count
    // is the number of tolerances TimeStep expects on its line.
    chCollectSpecies(sim, components_, &standardCount, nullptr, true, nullptr);
    standardCount_ = standardCount;
  }
  bool Read();

 private:
  void Point(int series, const double& value) { xySetYValue(series, period_, &value); }
  void Boundary(std::string& line, int a, int b, int c, int d);
  // The well a rate line names; null (after a warning) for none.
  chwellrec* Well(int id);
  void Warn(const std::string& text) { utMessage(MSG_WARNING, text); }
  void RadiusWarning() {
    Warn(std::string("KVX only allows Peaceman equivalent well radius model.  ") +
         "The Babu and Odeh model will be changed to Peaceman.");
  }
  void NewWell(std::string& line);
  bool Injection(std::string& line);
  void TimeStep(std::string& line);
  void PeriodEnd(std::string& line);
  bool Act(int code, std::string& line);

  std::FILE* file_;
  chsimrec& sim_;
  std::vector<chspeciesrec*> components_;
  int standardCount_ = 1;
  // Index in sim_.time.periods of the period being read; moved on by the IBMOD card.
  int period_ = 0;
  // Taken from the well count card. The limits card that finds this many wells stored triggers the
  // series update.
  int announcedWells_ = 0;
};

// The four positions are in line order. A missing number ends the card and leaves the remaining
// series untouched.
void wellreader::Boundary(std::string& line, int a, int b, int c, int d) {
  const int series[4] = {a, b, c, d};
  for (int s : series) {
    double value = 0.0;
    if (!ioReadDouble(line, value)) return;
    Point(sim_.boundaries.series[s].id(), value);
  }
}

chwellrec* wellreader::Well(int id) {
  // Ids start at 1, so id 1 is wells[0]. The 0 left by a line without an id is refused.
  if (id >= 1 && id <= static_cast<int>(sim_.wells.size())) return &sim_.wells[id - 1];
  Warn("A rate card names no well; its line was dropped.");
  return nullptr;
}

void wellreader::NewWell(std::string& line) {
  sim_.wells.emplace_back();
  chwellrec& w = sim_.wells.back();
  int idw = 0, iflag = 1, iprf = 0;
  std::string idir;
  chiReadValues(line, idw, w.IW, w.JW, iflag, w.RW, w.SWELL);
  ioReadToken(line, idir);
  chiReadValues(line, w.IFIRST, w.ILAST, iprf);
  // IFLAG counts from 1 and type from 0; a line without IFLAG gives type 0.
  w.type = iflag - 1;
  // The well is stored by position whatever its id: id 5 on the second well only warns, and rate
  // cards then reach that well as 2.
  if (idw != static_cast<int>(sim_.wells.size())) Warn("Non-consecutive well ID's not handled");
}

// On entry line holds the first phase's values, and each pass ends by reading one more line. A
// line that names no well is therefore dropped without losing step with the phases. False means
// that the lines ran out, which Read takes as the end of the section.
bool wellreader::Injection(std::string& line) {
  for (int phase = 0; phase < 3; ++phase) {
    int id = 0;
    double rate = 0.0;
    chiReadValues(line, id);
    chwellrec* well = Well(id);
    if (well && chiReadValues(line, rate) == 1) Point(well->QI[phase].id(), rate);
    bool missing = false;
    for (chspeciesrec* c : components_) {
      double value = 0.0;
      if (!well || !ioReadDouble(line, value)) break;
      const int series = chInjectedSeries(*c, phase, id - 1);
      if (series < 0) missing = true;
      Point(series, value);
    }
    if (missing) Warn("Concentrations for a well a species has no entry for were dropped.");
    if (!chiReadLine(file_, line)) return false;
  }
  return true;
}

void wellreader::TimeStep(std::string& line) {
  chinjperiodrec& p = sim_.time.periods[period_];
  chiReadValues(line, p.DT);
  if (sim_.importedFlags[CH_IMP_IMES] < 3) return;
  std::string token;
  // With 5 tolerances expected, "3*0.01" counts 2 + 1 = 3 and "2*0.02" the other 2, so that DTMAX
  // and DTMIN are next on the line. The tolerances themselves are dropped.
  for (int counted = 0; counted < standardCount_ && ioReadToken(line, token);) {
    double tolerance = 0.0;
    counted += chiParseRepeat(token, tolerance) + 1;
  }
  chiReadValues(line, p.DTMAX, p.DTMIN);
  Warn("KVX doesn't support IMES greater than 2.  Re-enter concentration tolerance for injection period" +
       std::to_string(period_ + 1));
}

void wellreader::PeriodEnd(std::string& line) {
  chinjperiodrec& p = sim_.time.periods[period_];
  double tinj = 0.0;
  if (chiReadValues(line, tinj, p.CUMPR1, p.CUMHI1, p.WRHPV, p.WRPRF) < 1) return;
  double before = 0.0;
  for (int f = 0; f < period_; ++f) before += sim_.time.periods[f].duration;
  // TINJ runs from the start of the first period: 200 after periods of 100 and 50 gives a duration
  // of 50. The earlier durations must therefore be set already.
  p.duration = tinj - before;
}

bool wellreader::Act(int code, std::string& line) {
  chboundrec& b = sim_.boundaries;
  switch (code) {
    case CH_CARD_IBOUND_IZONE: {
      int ibound = 0;
      chiReadValues(line, ibound, b.IZONE);
      break;
    }
    case CH_CARD_IBMOD:
      sim_.time.periods.emplace_back();
      period_ = static_cast<int>(sim_.time.periods.size()) - 1;
      // Has to come after the period is added and before its cards set points.
      chSyncWellSeries(sim_);
      break;
    case CH_CARD_BOUNDARY_FLAGS: {
      chiReadValues(line, b.IBL, b.IBR, b.IBT);
      double wtabl = 0.0, wtabr = 0.0;
      if (ioReadDouble(line, wtabl)) Point(b.series[WTABL].id(), wtabl);
      if (ioReadDouble(line, wtabr)) Point(b.series[WTABR].id(), wtabr);
      break;
    }
    case CH_CARD_LEFT_BOUNDARY: Boundary(line, PBL, C1BL, C5BL, C6BL); break;
    case CH_CARD_RIGHT_BOUNDARY: Boundary(line, PBR, C1BR, C5BR, C6BR); break;
    case CH_CARD_WELL_FLAGS: {
      int iro = 0;
      unsigned char itime = 0;
      if (chiReadValues(line, iro, itime) >= 1 && iro == 1) RadiusWarning();
      sim_.time.periods[period_].ITIME = itime;
      break;
    }
    case CH_CARD_WELL_COUNT: {
      int iro = 0, nwrel = 0;
      unsigned char itime = 0;
      const int read = chiReadValues(line, announcedWells_, iro, itime, nwrel);
      sim_.time.periods.front().ITIME = itime;
      // NWREL is compared only when all four values were read; otherwise it could still be 0 and
      // warn without cause.
      if (read == 4 && nwrel != announcedWells_) Warn("number of real wells must equal total wells");
      if (iro == 1) RadiusWarning();
      break;
    }
    case CH_CARD_WELL: NewWell(line); break;
    case CH_CARD_WELL_NAME:
      if (!sim_.wells.empty()) sim_.wells.back().WELLNAME = line;
      break;
    case CH_CARD_WELL_LIMITS:
      if (static_cast<int>(sim_.wells.size()) == announcedWells_) chSyncWellSeries(sim_);
      break;
    case CH_CARD_INJECTION: return Injection(line);
    case CH_CARD_PRODUCTION_RATE: {
      int id = 0;
      double rate = 0.0;
      chiReadValues(line, id);
      chwellrec* well = Well(id);
      // The card has a single rate, which goes to each of the well's QI series.
      if (well && ioReadDouble(line, rate))
        for (const chownedseries& q : well->QI) Point(q.id(), rate);
      break;
    }
    case CH_CARD_WELL_PRESSURE: {
      int id = 0;
      double pressure = 0.0;
      chiReadValues(line, id);
      chwellrec* well = Well(id);
      if (well && ioReadDouble(line, pressure)) Point(well->PWF.id(), pressure);
      break;
    }
    case CH_CARD_TIME_STEP: TimeStep(line); break;
    case CH_CARD_PERIOD_END: PeriodEnd(line); break;
    case CH_CARD_TIME_STEP_LIMITS:
      if (sim_.importedFlags[CH_IMP_IMES] == 2) {
        chinjperiodrec& p = sim_.time.periods[period_];
        chiReadValues(line, p.DT, p.DCLIM, p.DTMAX, p.DTMIN);
      }
      break;
    // Other cards store nothing; their first data line is already read, and the search for the
    // next header goes on behind it.
    default: break;
  }
  return true;
}

bool wellreader::Read() {
  if (chiReadCardHeader(file_) != CH_SECTION_WELLS) return false;
  // Cards before the first IBMOD card already store into period 0, so one period has to exist.
  if (sim_.time.periods.empty()) sim_.time.periods.emplace_back();
  chSyncWellSeries(sim_);
  std::string line;
  for (int code = chiReadCardHeader(file_); code != -1; code = chiReadCardHeader(file_)) {
    // Lines running out after a recognised header end the section with success, while a header
    // code of -1 ends it with false.
    if (!chiReadLine(file_, line)) return true;
    // The card of the third phase's rates reads one line past itself: the next card's first comment.
    if (!Act(code, line)) return true;
  }
  return false;
}

}  // namespace

bool chiReadWellData(std::FILE* file, chsimrec& sim) { return wellreader(file, sim).Read(); }
