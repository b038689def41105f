/*
 * Both readers take their text from chiReadBoundedLine until the stream ends and pull tokens off
 * the front of each line. They start at the stream's present position and leave closing it to the
 * caller.
 */
#include "models/utchem/UtchemSolutionList.h"

#include "base/io/TokenReader.h"
#include "data/DataSet.h"
#include "data/RefTime.h"

bool chiReadBoundedLine(std::FILE* stream, std::string& line, std::size_t limit) {
  line.clear();
  int c = std::fgetc(stream);
  // Only an end met at once returns false; an empty line, or a last line without a line end, still
  // counts as a line.
  if (c == EOF) return false;
  // Characters past the limit are read but not kept, so the next call begins at a real line start.
  for (; c != EOF && c != '\n'; c = std::fgetc(stream))
    if (line.size() < limit && c != '\0') line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::vector<std::string> chReadSolutionListNames(std::FILE* list) {
  std::vector<std::string> names;
  std::string line;
  while (chiReadBoundedLine(list, line, kChSolutionLineLimit)) {
    if (line.find("DATA") == std::string::npos) continue;
    std::string card, name;
    // Each token read is taken off the line, so the second call finds the file name.
    if (ioReadToken(line, card) && ioReadToken(line, name) && !name.empty()) names.push_back(name);
  }
  return names;
}

double chReadSuperFileRefTime(std::FILE* superFile) {
  double refTime = DATASET_NONE;
  std::string line;
  while (chiReadBoundedLine(superFile, line, kChSolutionLineLimit)) {
    std::string card;
    if (!ioReadToken(line, card) || card != "REFTIME") continue;
    reftimerec stamp;
    if (!fnReadRefTime(line, stamp) || !stamp.used) continue;
    const EDate date = fnDateFromRefTime(stamp);
    // Overwritten by each valid card, so the last one wins.
    if (date.valid) refTime = date.days;
  }
  return refTime;
}
