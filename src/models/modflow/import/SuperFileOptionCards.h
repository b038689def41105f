#pragma once
// The cards of a MODFLOW-88/96 super file that carry no package: the cell materials and their MODFLOW
// properties, the transport link file, the reference time, the units, the BCF switches and the
// convergence options.
#include <cstdio>
#include <string>

struct gridcellrec;

// The cards both super-file formats read alike: the MODFLOW material properties MPSC to MWDF, the
// reference time, the units, the BCF switches, NODRY and HDRYBOT. False for any other type.
bool mfiReadCommonSuperFileCard(int type, std::string& line);
// Before the cards of a super file: cell drying is prevented only by its "NODRY" card, so a file
// without one does not keep the prevention an earlier file turned on.
void mfiStartCommonSuperFileCards();
// Gives the cell the material id; an id above 0 that the material list lacks joins it, so that no
// cell names a material the list does not hold.
void mfiSetCellMaterial(gridcellrec& cell, int id);
// Reads the card of the type from the rest of its line (MAT goes on reading the file, one id a
// line); false when the type is none of these cards.
bool mfiReadSuperFileOptionCard(int type, std::string& line, std::FILE* file);
