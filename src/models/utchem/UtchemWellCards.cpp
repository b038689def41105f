/*
 * Writes the wells section: boundary flags and well definitions once, then a block of rates and an
 * end time for each injection period. A period's index is also the point index into the well and
 * boundary series, which ties the tables together. From the second period on, a header repeats the
 * boundary and well flags that the section's start gives for the first. Boundary flags and well
 * types decide which cards appear, and their order is part of the file format.
 */
#include "models/utchem/UtchemWellCards.h"

#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemWellSeries.h"
#include "plots/series/XYSeries.h"

namespace {

// Positions of the boundary series in chboundrec::series.
enum { WTABL, WTABR, PBL, PBR, C1BL, C1BR, C5BL, C5BR, C6BL, C6BR };

// The file counts these from 1, so type + 1 is written: RATE_INJECTION goes out as 1 and
// RATE_PRODUCTION as 4.
enum { RATE_INJECTION = 0, PRESSURE_PRODUCTION = 1, PRESSURE_INJECTION = 2, RATE_PRODUCTION = 3 };

bool isInjection(const chwellrec& well) { return well.type == RATE_INJECTION || well.type == PRESSURE_INJECTION; }

// The first index is a position from the enum above, the second a period counted from 0.
double seriesValue(const chboundrec& b, int which, int point) { return xyGetYValue(b.series[which].id(), point); }

// The series positions are all plain ints, so the compiler will not notice two that are swapped;
// they are passed in the order in which the values are printed.
void writeSideBoundary(std::FILE* file, const chboundrec& b, int code, int pressure, int water, int chloride,
                       int calcium, int point) {
  chiWriteCardBanner(file, code, 2);
  std::fprintf(file, "  %g  %g  %g  %g\n", seriesValue(b, pressure, point), seriesValue(b, water, point),
               seriesValue(b, chloride, point), seriesValue(b, calcium, point));
}

void writeBoundaryFlags(std::FILE* file, const chboundrec& b, int point) {
  chiWriteCardBanner(file, CH_CARD_BOUNDARY_FLAGS, 2);
  // Both table values are written even when only one side is on, so the line keeps its five
  // fields.
  std::fprintf(file, "  %d  %d  %d  %g  %g\n", chCardFlag(b.IBL), chCardFlag(b.IBR), chCardFlag(b.IBT),
               seriesValue(b, WTABL, point), seriesValue(b, WTABR, point));
}

void writeWellDefinitions(std::FILE* file, const std::vector<chwellrec>& wells) {
  for (std::size_t m = 0; m < wells.size(); ++m) {
    const chwellrec& w = wells[m];
    chiWriteCardBanner(file, CH_CARD_WELL, 2);
    // A well's number is its position plus 1, and the rate cards use the same number, so the order
    // of the wells must not change during writing.
    std::fprintf(file, "  %d  %d  %d  %d  %g  %g  3  %d  %d  0\n", static_cast<int>(m + 1), w.IW, w.JW, w.type + 1,
                 w.RW, w.SWELL, w.IFIRST, w.ILAST);
    chiWriteCardBanner(file, CH_CARD_WELL_NAME, 2);
    std::fprintf(file, "%s\n", chCardText(w.WELLNAME).c_str());
    chiWriteCardBanner(file, CH_CARD_WELL_LIMITS, 2);
    // Production wells get the same limits as injection wells with the sign reversed.
    std::fputs(isInjection(w) ? "0  0.0  5000  0.0  10000\n" : "0  0.0  -5000  0.0  -10000\n", file);
  }
}

void writeRates(std::FILE* file, const chsimrec& sim, const std::vector<chspeciesrec*>& components, int point) {
  for (std::size_t m = 0; m < sim.wells.size(); ++m) {
    const chwellrec& w = sim.wells[m];
    const int id = static_cast<int>(m + 1);
    if (isInjection(w)) {
      chiWriteCardBanner(file, CH_CARD_INJECTION, 2);
      // One line for each of the three phases: well number, rate, then one value for every
      // component in list order. Nine components make eleven values a line.
      for (int phase = 0; phase < 3; ++phase) {
        std::fprintf(file, "  %d  %g", id, xyGetYValue(w.QI[phase].id(), point));
        for (const chspeciesrec* c : components)
          std::fprintf(file, "  %g", xyGetYValue(chInjectedSeries(*c, phase, static_cast<int>(m)), point));
        std::fputc('\n', file);
      }
    }
    // Not an alternative to the block above: a PRESSURE_INJECTION well writes its injection lines
    // and its pressure, a RATE_INJECTION well only the lines.
    if (w.type == PRESSURE_PRODUCTION || w.type == PRESSURE_INJECTION) {
      chiWriteCardBanner(file, CH_CARD_WELL_PRESSURE, 2);
      std::fprintf(file, "  %d  %g\n", id, xyGetYValue(w.PWF.id(), point));
    }
    if (w.type == RATE_PRODUCTION) {
      chiWriteCardBanner(file, CH_CARD_PRODUCTION_RATE, 2);
      // Production uses the first of the QI series alone; the other two are not written.
      std::fprintf(file, "  %d  %g\n", id, xyGetYValue(w.QI[0].id(), point));
    }
  }
}

// The period's end (TINJ, repeated as RSTC) and its time-step card.
void writePeriodEnd(std::FILE* file, const chtimerec& time, const chinjperiodrec& period, double end) {
  chiWriteCardBanner(file, CH_CARD_PERIOD_END, 2);
  std::fprintf(file, "  %g  %g  %g  %g  %g  %g\n", end, period.CUMPR1, period.CUMHI1, period.WRHPV, period.WRPRF, end);
  // The flag holds for the whole run, so all periods write the same kind of step card: four values
  // with automatic steps, otherwise DT alone.
  if (time.autoTimeStep != 0) {
    chiWriteCardBanner(file, CH_CARD_TIME_STEP_LIMITS, 2);
    std::fprintf(file, "  %g  %g  %g  %g\n", period.DT, period.DCLIM, period.DTMAX, period.DTMIN);
  } else {
    chiWriteCardBanner(file, CH_CARD_TIME_STEP, 2);
    std::fprintf(file, "  %g\n", period.DT);
  }
}

void writeLaterPeriodHeader(std::FILE* file, const chsimrec& sim, int ibound, int point) {
  const chboundrec& b = sim.boundaries;
  chiWriteCardBanner(file, CH_CARD_IBMOD, 2);
  std::fprintf(file, "  %d\n", ibound);
  // Without boundaries the flag and side cards are left out altogether, and the well flags follow
  // directly.
  if (ibound) {
    chiWriteCardBanner(file, CH_CARD_IBOUND, 2);
    std::fputs("  1\n", file);
    writeBoundaryFlags(file, b, point);
    if (b.IBL) writeSideBoundary(file, b, CH_CARD_LEFT_BOUNDARY, PBL, C1BL, C5BL, C6BL, point);
    if (b.IBR) writeSideBoundary(file, b, CH_CARD_RIGHT_BOUNDARY, PBR, C1BR, C5BR, C6BR, point);
  }
  chiWriteCardBanner(file, CH_CARD_WELL_FLAGS, 2);
  std::fprintf(file, "  2  %d", chCardFlag(sim.time.periods[point].ITIME));
  for (const chwellrec& w : sim.wells) std::fprintf(file, "  %d", w.type + 1);
  std::fputc('\n', file);
  chiWriteCardBanner(file, CH_CARD_NWEL1, 2);
  std::fputs("  0\n", file);
  chiWriteCardBanner(file, CH_CARD_NWEL2, 2);
  // The count comes first, then every well number: three wells give "3  1  2  3". This agrees with
  // writeRates, which writes all wells in every period.
  std::fprintf(file, "  %d", static_cast<int>(sim.wells.size()));
  for (std::size_t m = 1; m <= sim.wells.size(); ++m) std::fprintf(file, "  %d", static_cast<int>(m));
  std::fputc('\n', file);
}

}  // namespace

void chiWriteWellData(std::FILE* file, chsimrec& sim) {
  // Collected once, so the value columns have the same components in all periods.
  const std::vector<chspeciesrec*> components = chWrittenComponents(sim);
  const chboundrec& b = sim.boundaries;
  // IBT alone is enough to bring out the flags card, though no side card follows from it.
  const int ibound = b.IBT || b.IBL || b.IBR ? 1 : 0;
  chiWriteSectionBanner(file, chSectionTitle(CH_SECTION_WELLS));
  chiWriteCardBanner(file, CH_CARD_IBOUND_IZONE, 2);
  std::fprintf(file, "  %d  %d\n", ibound, b.IZONE);
  if (ibound) {
    writeBoundaryFlags(file, b, 0);
    // With IZONE equal to 1 the first period has no side cards, even where a side is switched on.
    if (b.IZONE != 1 && b.IBL) writeSideBoundary(file, b, CH_CARD_LEFT_BOUNDARY, PBL, C1BL, C5BL, C6BL, 0);
    if (b.IZONE != 1 && b.IBR) writeSideBoundary(file, b, CH_CARD_RIGHT_BOUNDARY, PBR, C1BR, C5BR, C6BR, 0);
  }
  const std::vector<chinjperiodrec>& periods = sim.time.periods;
  const int wells = static_cast<int>(sim.wells.size());
  chiWriteCardBanner(file, CH_CARD_WELL_COUNT, 2);
  // Needs at least one period, since the first one's ITIME is read without a check.
  std::fprintf(file, "  %d  2  %d  %d\n", wells, chCardFlag(periods.front().ITIME), wells);
  writeWellDefinitions(file, sim.wells);
  // Has to come before the period loop, which reads the wells' series by period index.
  chSyncWellSeries(sim);
  double end = 0.0;
  for (std::size_t p = 0; p < periods.size(); ++p) {
    const int point = static_cast<int>(p);
    // The first period's flags already stand in the cards above, so only later ones get a header.
    if (p > 0) writeLaterPeriodHeader(file, sim, ibound, point);
    writeRates(file, sim, components, point);
    // The card takes the time since the start, not the period's length: durations of 100 and 50
    // are written as 100 and 150.
    end += periods[p].duration;
    writePeriodEnd(file, sim.time, periods[p], end);
  }
}
