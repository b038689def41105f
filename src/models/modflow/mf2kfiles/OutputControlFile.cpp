/*
 * Turns an mfoutputchoices into output control text and parses such text back. Writing puts the
 * header cards first and the period blocks after them. Reading takes the switches from the header
 * cards and hands the first period line to readInterval, which works out lastStepOnly from the
 * step numbers alone. A first word that the reader does not know sends the file from its start to
 * mfImportOutput instead. The link file is written separately and shares only the way the stream
 * is opened and closed.
 */
#include "models/modflow/mf2kfiles/OutputControlFile.h"

#include <cctype>
#include <memory>

#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The cast to unsigned char is needed because std::tolower is undefined for a negative char, as
// accented letters can be.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void writeBlock(std::FILE* out, const mfoutputchoices& c, int period, int step) {
  std::fprintf(out, "PERIOD %d STEP %d\n", period, step);
  if (c.printHeads) std::fprintf(out, "    PRINT HEAD\n");
  if (c.printDrawdown) std::fprintf(out, "    PRINT DRAWDOWN\n");
  // Written whatever the choices are, so a block has at least one action line even with all
  // switches off.
  std::fprintf(out, "    PRINT BUDGET\n");
  if (c.saveHeads) std::fprintf(out, "    SAVE HEAD\n");
  if (c.saveDrawdown) std::fprintf(out, "    SAVE DRAWDOWN\n");
  if (c.saveFlows) std::fprintf(out, "    SAVE BUDGET\n");
}

// The step number of a "PERIOD p STEP s" line.
bool periodStep(std::string line, int& step) {
  std::string word;
  int period = 0;
  return ioReadToken(line, word) && ioReadInt(line, period) && ioReadToken(line, word) && ioReadInt(line, step);
}

// The next "period" line from the current position.
bool nextPeriodLine(std::FILE* file, std::string& line) {
  while (mf2kReadDataLine(line, file)) {
    std::string rest = line, word;
    if (ioReadToken(rest, word) && lower(word) == "period") return true;
  }
  return false;
}

// From the first period line on: the first stress period of more than one step decides the interval.
bool readInterval(std::FILE* file, std::string line, mfoutputchoices& choices, const std::vector<int>& steps,
                  bool steadyState) {
  // Periods of one step cannot tell "every step" from "last step", so they are passed over. With
  // steps {1, 10} the first period line decides nothing and the second does: STEP 10 sets
  // lastStepOnly, STEP 1 leaves it false.
  for (std::size_t period = 0; period < steps.size(); ++period) {
    int step = 0;
    if (!periodStep(line, step)) return false;
    if (steps[period] > 1) {
      choices.lastStepOnly = step == steps[period];
      return true;
    }
    // No further period line is expected after the last period, nor in a steady-state run.
    // lastStepOnly then keeps the false set by the caller.
    if (period + 1 == steps.size() || steadyState) return true;
    if (!nextPeriodLine(file, line)) return false;
  }
  return true;
}

}  // namespace

bool mfWriteOutputControlFile(const std::string& path, const mfoutputchoices& c, const std::vector<int>& steps) {
  FilePtr out(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!out) return false;
  if (c.printHeads) std::fprintf(out.get(), "HEAD PRINT FORMAT 0\n");
  if (c.saveHeads) std::fprintf(out.get(), "HEAD SAVE UNIT 30\n");
  if (c.printDrawdown) std::fprintf(out.get(), "DRAWDOWN PRINT FORMAT 0\n");
  if (c.saveDrawdown) std::fprintf(out.get(), "DRAWDOWN SAVE UNIT 35\n");
  if (c.saveFlows) std::fprintf(out.get(), "COMPACT BUDGET AUX\n");
  for (std::size_t p = 0; p < steps.size(); ++p) {
    const int period = static_cast<int>(p) + 1;
    if (c.lastStepOnly) {
      // A period's last step number equals its step count. Steps {1, 10} give two blocks here,
      // PERIOD 1 STEP 1 and PERIOD 2 STEP 10, against eleven in the loop below.
      writeBlock(out.get(), c, period, steps[p]);
      continue;
    }
    for (int step = 1; step <= steps[p]; ++step) writeBlock(out.get(), c, period, step);
  }
  // release() gives up ownership first, so the deleter does not act on a stream that
  // ioCloseWrittenFile has taken over.
  return ioCloseWrittenFile(out.release());
}

bool mfWriteLinkFile(const std::string& basePath, int runNumber, bool standardHeader) {
  FilePtr out(ioOpenRewrittenFile(basePath + ".lmt", "w"), &std::fclose);
  if (!out) return false;
  std::string name = basePath;
  ioStripFilePath(name);
  // Run 7 of "model" names model007.hff, while the .lmt file itself keeps the plain base name.
  if (runNumber != -1) {
    char run[16];
    std::snprintf(run, sizeof run, "%03d", runNumber);
    name += run;
  }
  // Unquoted: MODFLOW-2000 would make the quotes part of the flow file's name.
  std::fprintf(out.get(), "# MF2K-MT3DMS LINKER FILE\n#\nOUTPUT_FILE_NAME %s.hff\nOUTPUT_FILE_UNIT\n", name.c_str());
  std::fprintf(out.get(), "OUTPUT_FILE_HEADER %s\nOUTPUT_FILE_FORMAT unformatted\n",
               standardHeader ? "standard" : "extended");
  return ioCloseWrittenFile(out.release());
}

bool mfReadOutputControlFile(std::FILE* file, mfoutputchoices& choices, const std::vector<int>& steps,
                             bool steadyState) {
  // The struct's defaults have saveHeads and saveFlows on. They must be cleared, since a card that
  // is absent from the file means "off".
  choices.printHeads = choices.saveHeads = choices.printDrawdown = choices.saveDrawdown = choices.saveFlows = false;
  choices.lastStepOnly = false;
  std::string line;
  while (mf2kReadDataLine(line, file)) {
    std::string rest = line, first, second;
    if (!ioReadToken(rest, first)) continue;  // blank line
    first = lower(first);
    if (first == "head" || first == "drawdown") {
      ioReadToken(rest, second);
      second = lower(second);
      const bool heads = first == "head";
      if (second == "print") (heads ? choices.printHeads : choices.printDrawdown) = true;
      if (second == "save") (heads ? choices.saveHeads : choices.saveDrawdown) = true;
    } else if (first == "compact") {
      choices.saveFlows = true;
    } else if (first == "period") {
      // Passes line rather than rest, because rest has already lost its first word and periodStep
      // expects to read "PERIOD" itself.
      return readInterval(file, line, choices, steps, steadyState);
    } else if (first != "ibound") {
      // The line that showed the other form has been consumed, so the file goes back to its start
      // for mfImportOutput to see it whole.
      std::rewind(file);
      return mfImportOutput(file, choices);
    }
  }
  // Reached when the file ends without a period line; switches found on the cards stay set even
  // so.
  return false;
}
