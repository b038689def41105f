/*
 * Takes the species or reaction-parameter cards of a transport super file into the model's lists
 * and passes over its other lines. forEachCard opens the file, lets mtiReadSuperFileCard strip the
 * keyword and hands the rest of a matching line to a lambda, which reads the card, drops
 * placeholder entries and puts the list back in order. Both imports change the lists behind
 * mtSpecies and mtReactionParameters in place, without clearing them first.
 */
#include "models/mt3d/files/SuperFileListCards.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/TransportSuperFile.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The codes mtiReadSuperFileCard gives the two cards.
constexpr int kSpeciesCard = 14, kParameterCard = 15;

// The file's lines of one card, each without its keyword, until the end of the file; false when
// the file does not open.
template <class Card>
bool forEachCard(const std::string& path, int code, Card card) {
  // When fopen fails the pointer is null and unique_ptr does not call fclose; otherwise the file
  // closes on return.
  const FilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utWaitCursor(0);
    utMessage(MSG_ERROR, "File does not exist");
    return false;
  }
  std::string line;
  while (ioReadLine(line, file.get()))
    if (mtiReadSuperFileCard(line) == code) card(line);
  return true;
}

// The name has to equal the placeholder exactly for an entry to go.
template <class Entry>
void removePlaceholders(std::vector<Entry>& list, const char* placeholder) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == placeholder; }),
             list.end());
}

void readParameterCard(std::string& line) {
  std::string name;
  int index = 0, varied = 0;
  if (!ioReadToken(line, name) || !ioReadInt(line, index)) return;
  // A card without the third value leaves varied at 0, so the parameter counts as not spatially
  // varied.
  ioReadInt(line, varied);
  std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
  std::string unique;
  const unsigned char flag = varied != 0 ? 1 : 0;
  if (mtMakeReactionParameterNameUnique(parameters, name, index, unique)) {
    parameters[static_cast<std::size_t>(index - 1)].spatiallyVaried = flag;
  } else {
    EMtReactionParameter added;
    added.name = unique;
    added.spatiallyVaried = flag;
    parameters.push_back(std::move(added));
  }
}

}  // namespace

void mtiReadSpeciesCard(std::string& line) {
  std::string name;
  int index = 0, mobile = 1;
  if (!ioReadToken(line, name) || !ioReadInt(line, index) || index < 1) return;
  ioReadInt(line, mobile);
  std::vector<EMtSpecies>& species = mtSpecies();
  const bool exists = mtMakeUniqueSpeciesName(name, index, species);
  // Outside RT3D the card's mobile flag is ignored and the species is stored as mobile.
  const unsigned char isMobile = mtSimulation().flavour == kRt3d ? (mobile != 0 ? 1 : 0) : 1;
  // A position past the end of the list appends instead: with three species, index 7 makes the new
  // one the fourth, before the sort below.
  if (exists && static_cast<std::size_t>(index) <= species.size()) {
    species[static_cast<std::size_t>(index - 1)].name = name;
    species[static_cast<std::size_t>(index - 1)].mobile = isMobile;
  } else {
    EMtSpecies added;
    added.name = name;
    added.mobile = isMobile;
    species.push_back(added);
  }
  mtSortSpeciesMobileFirst(species);
}

bool mtImportSpeciesFromSuperFile(const std::string& path) {
  return forEachCard(path, kSpeciesCard, [](std::string& line) {
    mtiReadSpeciesCard(line);
    removePlaceholders(mtSpecies(), "speciesleak");
    mtSortSpeciesMobileFirst(mtSpecies());
  });
}

bool mtImportReactionParametersFromSuperFile(const std::string& path) {
  return forEachCard(path, kParameterCard, [](std::string& line) {
    readParameterCard(line);
    removePlaceholders(mtReactionParameters(), "parameterleak");
    mtiOrderParameters(mtReactionParameters());
  });
}
