/*
 * Produces the text pieces that the cards of the UTCHEM input file are built from: banners, marker
 * lines, comment lines and per-cell data. The label and title tables also serve the reader, which
 * compares lines with them exactly. A cell array goes out through chiWriteCellArray, which chooses
 * between the repeat group and the full listing and then ends the line.
 */
#include "models/utchem/UtchemCardFormat.h"

#include <algorithm>

#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

// Indexed by chCardCode, so the order must follow the enum. Labels must stay distinct, because the
// reader takes the first exact match.
constexpr const char* kCardLabels[CH_CARD_COUNT] = {
    "RUN NUMBER",
    "TITLE",
    "ICUMTM ISTOP IOUTKVX",
    "TMAX",
    "C2PLC C2PRC EPSME IHAND",
    "IBOUND IZONE",
    "IBMOD",
    "IBOUND",
    "IBL IBR IBT WTABL WTABR",
    "PBL C1BL C5BL C6BL",
    "PBR C1BR C5BR C6BR",
    "IRO ITIME IFLAG",
    "NWEL1",
    "NWEL2",
    "NWELL IRO ITIME NWREL",
    "IDW IW JW IFLAG RW SWELL IDIR IFIRST ILAST IPRF",
    "WELLNAME",
    "ICHECK PWFMIN PWFMAX QTMIN QTMAX",
    "ID(M) QI(M,L), C(M,KC,L)",
    "ID(M) QI(M)",
    "ID(M) PWF(M)",
    "DT",
    "TINJ CUMPR1 CUMHI1 WRHPV WRPRF RSTC",
    "DT DCLIM DTMAX DTMIN",
};

// Indexed by section code minus CH_SECTION_OUTPUT: code 26 gives entry 2, the physical properties
// title. The two blanks after CC count in the reader's exact comparison.
constexpr const char* kSectionTitles[] = {"CC  OUTPUT OPTIONS", "CC  RESERVOIR PROPERTIES", "CC  PHYSICAL PROPERTIES",
                                          "CC  WELL DATA"};

const char* repeatFormat(chRepeatForm form) { return form == CH_REPEAT_ONE_BLANK ? " %d*%lf" : "  %d*%lf"; }

}  // namespace

const char* chCardLabel(int code) { return code >= 0 && code < CH_CARD_COUNT ? kCardLabels[code] : nullptr; }

const char* chSectionTitle(int code) {
  return code >= CH_SECTION_OUTPUT && code <= CH_SECTION_WELLS ? kSectionTitles[code - CH_SECTION_OUTPUT] : nullptr;
}

void chiWriteRuleLine(std::FILE* file) {
  std::fprintf(file, "%s\n", ("CC" + std::string(67, '*')).c_str());
}

void chiWriteSectionBanner(std::FILE* file, const char* title) {
  std::fputs("CC\n", file);
  chiWriteRuleLine(file);
  std::fputs("CC\n", file);
  std::fprintf(file, "%s\n", title);
  std::fputs("CC\n", file);
  chiWriteRuleLine(file);
  std::fputs("CC\n", file);
}

bool chiWriteCardBanner(std::FILE* file, int code, int ccCount) {
  const char* label = chCardLabel(code);
  if (!label) return false;
  for (int i = 0; i < ccCount; ++i) std::fputs("CC\n", file);
  std::fprintf(file, "%s%s\n", "*----", label);
  return true;
}

void chiWriteCardComments(std::FILE* file, const char* description, const char* marker) {
  std::fprintf(file, "CC\n%s\n%s\n", description, marker);
}

void chiWriteRepeatGroup(std::FILE* file, double value, chRepeatForm form) {
  // A grid of 10 by 5 by 2 cells with value 0.2 gives 100*0.200000, since %lf prints six decimals.
  std::fprintf(file, repeatFormat(form), chGetGridCounts().cells(), value);
}

void chiWriteCellValues(std::FILE* file, const chcellarray& array) {
  // Stored [layer][column][row]; the card runs through the columns of a row.
  for (const auto& layer : array) {
    // The row count comes from the layer's first column; a shorter column is filled up with 0.0,
    // so that each row still gives one value per column.
    const std::size_t rows = layer.empty() ? 0 : layer[0].size();
    for (std::size_t j = 0; j < rows; ++j)
      for (const auto& column : layer) std::fprintf(file, "  %lf", j < column.size() ? column[j] : 0.0);
  }
}

void chiWriteCellArray(std::FILE* file, const chcellarray& array, chRepeatForm form) {
  double value = 0.0;
  if (chUniformArrayValue(array, value))
    chiWriteRepeatGroup(file, value, form);
  else
    chiWriteCellValues(file, array);
  std::fputs("\n", file);
}

std::vector<chspeciesrec*> chWrittenComponents(chsimrec& sim) {
  std::vector<chspeciesrec*> list;
  int standardCount = 1;
  chCollectSpecies(sim, list, &standardCount, nullptr, true, nullptr);
  return list;
}

std::string chCardText(const std::string& text) {
  std::string written = text;
  // Both line-end characters are dropped with no blank put in their place, so words on two lines
  // run together.
  written.erase(std::remove_if(written.begin(), written.end(), [](char c) { return c == '\n' || c == '\r'; }),
                written.end());
  return written;
}
