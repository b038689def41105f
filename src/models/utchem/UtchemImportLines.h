#pragma once
// The line conventions the reader of UTCHEM input files relies on: almost every card is three comment
// and marker lines followed by one data line, values are taken off the front of a line, and a token
// "n*v" stands for n values v. Counts read from a file are bounded before anything is sized by them.
#include <cstdio>
#include <string>

#include "base/io/TokenReader.h"

// Species of one kind a file may declare, as many as Define Species allows.
inline constexpr int kChMaxSpeciesCount = 100;

// Reads n lines; false when one of them cannot be read.
bool chiSkipLines(std::FILE* file, int n);
// The next line, whole (its end removed); false at the end of the file.
bool chiReadLine(std::FILE* file, std::string& line);
// Skips a card's three comment and marker lines and reads its data line.
bool chiReadCardLine(std::FILE* file, std::string& line);

// A repeat group "n*v": the count n - 1 (n when n is 0 or less), the caller taking the first value
// itself, and v in value (-9999999 when v is not a number). A token without "*" is one number: 0
// and the number (-9999999 when it is none).
int chiParseRepeat(const std::string& token, double& value);

// The values of a list that may run over several lines, taken token by token. Tokens are read in
// place, so that a line of every cell of a large grid costs its length once.
class chilistreader {
 public:
  explicit chilistreader(std::FILE* file) : file_(file) {}
  // The next value; a repeat group gives its count in repeat (0 for a plain number). False at the
  // end of the file or on a token that is no number.
  bool Next(double& value, int& repeat);

 private:
  std::FILE* file_;
  std::string line_;
  std::size_t position_ = 0;
};
// Whether the count read lies in 0..limit.
inline bool chiCountInRange(int count, int limit) { return count >= 0 && count <= limit; }

inline bool chiReadValue(std::string& line, int& value) { return ioReadInt(line, value); }
inline bool chiReadValue(std::string& line, double& value) { return ioReadDouble(line, value); }
inline bool chiReadValue(std::string& line, unsigned char& value) { return ioReadFlag(line, value); }
// Takes the values off the line in order, stopping at the first that is missing (which, like the
// ones after it, keeps its value); the number read.
template <typename... Values>
int chiReadValues(std::string& line, Values&... values) {
  int n = 0;
  bool going = true;
  ((going = going && chiReadValue(line, values), n += going ? 1 : 0), ...);
  return n;
}
// Reads a card's data line and its values; false only when the line is missing.
template <typename... Values>
bool chiReadCard(std::FILE* file, Values&... values) {
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  chiReadValues(line, values...);
  return true;
}
// Reads lines up to the next comment line ("cc" in any case within it) and leaves that line to be
// read again; false at the end of the file.
bool chiSkipToComment(std::FILE* file);
