#pragma once
// The character-buffer token readers: the line is a writable NUL-terminated array, and each call
// deletes what it consumed from its front. Every routine returns 1 on success and 0 on failure and
// clears its destination (or sets it to 0) first, even when nothing is read. Delimiters as in
// TokenReader.h; the number readers do not group quotes.
#include <cstddef>
#include <string>

// Takes a token, quoted or not, and the delimiters after it. Both quote characters are overwritten
// with blanks in the line; a missing closing quote makes the token run to the end of the line.
// A token that does not fit tokenSize bytes with its NUL is refused (0, line unchanged): read such
// lines with the string family.
int ioReadTokenChars(char* line, char* token, std::size_t tokenSize);
// As ioReadTokenChars but leaves the delimiter after the token (or the blank that replaced the
// closing quote) at the front of the line.
int ioCutTokenChars(char* line, char* token, std::size_t tokenSize);
// As ioReadTokenChars into a string of any length; the string is untouched when there is no token.
int ioReadTokenCharsToString(char* line, std::string& token);

// An unquoted token converted with "%f", "%lf", "%d", "%ld" and "%d" (low byte kept). Integers
// beyond the destination's range are clamped. On failure the line is left as it was.
int ioReadFloatChars(char* line, float& value);
int ioReadDoubleChars(char* line, double& value);
int ioReadIntChars(char* line, int& value);
int ioReadLongChars(char* line, long& value);
int ioReadByteChars(char* line, unsigned char& value);
int ioReadByteChars(char* line, signed char& value);

// An unquoted token where only blank, comma, tab and line feed delimit (carriage returns stay).
int ioReadWordChars(char* line, char* token, std::size_t tokenSize);

// Removes one final line feed, then the leading blanks, tabs, carriage returns and line feeds;
// -1 when nothing is left, else 0.
int ioTrimLeadingBlanks(char* line);

// Deletes count characters at start (cutting the text when it runs past the end); -1 when start is
// at or past the end, else 0.
int ioDeleteChars(char* text, int start, int count);
