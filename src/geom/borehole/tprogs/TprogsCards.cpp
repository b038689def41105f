/*
 * Saves the shared simulation record as a block of text cards and reads such a block back, in the
 * current layout or an older positional one. Reading first clears the simulation, then looks at
 * the line after the block's opening card to choose the layout. The current layout goes card by
 * card in nearly free order, the older one line by line in a fixed order. Both take the number of
 * values per row from the materials read so far, so the material ids must come before any
 * proportions, matrix or lens lengths. Lines read too far are handed back through a small stack.
 */
#include "geom/borehole/tprogs/TprogsCards.h"

#include <strings.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "core/files/CardFiles.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/tprogs/TprogsRecord.h"

namespace {

// ---------------------------------------------------------------- writing

void writeMatrix(std::FILE* file, const tpMatrix& matrix, int n) {
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) std::fprintf(file, "%s\t", daFormatCardReal(matrix[i][j]).c_str());
    std::fputc('\n', file);
  }
}

// A header goes out with the first value of its matrix: no materials, no header.
void writeModeMatrix(std::FILE* file, const char* card, int selector, const tpMatrix& matrix, int n) {
  if (n == 0) return;
  std::fprintf(file, "%s\t%d\n", card, selector);
  writeMatrix(file, matrix, n);
}

void writeValues(std::FILE* file, const tpVector& values, int n) {
  for (int i = 0; i < n; ++i) std::fprintf(file, "%s\t", daFormatCardReal(values[i]).c_str());
}

void writeChainSettings(std::FILE* file, const std::string& prefix, const markovchainrec& chain, int n) {
  std::fprintf(file, "%sLAGSPACING\t%s\n", prefix.c_str(), daFormatCardReal(chain.lagSpacing).c_str());
  std::fprintf(file, "%sMAXLAG\t%s\n", prefix.c_str(), daFormatCardReal(chain.maxLag).c_str());
  std::fprintf(file, "%sMCMODOPT\t%d\n", prefix.c_str(), chain.mcmodOption);
  writeModeMatrix(file, (prefix + "TRANSRATES").c_str(), 0, chain.transitionRates, n);
  writeModeMatrix(file, (prefix + "EMBEDTPS").c_str(), 1, chain.embeddedTPs, n);
  writeModeMatrix(file, (prefix + "EMBEDFREQS").c_str(), 2, chain.embeddedFreqs, n);
  writeModeMatrix(file, (prefix + "MAXENTROPY").c_str(), 3, chain.entropyFactors, n);
}

void writeLateralChain(std::FILE* file, const char* title, const std::string& prefix, const markovchainrec& chain,
                       int n) {
  // The card reader passes over this title, since it tells the chains apart by the prefix of their
  // cards; the older layout does search for STRIKETPS.
  std::fprintf(file, "%s\n", title);
  writeChainSettings(file, prefix, chain, n);
  // Unlike the mode matrices this header goes out without materials too, followed by an empty
  // value line, and the reader takes one line after the card to match.
  std::fprintf(file, "%sVERTRATIO\n", prefix.c_str());
  writeValues(file, chain.lensRatios, n);
  std::fputc('\n', file);
  writeMatrix(file, chain.ratioRates, n);
  std::fprintf(file, "%sLENSWIDTH\t", prefix.c_str());
  writeValues(file, chain.lensLengths, n);
  std::fputc('\n', file);
}

// ---------------------------------------------------------------- reading

// The reading of one block: the file, the record, and the lines read again after a look ahead.
class CardBlockReader {
 public:
  // The record is bound here, before Read clears the simulation, so the reading relies on
  // tpDeleteSimulation keeping the record at its address.
  explicit CardBlockReader(std::FILE* file) : file_(file), tp_(tpGetTprogs()) {}

  void Read();
  void ReadOldLayout();

 private:
  // The next line; a line handed back by PutBack comes first.
  bool Next(std::string& line) {
    if (!pending_.empty()) {
      line = std::move(pending_.back());
      pending_.pop_back();
      return true;
    }
    return ioReadLine(line, file_);
  }
  void PutBack(std::string line) { pending_.push_back(std::move(line)); }
  bool Card(std::string& line);
  void ReadMaterials(std::string& line);
  void ReadProportions(std::string& line);
  void ReadMeasured(int count);
  bool ReadMeasuredLine(std::string line);
  void ReadRows(tpMatrix* matrix);
  void ReadValues(std::string line, tpVector& values);
  void SkipToEnd();
  void MarkRead();
  int n() const { return tp_.MaterialCount(); }

  std::FILE* file_;
  tprogsrec& tp_;
  std::vector<std::string> pending_;
  bool refused_ = false;
};

markovchainrec* chainOfPrefix(tprogsrec& tp, const std::string& card) {
  // A second character other than an underscore means no chain: X_MAXLAG belongs to the strike
  // chain, while DIPTPS gives null and is passed over.
  if (card.size() < 2 || card[1] != '_') return nullptr;
  switch (card[0]) {
    case 'X':
    case 'x':
      return &tp.strike;
    case 'Y':
    case 'y':
      return &tp.dip;
    case 'V':
    case 'v':
      return &tp.vertical;
    default:
      return nullptr;
  }
}

bool is(const std::string& card, const char* name) { return strcasecmp(card.c_str(), name) == 0; }

void CardBlockReader::ReadValues(std::string line, tpVector& values) {
  for (int i = 0; i < n(); ++i) {
    double v = 0.0;
    // A short or non-numeric list ends quietly; the remaining entries keep their earlier values.
    if (!ioReadDouble(line, v)) return;
    values[i] = v;
  }
}

// n lines of n reals into the first rows; a null matrix drops the lines.
void CardBlockReader::ReadRows(tpMatrix* matrix) {
  std::string line;
  for (int i = 0; i < n() && Next(line); ++i) {
    // The line has already been consumed by the loop condition, so rows without a destination are
    // not mistaken for cards.
    if (!matrix) continue;
    for (int j = 0; j < n(); ++j) {
      double v = 0.0;
      if (!ioReadDouble(line, v)) break;
      (*matrix)[i][j] = v;
    }
  }
}

// The matrices hold five materials: a block with more is refused whole.
void CardBlockReader::ReadMaterials(std::string& line) {
  // Starts from the materials already in the record, so a repeated card adds to them. The set
  // drops duplicates and sorts: 3 1 3 gives the materials 1 and 3, and ids are written in that
  // order as well.
  std::set<int> ids = tp_.materials;
  int id = 0;
  while (ioReadInt(line, id)) ids.insert(id);
  if (static_cast<int>(ids.size()) > kTpMaxMaterials) {
    utMessage(MSG_WARNING, "The T-PROGS data hold more than five materials and were not read.");
    refused_ = true;
    return;
  }
  // Materials are created after the size check, so a refused block adds none to the material list.
  for (int m : ids) mlEnsureMaterial(m);
  tp_.materials = std::move(ids);
}

void CardBlockReader::ReadProportions(std::string& line) {
  ReadValues(line, tp_.vertical.proportions);
  // The file carries one list of proportions, taken from the vertical chain when writing, so the
  // lateral chains get copies here.
  tp_.strike.proportions = tp_.dip.proportions = tp_.vertical.proportions;
}

// One lag and its n x n values; false, reading nothing, when the line does not start with a number.
bool CardBlockReader::ReadMeasuredLine(std::string line) {
  std::string probe = line;
  double lag = 0.0;
  if (!ioReadDouble(probe, lag)) return false;
  tpMatrix matrix{};
  // The values follow the lag row by row: for two materials 0.5 0.9 0.1 0.2 0.8 is lag 0.5 with
  // the rows 0.9 0.1 and 0.2 0.8. A line that ends early is still accepted as a lag.
  for (int i = 0; i < n(); ++i)
    for (int j = 0; j < n(); ++j) ioReadDouble(probe, matrix[i][j]);
  tp_.vertical.measuredLags.push_back(lag);
  tp_.vertical.measuredTPs.push_back(matrix);
  return true;
}

// The count is bounded by the lag lines present: the first line that is no lag line is a card.
void CardBlockReader::ReadMeasured(int count) {
  std::string line;
  for (int k = 0; k < count && Next(line); ++k) {
    if (!ReadMeasuredLine(line)) {
      // Without handing the line back, the card after a list shorter than its count would be lost.
      // The line is still whole, because ReadMeasuredLine worked on a copy.
      PutBack(std::move(line));
      return;
    }
  }
}

void CardBlockReader::MarkRead() {
  // In the current layout this is reached through ENDTPROGS, so a block cut off before it does not
  // get these flags. The three chains are marked together, whether or not each had cards of its
  // own.
  tp_.exists = 1;
  tp_.vertical.initialised = tp_.strike.initialised = tp_.dip.initialised = 1;
}

void CardBlockReader::SkipToEnd() {
  // Drops whatever was read before the refusal, then consumes the rest of the block so that the
  // file stands after ENDTPROGS.
  tpDeleteSimulation();
  std::string line, card;
  while (Next(line))
    if (ioReadToken(line, card) && is(card, "ENDTPROGS")) return;
}

// One card; false at "ENDTPROGS".
bool CardBlockReader::Card(std::string& line) {
  std::string card;
  if (!ioReadToken(line, card)) return true;
  if (is(card, "ENDTPROGS")) {
    MarkRead();
    return false;
  }
  if (is(card, "MATIDS"))
    ReadMaterials(line);
  else if (is(card, "AZIMUTH"))
    ioReadDouble(line, tp_.azimuth);
  else if (is(card, "BCKGRND"))
    ioReadInt(line, tp_.background);
  else if (is(card, "USEALLBORS"))
    ioReadChar(line, tp_.useAllBoreholes);
  else if (is(card, "TSIMOPT"))
    ioReadInt(line, tp_.tsimOption);
  else if (is(card, "PROPS"))
    ReadProportions(line);
  else if (is(card, "MEASTPS")) {
    int count = 0;
    // If the count cannot be read no lag lines are taken; they then pass through Card as unknown
    // cards.
    if (ioReadInt(line, count)) ReadMeasured(count);
  } else if (markovchainrec* chain = chainOfPrefix(tp_, card)) {
    // The prefix test has ensured at least two characters, so substr cannot throw; a bare V_
    // leaves an empty rest that matches nothing.
    const std::string rest = card.substr(2);
    if (is(rest, "LAGSPACING"))
      ioReadDouble(line, chain->lagSpacing);
    else if (is(rest, "MAXLAG"))
      ioReadDouble(line, chain->maxLag);
    else if (is(rest, "MCMODOPT"))
      ioReadInt(line, chain->mcmodOption);
    else if (is(rest, "TRANSRATES") || is(rest, "EMBEDTPS") || is(rest, "EMBEDFREQS") || is(rest, "MAXENTROPY")) {
      // The selector on the card, not the card's name, decides which matrix is filled. A missing
      // or unknown one stays outside 0 to 3, and the rows are then read and dropped.
      int selector = -1;
      ioReadInt(line, selector);
      ReadRows(selector >= 0 && selector <= 3 ? chain->ModeMatrix(selector) : nullptr);
    } else if (is(rest, "VERTRATIO") && chain != &tp_.vertical) {
      // The ratios stand on the line after the card and the n rows of ratio rates follow, so the
      // two reads must keep this order.
      std::string values;
      if (Next(values)) ReadValues(values, chain->lensRatios);
      ReadRows(&chain->ratioRates);
    } else if (is(rest, "LENSWIDTH"))
      ReadValues(line, chain->lensLengths);
    else if (is(rest, "DISCLAG") && chain == &tp_.vertical)
      ioReadInt(line, chain->discreteLag);
  }
  return true;
}

void CardBlockReader::Read() {
  tpDeleteSimulation();
  tpMakeTempFolder();
  std::string line;
  if (!Next(line)) return;
  if (line.find("NEWFORMAT") == std::string::npos) {
    // tpiReadOldCards starts a new reader with no lines handed back, so the file itself must
    // return to the line just read. Where it cannot be moved back, this reader keeps the line and
    // reads the older layout itself.
    if (ioBackUpLines(file_, 1)) {
      tpiReadOldCards(file_);
    } else {
      PutBack(std::move(line));
      ReadOldLayout();
    }
    return;
  }
  while (Next(line)) {
    if (!Card(line)) return;
    // Tested after each card, because Card reports a refused material list as an ordinary card and
    // would otherwise go on filling the record.
    if (refused_) {
      SkipToEnd();
      return;
    }
  }
}

// ---------------------------------------------------------------- the older layout

// A missing or non-numeric value of the older layout ends its reading.
struct OldLayoutEnd {};

void CardBlockReader::ReadOldLayout() {
  std::string line;
  // Returns the one shared line, so a result has to be used up before the next call overwrites it.
  auto next = [&]() -> std::string& {
    if (!Next(line)) throw OldLayoutEnd{};
    return line;
  };
  // The label is dropped unchecked: in this layout the position of a line decides what it means.
  // The target's type selects the matching number reader.
  auto labelled = [&](auto& target) {
    std::string& l = next();
    std::string label;
    ioReadToken(l, label);
    if constexpr (std::is_same_v<std::decay_t<decltype(target)>, double>) {
      if (!ioReadDouble(l, target)) throw OldLayoutEnd{};
    } else if constexpr (std::is_same_v<std::decay_t<decltype(target)>, unsigned char>) {
      if (!ioReadChar(l, target)) throw OldLayoutEnd{};
    } else {
      if (!ioReadInt(l, target)) throw OldLayoutEnd{};
    }
  };
  auto rowsInto = [&](tpMatrix& matrix) {
    for (int i = 0; i < n(); ++i) {
      std::string& l = next();
      for (int j = 0; j < n(); ++j)
        if (!ioReadDouble(l, matrix[i][j])) throw OldLayoutEnd{};
    }
  };
  auto valuesInto = [&](tpVector& values) {
    std::string& l = next();
    for (int i = 0; i < n(); ++i)
      if (!ioReadDouble(l, values[i])) throw OldLayoutEnd{};
  };
  // The mode option has to be read first, because one matrix is stored per chain and the option
  // tells which it is. The bare next() calls step over heading lines and the line that closes the
  // section.
  auto lateral = [&](markovchainrec& chain) {
    labelled(chain.lagSpacing);
    labelled(chain.maxLag);
    labelled(chain.mcmodOption);
    next();
    if (chain.mcmodOption == TP_MODE_RATIO) {
      next();
      valuesInto(chain.lensRatios);
      rowsInto(chain.ratioRates);
    } else if (tpMatrix* matrix = chain.ModeMatrix(chain.mcmodOption)) {
      rowsInto(*matrix);
    }
    next();
    valuesInto(chain.lensLengths);
    next();
  };
  try {
    // The first line is skipped and the ids stand alone on the second, so ReadMaterials gets a
    // line without a card name.
    next();
    ReadMaterials(next());
    if (refused_) {
      SkipToEnd();
      return;
    }
    labelled(tp_.azimuth);
    labelled(tp_.background);
    // This line is optional. It is handed back either way: labelled fetches its own line, and if
    // it is another card the next read needs it.
    if (next().find("USEALLBO") != std::string::npos) {
      PutBack(line);
      labelled(tp_.useAllBoreholes);
    } else {
      PutBack(line);
    }
    labelled(tp_.tsimOption);
    {
      std::string& l = next();
      std::string label;
      ioReadToken(l, label);
      ReadProportions(l);
    }
    // After two skipped lines the measured lags run up to STRIKETPS, with no count consulted.
    // Lines not starting with a number are ignored, and the end of the file ends the loop through
    // the exception.
    next();
    next();
    while (next().find("STRIKETPS") == std::string::npos) ReadMeasuredLine(line);
    lateral(tp_.strike);
    lateral(tp_.dip);
    markovchainrec& v = tp_.vertical;
    labelled(v.lagSpacing);
    labelled(v.maxLag);
    labelled(v.mcmodOption);
    next();
    if (v.mcmodOption == TP_MODE_RATIO)
      labelled(v.discreteLag);
    else if (tpMatrix* matrix = v.ModeMatrix(v.mcmodOption))
      rowsInto(*matrix);
    next();
    valuesInto(v.lensLengths);
  } catch (const OldLayoutEnd&) {
  }
  // Reached after an early end too: the values read before the missing one stay and the simulation
  // counts as present.
  MarkRead();
}

}  // namespace

void tpWriteCards(std::FILE* file, const std::string& fileName) {
  if (!file) {
    utMessage(MSG_ERROR, "Error: Could not open the file, " + fileName + ", for writing.  Check permission.");
    return;
  }
  const tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  std::fputs("BEGTPROGS\nNEWFORMAT\nMATIDS\t", file);
  for (int id : tp.materials) std::fprintf(file, "%d\t", id);
  std::fprintf(file, "\nAZIMUTH\t%s\n", daFormatCardReal(tp.azimuth).c_str());
  std::fprintf(file, "BCKGRND\t%d\nUSEALLBORS\t%d\nTSIMOPT\t%d\nPROPS", tp.background, tp.useAllBoreholes,
               tp.tsimOption);
  for (int i = 0; i < n; ++i) std::fprintf(file, "\t%s", daFormatCardReal(tp.vertical.proportions[i]).c_str());
  // Lags and matrices are written in pairs, so the shorter list sets the count and the count
  // agrees with the lines that follow.
  const std::size_t m = std::min(tp.vertical.measuredLags.size(), tp.vertical.measuredTPs.size());
  std::fprintf(file, "\nMEASTPS\t%d\n", static_cast<int>(m));
  for (std::size_t k = 0; k < m; ++k) {
    std::fputs(daFormatCardReal(tp.vertical.measuredLags[k]).c_str(), file);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) std::fprintf(file, "\t%s", daFormatCardReal(tp.vertical.measuredTPs[k][i][j]).c_str());
    std::fputc('\n', file);
  }
  writeLateralChain(file, "STRIKETPS", "X_", tp.strike, n);
  writeLateralChain(file, "DIPTPS", "Y_", tp.dip, n);
  std::fputs("VERTTPS\n", file);
  writeChainSettings(file, "V_", tp.vertical, n);
  std::fprintf(file, "V_DISCLAG\t%d\nV_LENSWIDTH\t", tp.vertical.discreteLag);
  writeValues(file, tp.vertical.lensLengths, n);
  // The block ends without a line break, so whatever is written after it has to begin with one.
  std::fputs("\nENDTPROGS", file);
}

void tpReadCards(std::FILE* file) { CardBlockReader(file).Read(); }

// Expects the file at the first line of the older block, the one ReadOldLayout skips; Read backs
// the file up by one line to arrange this.
void tpiReadOldCards(std::FILE* file) {
  tpDeleteSimulation();
  tpMakeTempFolder();
  CardBlockReader(file).ReadOldLayout();
}
