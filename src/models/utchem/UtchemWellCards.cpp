#include "models/utchem/UtchemWellCards.h"

#include "models/utchem/UtchemCardFormat.h"
#include "plots/series/XYSeries.h"

namespace {

// Positions of the boundary series in chboundrec::series.
enum { WTABL, WTABR, PBL, PBR, C1BL, C1BR, C5BL, C5BR, C6BL, C6BR };

double seriesValue(const chboundrec& b, int which, int point) { return xyGetYValue(b.series[which].id(), point); }

void writeSideBoundary(std::FILE* file, const chboundrec& b, int code, int pressure, int water, int chloride,
                       int calcium, int point) {
  chiWriteCardBanner(file, code, 2);
  std::fprintf(file, "  %g  %g  %g  %g\n", seriesValue(b, pressure, point), seriesValue(b, water, point),
               seriesValue(b, chloride, point), seriesValue(b, calcium, point));
}

}  // namespace

void chiWriteWellData(std::FILE* file, chsimrec& sim) {
  const chboundrec& b = sim.boundaries;
  const int ibound = b.IBT || b.IBL || b.IBR ? 1 : 0;
  chiWriteSectionBanner(file, chSectionTitle(CH_SECTION_WELLS));
  chiWriteCardBanner(file, CH_CARD_IBOUND_IZONE, 2);
  std::fprintf(file, "  %d  %d\n", ibound, b.IZONE);
  if (ibound) {
    chiWriteCardBanner(file, CH_CARD_BOUNDARY_FLAGS, 2);
    std::fprintf(file, "  %d  %d  %d  %g  %g\n", b.IBL ? 1 : 0, b.IBR ? 1 : 0, b.IBT ? 1 : 0,
                 seriesValue(b, WTABL, 0), seriesValue(b, WTABR, 0));
    if (b.IZONE != 1 && b.IBL) writeSideBoundary(file, b, CH_CARD_LEFT_BOUNDARY, PBL, C1BL, C5BL, C6BL, 0);
    if (b.IZONE != 1 && b.IBR) writeSideBoundary(file, b, CH_CARD_RIGHT_BOUNDARY, PBR, C1BR, C5BR, C6BR, 0);
  }
  const chinjperiodrec& first = sim.time.periods.front();
  const int wells = static_cast<int>(sim.wells.size());
  chiWriteCardBanner(file, CH_CARD_WELL_COUNT, 2);
  std::fprintf(file, "  %d  2  %d  %d\n", wells, first.ITIME ? 1 : 0, wells);
  chiWriteCardBanner(file, CH_CARD_PERIOD_END, 2);
  std::fprintf(file, "  %g  %g  %g  %g  %g  %g\n", first.duration, first.CUMPR1, first.CUMHI1, first.WRHPV, first.WRPRF,
               first.duration);
  if (sim.time.autoTimeStep != 0) {
    chiWriteCardBanner(file, CH_CARD_TIME_STEP_LIMITS, 2);
    std::fprintf(file, "  %g  %g  %g  %g\n", first.DT, first.DCLIM, first.DTMAX, first.DTMIN);
  } else {
    chiWriteCardBanner(file, CH_CARD_TIME_STEP, 2);
    std::fprintf(file, "  %g\n", first.DT);
  }
}
