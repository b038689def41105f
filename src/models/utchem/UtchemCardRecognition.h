#pragma once
// Recognising the lines and cards of a UTCHEM input file by the conventions its writer follows
// (UtchemCardFormat.h), for the reader of existing input files.
#include <cstdio>
#include <string>

// The kinds of line chiClassifyLine tells apart; section titles give their section code (24 to 27).
enum chLineKind : int { CH_LINE_COMMENT = 0, CH_LINE_MARKER = 1, CH_LINE_DATA = 2 };

// Trims the line in place (white space at its end, then at its start) and classifies it: a line
// starting "cc" in any case is a comment unless it is exactly a section title; "*----" starts a
// marker; anything else, an empty line too, is data.
int chiClassifyLine(std::string& line);
// Reads past plain comment lines to the next line that is not one and returns its section code, the
// card code of its marker label (exact match, -1 for a label not in the table), or 0 for a data
// line or the end of the file.
int chiReadCardHeader(std::FILE* file);
