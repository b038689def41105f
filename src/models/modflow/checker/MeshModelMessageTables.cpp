// The message tables of the mesh models: FEMWATER, SEEP2D and the 3D mesh quality check.
#include "models/modflow/checker/OtherModelCheckers.h"

namespace {

// Codes 0 and 66 to 77 have no text.
constexpr mcMessageRow kFemwaterRows[] = {
    {-11, "ITERATION PARAMETERS:"},
    {-10, "SOURCE/SINKS:"},
    {-9, "BOUNDARY CONDITIONS:"},
    {-8, "MATERIALS:"},
    {-7, "OUTPUT CONTROL:"},
    {-6, "TIME CONTROL:"},
    {-5, "INITIAL CONDITIONS:"},
    {-4, "RUN OPTIONS:"},
    {-3, "MESH QUALITY:"},
    {-2, " No errors detected."},
    {-1, " No warnings detected."},
    {1, " Error: Element %d has %d nonplanar face%s"},
    {2, " Error:  Node numbering gap detected. Node number %d is missing."},
    {3, " Error:  Element numbering gap detected. Element number %d is missing."},
    {4, " Error:  Node number %d is not attached to any element."},
    {5, " Warning:  Coupled and steady state options simultaneously selected."},
    {6, " Error:  Head but no concentration defined in coupled simulation for boundary node %d."},
    {7, " Error:  Flow rate but no concentration defined in coupled simulation for pt. source/sink %d."},
    {8, " Error:  Pressure head data set has not been defined."},
    {9, " Error:  Concentration data set has not been defined."},
    {10, " Error:  Moisture content data set has not been defined."},
    {11, " Error:  Velocity data set has not been defined."},
    {12, " Error:  Constant time step value is negative or zero."},
    {13, " Error:  No variable time step defined."},
    {14, " Error:  Variable time step value is negative or zero."},
    {15, " Error:  Initial time for variable time step is negative."},
    {16, " Error:  Final time for variable time step is lower than the maximum simulation time."},
    {17, " Error:  Time steps not defined for print at specified times option."},
    {18, " Error:  Initial time step value is less than or equal to zero for the print at specified times option."},
    {19, " Error:  Final time step value is greater than the max sim. time for the print at specified times option."},
    {20, " Error:  Time steps not defined for save at specified times option."},
    {21, " Error:  Initial time step value is less than or equal to zero for the save at specified times option."},
    {22, " Error:  Final time step value is greater than the max sim. time for the save at specified times option."},
    {23, " Error:  Negative hydraulic conductivity found in material #%d."},
    {24, " Warning:  Kxx values between elements %d and %d differ by more than 3 orders of magnitude."},
    {25, " Warning:  Kyy values between elements %d and %d differ by more than 3 orders of magnitude."},
    {26, " Warning:  Kzz values between elements %d and %d differ by more than 3 orders of magnitude."},
    {27, " Warning:  Kxy values between elements %d and %d differ by more than 3 orders of magnitude."},
    {28, " Warning:  Kxz values between elements %d and %d differ by more than 3 orders of magnitude."},
    {29, " Warning:  Kyz values between elements %d and %d differ by more than 3 orders of magnitude."},
    {30, " Error:  Unsaturated zone head series (moisture content) not defined for material #%d"},
    {31, " Error:  Not enough points in unsaturated zone head series (moisture content) for material #%d"},
    {32, " Error:  Unsaturated zone head series (relative conductivity) not defined for material #%d"},
    {33, " Error:  Not enough points in unsaturated zone head series (relative conductivity) for material #%d"},
    {34, " Error:  Unsaturated zone head series (water capacity) not defined for material #%d"},
    {35, " Error:  Not enough points in unsaturated zone head series (water capacity) for material #%d"},
    {36, " Error:  Negative or zero bulk density in material #%d."},
    {37, " Error:  Variable head bc series is not defined for node %d."},
    {38, " Error:  Variable head bc has less than two points for node %d."},
    {39, " Error:  First time in variable head bc is less than zero for node %d."},
    {40, " Error:  Last time in variable head bc is less than the max. sim. time for node %d."},
    {41, " Error:  Variable conc bc has not been defined for node %d."},
    {42, " Error:  Variable conc bc has less than two points for node %d."},
    {43, " Error:  First time in variable conc bc is less than zero for node %d."},
    {44, " Error:  Last time in variable conc bc is less than the max. sim. time for node %d."},
    {45, " Error:  Face variable flux bc has not been defined for element %d."},
    {46, " Error:  Face variable flux bc has less than two points for element %d."},
    {47, " Error:  First time in face variable flux bc is less than zero for element %d."},
    {48, " Error:  Last time in face variable flux bc is less than the max. sim. time for element %d."},
    {49, " Error:  Face variable conc bc has not been defined for element %d."},
    {50, " Error:  Face variable conc bc has less than two points for element %d."},
    {51, " Error:  First time in face variable conc bc is less than zero for element %d."},
    {52, " Error:  Last time in face variable conc bc is less than the max. sim. time for element %d."},
    {53, " Error:  Variable point source/sink flow rate bc has not been defined for node %d."},
    {54, " Error:  Variable point source/sink flow rate bc has less than two points for node %d."},
    {55, " Error:  First time in variable point source/sink flow rate bc is less than zero for node %d."},
    {56, " Error:  Last time in variable point source/sink flow rate bc is less than the max. sim. time for node %d."},
    {57, " Error:  Variable point source/sink concentration bc has not been defined for node %d."},
    {58, " Error:  Variable point source/sink concentration bc has less than two points for node %d."},
    {59, " Error:  First time in variable point source/sink concentration bc is less than zero for node %d."},
    {60,
     " Error:  Last time in variable point source/sink concentration bc is less than the max. sim. time for node "
     "%d."},
    {61, " Error:  Concentration defined, but no flow rate defined for node %d."},
    {62, " Warning:  Constant flow rate is zero for node %d."},
    {63, " Warning:  Constant flow rate is positive (injection well) for node %d."},
    {64, " Warning:  Variable flow rates are all zero for node %d."},
    {65, " Warning:  Positive variable flow rate (injection well) found for node %d."},
    {78, " Warning:  Constant head bc value for node %d is zero."},
    {79, " Warning:  Constant conc bc value for node %d is zero."},
    {80, " Warning:  Face constant flux bc value for element %d is zero."},
    {81, " Warning:  Face constant conc bc value for element %d is zero."},
    {82, " Warning:  Material ID is zero for element %d."},
    {83, " Error: Element %d is a five nodes element."},
};

// Code 0 has no text.
constexpr mcMessageRow kSeep2DRows[] = {
    {-7, "NEGATIVE PRESSURES:"},
    {-6, "BOUNDARY CONDITIONS:"},
    {-5, "MATERIALS:"},
    {-4, "ANALYSIS OPTIONS:"},
    {-3, "MESH QUALITY:"},
    {-2, " No errors detected."},
    {-1, " No warnings detected."},
    {1, " Warning:  Your maximum node bandwidth is high.  Its value is %d"},
    {2, " Error:  Node numbering gap detected. Node number %d is missing."},
    {3, " Error:  Element numbering gap detected. Element number %d is missing."},
    {4, " Error:  Node number %d is not attached to any element."},
    {5, " Error:  Zero or negative hydraulic conductivity and/or Van Genuchten parameters found in material #%d."},
    {6, " Warning:  x-permeability values between elements %d and %d differ by more than 3 orders of magnitude."},
    {7, " Warning:  y-permeability values between elements %d and %d differ by more than 3 orders of magnitude."},
    {8, " Warning:  kro values between elements %d and %d differ by more than 3 orders of magnitude."},
    {9, " Warning:  Van Genuchten n values between elements %d and %d differ by more than 3 orders of magnitude."},
    {10, " Warning: k1 is negative."},
    {11, " Warning: k2 is negative."},
    {12, " Warning: kro is negative."},
    {13, " Warning: Van Genuchten alpha is negative."},
    {14, " Warning: Van Genuchten n is negative."},
    {15, " Error: The Head value for node %d is less than the elevation head."},
};

// Code 0 has no text; the check has no no-warnings line, so -1 is its no-errors line.
constexpr mcMessageRow kMeshQualityRows[] = {
    {-2, "MESH QUALITY CHECK:"},
    {-1, " No errors detected."},
    {1, " Error Element %d:  Invalid tetrahedron. 4 coplanar points."},
    {2, " Error Element %d:  Tetrahedron alpha value exceeded."},
    {3, " Error Element %d:  Invalid pyramid."},
};

// The table's text; null after writing the unsupported text for a code outside the table.
const char* textOrUnsupported(const char* text, const char* unsupported, mcLineSlot& slot) {
  // The slot is emptied before the test, so it holds a terminated string on both paths, even when
  // the caller has yet to write the found text.
  slot[0] = '\0';
  // The fallback line goes in through "%s" and not as the format itself, so a percent sign in it
  // would be printed and not read as a conversion.
  if (!text) mcFormatLine(slot, "%s", unsupported);
  // The pointer doubles as a signal: non-null means the caller still has to format the text, null
  // means the slot already holds its final line.
  return text;
}

}  // namespace

// The row found for a code is itself the printf format, and the branches supply the arguments its
// conversions need. Code 1 takes two numbers and an ending, codes 24 to 29 take two element
// numbers, and the other rows have one %d or none. A row without a conversion still gets first,
// which printf rules allow as a surplus argument. A new row with two or more conversions needs its
// own branch, since too few arguments is undefined behaviour.
void fwGetFemwaterCheckMessage(int code, int first, int second, mcLineSlot& slot) {
  // The codes come from a table with holes, so 0, 70 or 84 finds no row and gives the unsupported
  // line, while a header such as -8 is found like any message.
  const char* text = textOrUnsupported(mcFindMessageText(kFemwaterRows, code),
                                       " Error: Unsupported error id in FEMWATER model checker.", slot);
  // The slot is already filled at this point, and a null pointer must not go on to be used as a
  // format.
  if (!text) return;
  // The ending carries both the plural and the full stop, because the text stops at "face%s".
  // Element 12 with second = 1 ends in "has 1 nonplanar face.", and with second = 3 in "has 3
  // nonplanar faces."
  if (code == 1)
    mcFormatLine(slot, text, first, second, second == 1 ? "." : "s.");
  else if (code >= 24 && code <= 29)
    mcFormatLine(slot, text, first, second);
  else
    mcFormatLine(slot, text, first);
}

// What first means depends on the row: the bandwidth for code 1, a node for 2, 4 and 15, an
// element for 3, a material for 5. The number is printed as it comes, without a lookup, so the
// record must already hold the value the reader should see.
void spGetSeep2DCheckMessage(int code, int first, int second, mcLineSlot& slot) {
  // Code numbers are private to each model: 6 is a permeability warning here and a boundary node
  // error in FEMWATER. The lookup must therefore use this model's own table.
  const char* text = textOrUnsupported(mcFindMessageText(kSeep2DRows, code),
                                       " Error: Unsupported error id in SEEP2D model checker.", slot);
  // Without a row, the slot keeps the unsupported line just written.
  if (!text) return;
  // These four rows compare two elements and hold two %d. Code 6 with first = 3 and second = 9
  // reads "between elements 3 and 9". Codes 10 to 14 have no number at all and simply ignore
  // first.
  if (code >= 6 && code <= 9)
    mcFormatLine(slot, text, first, second);
  else
    mcFormatLine(slot, text, first);
}

// The second number has no name because no row of this table prints it. The parameter has to stay,
// since the function is passed to mcBuildCheckLines in the same place as the two formatters above
// and needs their signature.
void cmGetMeshQualityCheckMessage(int code, int first, int, mcLineSlot& slot) {
  // Here -2 is the section header and -1 the no-errors line, whereas in the other two tables -2 is
  // the no-errors line. A record formatted with the wrong model's function would give a plausible
  // but false line.
  const char* text = textOrUnsupported(mcFindMessageText(kMeshQualityRows, code),
                                       " Error:  Unsupported error id in Mesh Quality checker.", slot);
  // One call serves the whole table: codes 1 to 3 print the element id, and the two negative rows
  // have no conversion to fill. When text is null, the slot keeps the unsupported line.
  if (text) mcFormatLine(slot, text, first);
}

// The three build functions differ in the formatter they hand over and in the name given as text.
// That name repeats the function's own, so a rename has to change both. The count of the shared
// builder is returned unchanged.
int fwBuildFemwaterCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options) {
  return mcBuildCheckLines(records, count, lines, options, fwGetFemwaterCheckMessage, "fwBuildFemwaterCheck");
}

// The records must come from the SEEP2D run, because a code carries no mark of the model it
// belongs to.
int spBuildSeep2DCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options) {
  return mcBuildCheckLines(records, count, lines, options, spGetSeep2DCheckMessage, "spBuildSeep2DCheck");
}

// The records are those of cmRunMeshQualityCheck: first -2, then one record for each bad element,
// or a single -1. A mesh whose one fault is the flat tetrahedron 17 gives -2 and then code 1 with
// first = 17, which the formatter turns into the header and " Error Element 17:  Invalid
// tetrahedron. 4 coplanar points."
int cmBuildMeshQualityCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options) {
  return mcBuildCheckLines(records, count, lines, options, cmGetMeshQualityCheckMessage, "cmBuildMeshQualityCheck");
}
