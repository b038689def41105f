/*
 * Takes values one at a time from a response file, using up the current line from its front and
 * fetching another when no token is left. With "12 3.5" current, an integer read takes 12, a
 * double read then takes 3.5, and the next read moves on.
 */
#include "models/modpath/files/AnswerLines.h"

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/modflow/import/ReadErrors.h"

namespace {

bool isComment(const std::string& line) {
  return !line.empty() && (line[0] == '*' || line[0] == ',' || line[0] == '?' || line[0] == '@');
}

bool readLine(mpAnswerFile& in) {
  if (!ioReadLine(in.line, in.file)) return false;
  ++in.lineNumber;
  return true;
}

// Reads with the token reader, moving to the next line while the current one is used up.
template <class Read>
int readAnswer(mpAnswerFile& in, Read read) {
  for (;;) {
    // The test for a remaining token works on a copy, because reading a token removes it from the
    // string.
    std::string probe = in.line, token;
    if (ioReadToken(probe, token)) return read(in.line) ? 1 : 0;
    if (!readLine(in) || isComment(in.line)) return 0;
  }
}

}  // namespace

int mpiNextAnswerLine(mpAnswerFile& in, const std::string& message) {
  // Whatever is left of the current line is dropped. An empty line is no comment, so it is
  // accepted as an answer line.
  do {
    if (!readLine(in)) {
      mfiReportReadError(in.name, -1, message);
      return 0;
    }
  } while (isComment(in.line));
  return 1;
}

int mpiReadAnswerString(mpAnswerFile& in, std::string& value) {
  return readAnswer(in, [&](std::string& line) { return ioReadToken(line, value); });
}

int mpiReadAnswerDouble(mpAnswerFile& in, double& value) {
  return readAnswer(in, [&](std::string& line) { return ioReadDouble(line, value); });
}

int mpiReadAnswerInt(mpAnswerFile& in, int& value) {
  return readAnswer(in, [&](std::string& line) { return ioReadInt(line, value); });
}
