#pragma once
// Reading a response file's answers: comment ("*", ",", "?") and label ("@") lines are passed
// over; a value is the next token of the current answer line, or of the next line when that is an
// answer line too. Every line read counts, so errors name the line the reader stands on.
#include <cstdio>
#include <string>

struct mpAnswerFile {
  std::FILE* file = nullptr;
  std::string name;  // the file's name without folder, for the messages
  std::string line;  // what is left of the current line
  int lineNumber = 0;
};

// The next answer line; 0 at the end of the file after "Error reading <name>. Premature end of
// file. <message>".
int mpiNextAnswerLine(mpAnswerFile& in, const std::string& message);
// The next value; 0, with no message, when none can be read.
int mpiReadAnswerString(mpAnswerFile& in, std::string& value);
int mpiReadAnswerDouble(mpAnswerFile& in, double& value);
int mpiReadAnswerInt(mpAnswerFile& in, int& value);
