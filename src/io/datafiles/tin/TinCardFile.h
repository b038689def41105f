#pragma once
// The TIN card file: "TIN", then one "BEGT" .. "ENDT" block per TIN (geom/tin/cards/TinCards.h).
#include <cstdio>
#include <string>
#include <vector>

struct tinrec;

// Writes the TINs in the order given, with IDs 1, 2, 3 ...; failed is set (after the message) when
// the file cannot be opened or its cards could not all be written.
void daWriteTINFile(const std::string& path, const std::vector<tinrec*>& tins, bool& failed);

// Reads every TIN of an open TIN card file into new TINs, which follow the TINs already there in file
// order. True when the read failed; the TINs read before the failure stay, the one being read when a
// vertex or triangle count or corner was bad is deleted ("Could not read tin triangles."). The file
// stays open.
bool daiReadTINData(std::FILE* file, const std::string& path);
