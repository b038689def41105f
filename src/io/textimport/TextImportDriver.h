#pragma once
// The text import: a text file (or the pasted clipboard) runs through the import wizard, and the
// mapped rows go to the importer of the chosen data kind.
#include <functional>
#include <string>

struct ETextImportMapping;

// True when the wizard finished and the kind's importer succeeded. The view is framed in any case.
bool daImportTextFile(const std::string& fileName);

// An importer of one kind: true on success; it reports its own failures.
using TextTableImporter = std::function<bool(const std::string& fileName, const ETextImportMapping& mapping)>;
// Installs the importer of a kind (by its exact name); the kinds without one answer "not available".
void daSetTextTableImporter(const std::string& kind, TextTableImporter importer);
// Runs the importer of a kind without the wizard (one kind's importer may hand its rows on to
// another's); false for an unknown kind and, with a message, for a kind without an importer.
bool daRunTextTableImporter(const std::string& kind, const std::string& fileName, const ETextImportMapping& mapping);
