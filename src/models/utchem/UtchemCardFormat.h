#pragma once
// The conventions every section of the UTCHEM input file follows, shared by its writer and its
// reader: comment lines begin with "CC", a card's marker line is "*----" and the card's labels, a
// section opens with a seven-line banner, and per-cell values stand as one repeat group when the
// array is uniform or as every value on one line. Cards that name a component give its 1-based
// position in the written component list.
#include <cstdio>
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// The cards whose markers the writer builds from the label table; the reader recognises them by it.
enum chCardCode : int {
  CH_CARD_RUN_NUMBER = 0, CH_CARD_TITLE, CH_CARD_OUTPUT_TIMES, CH_CARD_TMAX, CH_CARD_PLAIT_POINT,
  CH_CARD_IBOUND_IZONE, CH_CARD_IBMOD, CH_CARD_IBOUND, CH_CARD_BOUNDARY_FLAGS, CH_CARD_LEFT_BOUNDARY,
  CH_CARD_RIGHT_BOUNDARY, CH_CARD_WELL_FLAGS, CH_CARD_NWEL1, CH_CARD_NWEL2, CH_CARD_WELL_COUNT, CH_CARD_WELL,
  CH_CARD_WELL_NAME, CH_CARD_WELL_LIMITS, CH_CARD_INJECTION, CH_CARD_PRODUCTION_RATE, CH_CARD_WELL_PRESSURE,
  CH_CARD_TIME_STEP, CH_CARD_PERIOD_END, CH_CARD_TIME_STEP_LIMITS, CH_CARD_COUNT
};

// The section titles the reader tells apart, coded after the card codes.
enum chSectionCode : int {
  CH_SECTION_OUTPUT = 24, CH_SECTION_RESERVOIR = 25, CH_SECTION_PHYSICAL = 26, CH_SECTION_WELLS = 27
};

// The label of a card code; null outside 0 to 23.
const char* chCardLabel(int code);
// The title line of a section code ("CC  OUTPUT OPTIONS" ...); null for other codes.
const char* chSectionTitle(int code);

// "CC" and 67 asterisks.
void chiWriteRuleLine(std::FILE* file);
// "CC", rule, "CC", the title line, "CC", rule, "CC".
void chiWriteSectionBanner(std::FILE* file, const char* title);
// ccCount lines "CC", then "*----" and the code's label; false and nothing written outside 0 to 23.
bool chiWriteCardBanner(std::FILE* file, int code, int ccCount);
// The three lines before a card's data: "CC", the description line and the marker line.
void chiWriteCardComments(std::FILE* file, const char* description, const char* marker);

// The repeat form of a uniform array: "  %d*%lf" on most cards, " %d*%lf" where a card says so.
enum chRepeatForm { CH_REPEAT_TWO_BLANKS, CH_REPEAT_ONE_BLANK };
// One cell array's data line: count*value when uniform (count NX·NY·NZ of the 3D grid), otherwise
// every value "  %lf", layer outermost, then row, column innermost; then the line end.
void chiWriteCellArray(std::FILE* file, const chcellarray& array, chRepeatForm form = CH_REPEAT_TWO_BLANKS);
// Every value of the array in the card order above, without the line end; nothing when empty.
void chiWriteCellValues(std::FILE* file, const chcellarray& array);
// The repeat group alone: the grid's cell count times value.
void chiWriteRepeatGroup(std::FILE* file, double value, chRepeatForm form);

// The component list of the cards: all eight standard components and the further species when any
// further species exists, else the standard components up to the last used one (at least one).
std::vector<chspeciesrec*> chWrittenComponents(chsimrec& sim);
// A stored value written as 0/1: 1 when it is nonzero.
inline int chCardFlag(int value) { return value != 0 ? 1 : 0; }
// Text put on a card line as it stands, but for line ends, which would break the card.
std::string chCardText(const std::string& text);
