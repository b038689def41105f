/*
 * Turns a MODPATH check record into its line of report text. The code picks a row of a fixed
 * table, and the wording of that row decides whether the record's number is split into cell
 * indices or printed as it is. The build function hands this lookup to the shared line builder, so
 * the order and choice of lines are settled there and only the wording here.
 */
#include <cstring>

#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/OtherModelCheckers.h"

namespace {

// Code 29 has no text.
constexpr mcMessageRow kModpathMessageTableRows[] = {
    {-3, " MODPATH MODEL:"},
    {-2, " No errors detected in model."},
    {-1, " No warnings detected in model."},
    {0, " Warning:  Bottom elevation is zero in cell i=%d, j=%d, k=%d."},
    {1, " Warning:  Bottom elevations are all zero in layer %d."},
    {2, " Warning:  Top elevation is zero in cell i=%d, j=%d, k=%d."},
    {3, " Warning:  Top elevations are all zero in layer %d."},
    {4, " Warning:  Aquifer layer porosity value is zero in cell i=%d, j=%d, k=%d."},
    {5, " Warning:  Aquifer layer porosity values are all zero in layer %d."},
    {6, " Warning:  Confining layer porosity value is zero in cell i=%d, j=%d, k=%d."},
    {7, " Warning:  Confining layer porosity values are all zero in layer %d."},
    {8, " Error: Aquifer layer thickness value is zero in layer %d."},
    {9, " Error:  Aquifer layer thickness values are all zero in all layers."},
    {10, " Error: Confining layer thickness value is zero in layer %d."},
    {11, " Error:  Confining layer thickness values are all zero in all layers."},
    {12, " Error:  Aquifer layer porosity value is negative in cell i=%d, j=%d, k=%d."},
    {13, " Error:  Aquifer layer porosity values are all negative in layer %d."},
    {14, " Error:  Confining layer porosity value is negative in cell i=%d, j=%d, k=%d."},
    {15, " Error:  Confining layer porosity values are all negative in layer %d."},
    {16, " Error: Aquifer layer thickness value is negative in layer %d."},
    {17, " Error:  Aquifer layer thickness values are all negative in all layers."},
    {18, " Error: Confining layer thickness value is negative in layer %d."},
    {19, " Error:  Confining layer thickness values are all negative in all layers."},
    {20, " Error:  No starting locations indicated in model."},
    {21, " Error:  Volumetric tolerance should be greater than zero in general options dialog."},
    {22, " Error:  Zone code is not within the 1 - 1000 range in cell i=%d, j=%d, k=%d."},
    {23, " Error:  Zone codes are not within the 1-1000 range in layer %d."},
    {24, " Error:  Maximum tracking time should be greater than zero."},
    {25, " Error:  Step size should be greater than zero in output options dialog."},
    {26, " Error:  Time point %d has a value less than zero."},
    {27, " Error:  All time points have values less than of zero."},
    {28, " Error:  Output control package is not turned on."},
    {30, " Error:  Save cell to cell flow terms not selected in BCF package."},
};

}  // namespace

// The third number is unnamed because no MODPATH text takes a second value; the parameter stays so
// that the function fits the signature the shared builder expects.
void mpGetModpathCheckMessage(int code, int first, int, mcLineSlot& slot) {
  // Emptied first, so that a code without a row leaves an empty line and not the text of an
  // earlier call.
  slot[0] = '\0';
  const char* text = mcFindMessageText(kModpathMessageTableRows, code);
  if (!text) return;
  // The placeholders themselves mark a cell text, so a new cell row must spell them exactly like
  // this. Any other spacing would send it to the branch with a single number, leaving two
  // placeholders without a value.
  if (std::strstr(text, "i=%d, j=%d, k=%d")) {
    // Only the id is passed, so the indices come from the grid present when the line is built,
    // which must still be the one that was checked.
    const mfCellIndex c = mfiCellIndex(first);
    mcFormatLine(slot, text, c.i, c.j, c.k);
  } else {
    // Here the number is a layer or a time point: code 1 with first 2 gives "Bottom elevations are
    // all zero in layer 2." Headers and option errors have no placeholder and leave it unused.
    mcFormatLine(slot, text, first);
  }
}

int mpBuildModpathCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options) {
  return mcBuildCheckLines(records, count, lines, options, mpGetModpathCheckMessage, "mpBuildModpathCheck");
}
