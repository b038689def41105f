#pragma once
// The MODPATH response file: the answers to MODPATH's questions, one a line, each after comment
// lines that repeat the question and name its help label. Written for the active particle set
// before every run, with the name file and all it pulls in.
#include <string>

// Writes the active set's input set under its base name (which becomes mpBaseFileName); 1, or 0
// (nothing marked written) when a file of the set could not be written.
int mpWriteModpathFiles();
// The name file first, then the response file at path; 1, or 0 when path cannot be created or
// written, or the name file failed.
int mpWriteResponseFile(const std::string& path);
