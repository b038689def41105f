/*
 * Turns a record of the transport checks into its line of report text, for the basic packages as
 * well as the reaction, biodegradation, NAPL, cometabolism and dechlorination ones. One table
 * holds the section headers under negative codes and the findings under codes from 0 up. The
 * formatter finds the row, then reads from its wording which numbers it needs: a stress period
 * with a cell, a cell alone, or one plain number. The build function passes this formatter to the
 * shared line builder. A code used by a check must therefore have a row here, and the wording of
 * the row must agree with what the check stores in the record.
 */
#include <cstring>

#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/OtherModelCheckers.h"

namespace {

// Codes 7 and 8 have no text. 79 to 84 are the cell-by-cell reaction findings.
constexpr mcMessageRow kMt3dMessageTableRows[] = {
    {-12, "REDUCTIVE DECHLORINATION PACKAGE:"},
    {-11, "COMETABOLISM PACKAGE:"},
    {-10, "NAPL DISSOLUTION PACKAGE:"},
    {-9, "BIODEGRADATION PACKAGE:"},
    {-8, "GCG PACKAGE:"},
    {-7, "CHEMICAL REACTION PACKAGE:"},
    {-6, "SOURCE/SINK MIXING PACKAGE:"},
    {-5, "DISPERSION PACKAGE:"},
    {-4, "ADVECTION PACKAGE:"},
    {-3, "BASIC TRANSPORT PACKAGE:"},
    {-2, " No errors detected in this package."},
    {-1, " No warnings detected in this package."},
    {0, " Warning:  HTOP value is zero in cell i=%d, j=%d, k=%d."},
    {1, " Warning:  HTOP values are all zero in layer #%d."},
    {2, " Warning:  Thickness value is zero in cell i=%d, j=%d, k=%d."},
    {3, " Warning:  Thickness values are all zero in layer #%d."},
    {4, " Warning:  Porosity value is zero in cell i=%d, j=%d, k=%d."},
    {5, " Warning:  Porosity values are all zero in layer #%d."},
    {6, " Warning:  Option to save binary concentration file is not selected."},
    {9, " Error:  Porosity value is negative in cell i=%d, j=%d, k=%d."},
    {10, " Error:  Porosity values are all negative in layer #%d."},
    {11, " Error:  PERCEL must not exceed 1 when using finite differnce method."},
    {12, " Warning:  Dispersivity value is zero in cell i=%d, j=%d, k=%d."},
    {13, " Warning:  Dispersivity values are all zero in layer #%d."},
    {14, " Error:  Dispersivity value is negative in cell i=%d, j=%d, k=%d."},
    {15, " Error:  Dispersivity values are all negative in layer #%d."},
    {16, " Warning:  None of the logical flags have been selected."},
    {17,
     " Warning:  Concentration of zero found in well point source sink for stress period %d in cell i=%d, j=%d, "
     "k=%d."},
    {18,
     " Error:  Negative concentration found in well point source sink for stress period %d in cell i=%d, j=%d, k=%d."},
    {19, " Warning:  Logical flag for well option selected but no well point source sinks defined."},
    {20,
     " Warning:  Concentration of zero found in river point source sink for stress period %d in cell i=%d, j=%d, "
     "k=%d."},
    {21,
     " Error:  Negative concentration found in river point source sink for stress period %d in cell i=%d, j=%d, "
     "k=%d."},
    {22, " Warning:  Logical flag for river option selected but no river point source sinks defined."},
    {23,
     " Warning:  Concentration of zero found in drain point source sink for stress period %d in cell i=%d, j=%d, "
     "k=%d."},
    {24,
     " Error:  Negative concentration found in drain point source sink for stress period %d in cell i=%d, j=%d, "
     "k=%d."},
    {25, " Warning:  Logical flag for drain option selected but no drain point source sinks defined."},
    {26,
     " Warning:  Concentration of zero found in general head point source sink for stress period %d in cell i=%d, "
     "j=%d, k=%d."},
    {27,
     " Error:  Negative concentration found in general head point source sink for stress period %d in cell i=%d, "
     "j=%d, k=%d."},
    {28, " Warning:  Logical flag for general head option selected but no general head point source sinks defined."},
    {29, " Warning:  Concentration values for areal recharge source sink are all zero for stress period %d."},
    {30, " Error:  Negative concentration values present in areal recharge source sink values for stress period %d."},
    {31, " Warning:  Concentration values for areal evapotranspiration source sink are all zero for stress period %d."},
    {32,
     " Error:  Negative concentration values present in areal evapotranspiration source sink values for stress "
     "period %d."},
    {33, " Error:  Well toggle must be selected if MODFLOW Well package is active."},
    {34, " Error:  Drain toggle must be selected if MODFLOW Drain package is active."},
    {35, " Error:  River toggle must be selected if MODFLOW River package is active."},
    {36, " Error:  General Head toggle must be selected if MODFLOW General Head package is active."},
    {37, " Error:  Recharge toggle must be selected if MODFLOW Recharge package is active."},
    {38, " Error:  Evapotranspiration toggle must be selected if MODFLOW Evapotranspiration package is active."},
    {39, " Error:  Source/Sink Package toggle must be selected if a point source/sink is present."},
    {40, " Error:  Starting conc value is negative in cell i=%d, j=%d, k=%d."},
    {41, " Error:  Starting conc values are all negative in layer #%d."},
    {42, " Error:  bulkdensity values are all negative in layer #%d."},
    {43, " Error:  1st sorp constant values are all negative in layer #%d."},
    {44, " Error:  2nd sorp constant values are all negative in layer #%d."},
    {45, " Error:  Diss. phase constant values are all negative in layer #%d."},
    {46, " Error:  Sorbed phase constant values are all negative in layer #%d."},
    {47, " Error:  Bulkdensity values are all negative in layer #%d."},
    {48, " Error:  1st sorption values are all negative in layer #%d."},
    {49, " Error:  2nd sorption values are all negative in layer #%d."},
    {50, " Error:  ATOL value is negative for species."},
    {51, " Error:  RTOL value is negative for species."},
    {52, " Error:  IC sorp constant values are all negative in layer #%d."},
    {53, " Error: The Max # of outer iterations is not >1 and a nonlinear isotherm is used."},
    {54, " Error: The Max # of inner iterations is negative."},
    {55, " Error: The Relaxation factor is negative."},
    {56, " Error: The Convergence criterion is negative."},
    {57, " Error: The Print interval is negative."},
    {58, " Warning: Cell selected is not active."},
    {59, " Error: Negative minimum concentration defined."},
    {60, " Error: Negative microcolony minimum concentration."},
    {61, " Error: Negative Inhibition coefficient."},
    {62, " Error: Negative Yield coefficient."},
    {63, " Error: Negative Product generation coefficient."},
    {64, " Error: Negative Methane generation coefficient."},
    {65, " Error: Negative Daughter generation coefficient."},
    {66, " Error: Negative electron acceptor use coefficient."},
    {67, " Error: Negative nutrient use coefficient."},
    {68, " Error: Negative Hydroc. half saturation constant."},
    {69, " Error: Negative electron acceptor half saturation constant."},
    {70, " Error: Negative nutrient half saturation constant."},
    {71, " Error: Negative death rate constant."},
    {72, " Error: Negative Max. specific rate of substrate utiliz                          ation."},
    {73, " Error: Negative initial mass fraction defined."},
    {74, " Error: Negative solubility defined."},
    {75, " Error: Negative molecular weight defined."},
    {76, " Error: Negative inert fraction molecular weight defined."},
    {77, " Error: Negative initial concentration."},
    {78, " Error: Negative dissolution rate."},
    {79, " Error:  Bulk density value is negative in cell i=%d, j=%d, k=%d."},
    {80, " Error:  First sorption constant value is negative in cell i=%d, j=%d, k=%d."},
    {81, " Error:  Second sorption constant value is negative in cell i=%d, j=%d, k=%d."},
    {82, " Error:  Initial sorbed concentration value is negative in cell i=%d, j=%d, k=%d."},
    {83, " Error:  Dissolved-phase rate value is negative in cell i=%d, j=%d, k=%d."},
    {84, " Error:  Sorbed-phase rate value is negative in cell i=%d, j=%d, k=%d."},
    {85, " Error: Negative minimum concentration for recalcitrant compounds."},
    {86, " Error: Negative enzyme half saturation constant for recalcitrant compounds."},
    {87, " Error: Negative maximum specific rate of cometabolism for recalcitrant compounds."},
    {88, " Error: Negative transformation capacity for growth for recalcitrant compounds."},
    {89, " Error: Negative methane haldine constant for growth."},
    {90, " Error: Negative methane enzyme half saturation constant for growth."},
    {91, " Error: Negative aerobic population death rate."},
    {92, " Error: Negative fraction of aerobic population active towards cometabolism."},
    {93, " Error: Negative minimum concentration of microbe populations."},
    {94, " Error: Negative chlorinated compound minimum concentration."},
    {95, " Error: Starting concentration is negative in cell i=%d, j=%d, k=%d."},
    {96, " Error: Negative half saturation constant for reductive chlorination."},
    {97, " Error: Negative death rate."},
    {98, " Error: Negative maximum specific rate of reductive dechlorination."},
    {99, " Error: Negative yield coefficient."},
    {100, " Error: Negative methane generation coefficient."},
    {101, " Error: Negative chlorinated ethene stoichiometric factors."},
    {102, " Error: Negative half saturation constant for direct oxidation."},
    {103, " Error: Negative maximum rate of direct oxidation."},
    {104, " Error: Negative use coefficient."},
    {105, " Error: Negative chlorinated ethene inhibition terms."},
};

}  // namespace

// The meaning of the two numbers depends on the code. For a cell text first is the cell's id, for
// a layer text the layer, and for an areal recharge or evapotranspiration text the stress period.
// The second number is read only for the point source texts, where it is the stress period and
// first is the cell. A check that stored these two the other way round would still give a
// well-formed line, but with the wrong period and cell.
void mtGetMt3dCheckMessage(int code, int first, int second, mcLineSlot& slot) {
  // The slot starts as an empty string, so it is terminated whichever branch follows.
  slot[0] = '\0';
  // The returned text serves as the format string below, so a literal percent sign in a row would
  // have to be doubled.
  const char* text = mcFindMessageText(kMt3dMessageTableRows, code);
  // Codes 7 and 8 end here, as does a code above 105 or below -12. The reader then sees that a
  // record exists but has no wording, where the MODPATH formatter would leave the line empty.
  if (!text) {
    // The sentence goes in as an argument and not as the format, so nothing in it can be taken for
    // a placeholder.
    mcFormatLine(slot, "%s", " Error:  Unsupported error id in MT3D model checker.");
    // Must leave before the searches below, which would otherwise run on a null text.
    return;
  }
  // Worked out before the kind of text is known. For a layer, species or header record first is
  // not a cell id, and the indices obtained here are then not used. The function receives just the
  // id, so the indices depend on the grid present when the report is built, not on one stored with
  // the record.
  const mfCellIndex c = mfiCellIndex(first);
  // The longer pattern has to be tried first. A point source text also contains "i=%d, j=%d,
  // k=%d", so with the tests swapped it would get three numbers for its four placeholders. For
  // example, code 18 with second 4 and a cell at i=2, j=3, k=1 ends in "for stress period 4 in
  // cell i=2, j=3, k=1." Code 29 names a stress period but no cell, so it fails both tests and
  // prints first as the period; code 42 with first 3 takes the same last branch and ends in "layer
  // #3."
  if (std::strstr(text, "stress period %d in cell"))
    mcFormatLine(slot, text, second, c.i, c.j, c.k);
  else if (std::strstr(text, "i=%d, j=%d, k=%d"))
    mcFormatLine(slot, text, c.i, c.j, c.k);
  else
    mcFormatLine(slot, text, first);
}

// The records are only read, and the lines go to the caller's container. The options are handed on
// unchanged, so whether warnings appear in the report is not decided here.
int mtBuildMt3dCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options) {
  // The formatter is passed as a function, which is why its signature must stay the same as that
  // of the other models' formatters. The name in quotes is this function's own and has to follow
  // it if it is renamed.
  return mcBuildCheckLines(records, count, lines, options, mtGetMt3dCheckMessage, "mtBuildMt3dCheck");
}
