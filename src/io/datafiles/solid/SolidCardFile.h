#pragma once
// SOLID card files: one BEGS/ENDS block per solid with its material, name, triangle list and
// layering parameters, and the point and triangle sections they share with XSECT card files.
#include <cstdio>
#include <string>
#include <vector>

struct solidrec;
struct trilistrec;

// Writes the solids in order; 0, or 1 when the file could not be opened or written whole (the user
// is told).
int daWriteSolidFile(const std::string& path, const std::vector<solidrec*>& solids);
// One "VERT"/"TRI" section; with ids each point line carries the point's element id.
void daWriteTrilistData(std::FILE* file, const trilistrec& list, bool withIds);
// Reads the SOLID file; 0, or 1 when a triangle list could not be read (only the solid being read
// is deleted then; those before it stay).
int daiReadSolidData(std::FILE* file, const std::string& path);
// Reads count point lines into the empty list; false when the count is negative or more than the
// rest of the file can hold, when a line is short, or (after an out-of-memory report) when the
// arrays could not be had. Section points also get flags (all -1) and, with ids,
// the element id that ends each line.
bool daiReadSVertexData(int count, trilistrec& list, std::FILE* file);
bool daiReadXVertexData(int count, trilistrec& list, std::FILE* file, bool withIds);
// Reads count triangle lines (three point indexes and the type); false for a count the rest of the
// file cannot hold and for a short or bad line.
bool daReadTrilistData(std::FILE* file, trilistrec& list, int count);
