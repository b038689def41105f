#pragma once
// Edit > Paste Text: text copied from a spreadsheet or an editor goes through the same text import
// as a text file opened with File > Open.
#include <string>

// The clipboard's text; empty when it holds none.
std::string daGetClipboardText();
// Writes the clipboard's text unchanged into a new temporary file and reads it with the reader of
// delimited text files (the text import). The file is removed afterwards.
void daPasteText();
