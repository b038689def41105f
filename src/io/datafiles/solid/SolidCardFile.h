#pragma once
// SOLID card files: one BEGS/ENDS block per solid with its material, name, triangle list and
// layering parameters. XSECT card files (cross sections) are refused until cross sections exist.
#include <cstdio>
#include <string>
#include <vector>

struct solidrec;
struct trilistrec;

// Writes the solids in order; 0, or 1 when the file could not be opened (the user is told).
int daWriteSolidFile(const std::string& path, const std::vector<solidrec*>& solids);
// One "VERT"/"TRI" section; with ids each point line carries the point's element id.
void daWriteTrilistData(std::FILE* file, const trilistrec& list, bool withIds);
// Reads the SOLID file; 0, or 1 when a triangle list could not be read (only the solid being read
// is deleted then; those before it stay).
int daiReadSolidData(std::FILE* file, const std::string& path);
// Tells the user that cross-section files cannot be read yet; 1.
int daiReadXSectData(std::FILE* file, const std::string& path);
