#pragma once
// The borehole card file: "BHOLE", "DISW" with the display width, "DSETS" with the sample dataset
// names and "ACTDS" with the active one, then one "BEGH" .. "ENDH" block per borehole (its name,
// GUID, water table, contacts top down and sample points with one value per dataset), then the
// borehole cross sections (BoreholeXSectCards.h).
#include <cstdio>
#include <string>
#include <vector>

struct boreholerec;

// Writes the boreholes in the order given. Subset mode (an export) writes no sample data. failed is
// set, after a message, when the file cannot be created or a write fails; otherwise left alone.
void bhWriteBoreholeFile(bool& failed, const std::string& path, const std::vector<boreholerec*>& boreholes,
                         bool subset);

// Reads an open borehole card file, appending its boreholes and their sample data to the project.
// All or nothing: on an error (shown with its line) or a refused question the project keeps the
// boreholes and datasets it had. 1 when the read stopped or was undone, else 0. The file stays open.
int daiReadBoreholeData(std::FILE* file, const std::string& fileName);
