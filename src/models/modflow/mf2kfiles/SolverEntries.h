#pragma once
// The import readers of the five solver files named in an imported simulation's name file.
#include "models/modflow/mf2kfiles/NameFileEntries.h"

class EMfSimulation;

// Each does nothing and answers false without its entry. GMG and LMG read into the simulation's
// record and choose that solver (3, 4). SIP, PCG and SOR keep an existing record (true); otherwise
// a new record is read by its importer, kept and chosen (0, 1, 2) on success, removed on failure.
// A file read (or kept unread) adds its share to the import's shared progress.
bool mfReadGMGEntry(const mfnamefile& table, EMfSimulation& simulation);
bool mfReadLMGEntry(const mfnamefile& table, EMfSimulation& simulation);
bool mfReadSIPEntry(const mfnamefile& table);
bool mfReadPCGEntry(const mfnamefile& table);
bool mfReadSOREntry(const mfnamefile& table);
