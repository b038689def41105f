#pragma once
// The files of a FIELDGEN run and the rules the run dialog applies to FIELDGEN's output; the input
// files are written by EGaussOptions.
#include <string>

class EGaussOptions;

// The file of realisation i ("<workPath><name><i>.reu").
std::string gsRealizationFile(const EGaussOptions& options, int i);
// An error line of FIELDGEN that marks a crash.
bool gsIsCrashLine(const std::string& line);
// An output line that is FIELDGEN's pause prompt (answered with a line feed).
bool gsIsPausePrompt(const std::string& line);
