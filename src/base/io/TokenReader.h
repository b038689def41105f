#pragma once
// The string-family token readers: each call takes the next token off the front of a line and
// shortens the line by what it consumed. Delimiters are blank, comma, tab, CR and LF; runs of them
// separate once (no empty tokens between two commas); a token that begins with a double quote runs
// to the next double quote and may hold delimiters. Numbers are read as "%lf" reads them in the
// "C" locale, whatever the process locale is.
//
// Failures: in throw mode 1 the readers throw ioNoText, ioNoCloseQuote or ioTextNotANumber
// (base/io/IoExceptions.h); in any other mode they return false. A typed reader that fails leaves
// the line as it was and does not write its destination.
#include <string>

struct Guid;

// Sets the process-wide throw mode (0 at start) and returns the previous one, for putting back.
int ioSetThrowMode(int mode);

// Takes the next token (quotes removed). An empty pair of quotes is an empty token and success.
// With no token the line is left empty; with no closing quote it is left without its opening quote.
bool ioReadToken(std::string& line, std::string& token);

bool ioReadDouble(std::string& line, double& value);
// As ioReadDouble, rounded to float.
bool ioReadFloat(std::string& line, float& value);
// As ioReadDouble, truncated toward zero and clamped to the destination's range; "nan" is no number.
bool ioReadInt(std::string& line, int& value);
bool ioReadInt(std::string& line, unsigned& value);
bool ioReadLong(std::string& line, long& value);
// As ioReadInt, keeping the low byte.
bool ioReadChar(std::string& line, signed char& value);
bool ioReadChar(std::string& line, unsigned char& value);
// As ioReadInt, 1 when the truncated value is not 0 ("0.5" gives 0), else 0.
bool ioReadFlag(std::string& line, unsigned char& value);
bool ioReadBool(std::string& line, bool& value);
// Takes a token and converts it with utTextToGuid.
bool ioReadGuid(std::string& line, Guid& guid);
