/*
 * Writes the chemistry, map and pipe cards of a simulation. For each there is a function that
 * prints to an open stream and one that wraps it for a path: open the frame, write the cards,
 * finish. The stream versions neither open nor close the file.
 */
#include "models/wash123d/WashSmallFiles.h"

#include "core/files/CardFiles.h"
#include "models/wash123d/WashCardFile.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashLinkCards.h"
#include "models/wash123d/WashSimulation.h"

namespace {

void writeNodeLine(std::FILE* file, const std::vector<std::int32_t>& nodes) {
  for (std::int32_t id : nodes) std::fprintf(file, "%d ", id);
  std::fputc('\n', file);
}

// Lives as long as the program, so nodesOf can return a reference to it for an end without a site.
const std::vector<std::int32_t> kNoNodes;

const std::vector<std::int32_t>& nodesOf(const EWsConveyancePipes& pipes, std::int32_t site) {
  return site >= 0 && static_cast<std::size_t>(site) < pipes.sites.size() ? pipes.sites[site].nodes : kNoNodes;
}

std::int32_t kindOf(const EWsConveyancePipes& pipes, std::int32_t site) {
  return site >= 0 && static_cast<std::size_t>(site) < pipes.sites.size() ? pipes.sites[site].kind : WS_SITE_OUTSIDE;
}

}  // namespace

bool wsiWriteChemistryCards(const EWsSimulation& sim, std::FILE* file) {
  if (!file) return false;
  const int count = static_cast<int>(sim.chemicals.size());
  std::fprintf(file, "RX1 0 %d 0 0 0\nNM2 %d\n", count, count);
  // All names come first, in a loop of their own, because they form the list that NM2 announces
  // with its count.
  for (const EWsChemical& c : sim.chemicals) std::fprintf(file, "%d    %s\n", c.id, c.name.c_str());
  for (const EWsChemical& c : sim.chemicals) {
    std::fprintf(file, "DY1 %d %s\n", c.id, daFormatCardReal(c.decayConst).c_str());
    std::fprintf(file, "DF1 %d %s\n", c.id, daFormatCardReal(c.diffusionConst).c_str());
  }
  return true;
}

bool wsiWriteMapFile(const EWsSimulation& sim, std::FILE* file) {
  return fmWashWriteLinkCards(file, sim.linkageDataPath);
}

// A pipe with an empty end (from or to the outside of the domain) takes the list form with a count
// of 0 too: the single form has no way to say "no node".
bool wsiWritePipeFile(const EWsConveyancePipes& pipes, std::FILE* file) {
  if (!file) return false;
  int k = 0;
  for (const EWsPipeLinkage& link : pipes.linkages) {
    // Pipes are numbered from 1 in linkage order, whichever card form they take.
    ++k;
    const std::vector<std::int32_t>& a = nodesOf(pipes, link.site1);
    const std::vector<std::int32_t>& b = nodesOf(pipes, link.site2);
    const std::int32_t kindA = kindOf(pipes, link.site1), kindB = kindOf(pipes, link.site2);
    if (a.size() == 1 && b.size() == 1) {
      std::fprintf(file, "PM1 %d %d %d %d %d\n", k, a.front(), kindA, b.front(), kindB);
      continue;
    }
    // The list form negates the kinds: nodes 4 and 5 of kind 2 joined to node 9 of kind 3 give
    // "PM2 1 2 -2 1 -3", then the lines "4 5" and "9". An empty end still gets its own blank line.
    std::fprintf(file, "PM2 %d %d %d %d %d\n", k, static_cast<int>(a.size()), -kindA, static_cast<int>(b.size()),
                 -kindB);
    writeNodeLine(file, a);
    writeNodeLine(file, b);
  }
  return true;
}

bool wsiWriteChemistryFile(const EWsSimulation& sim, const std::string& path) {
  EWsCardFile file;
  if (!file.Open(path, "PLVCHE")) return false;
  const bool cards = wsiWriteChemistryCards(sim, file.get());
  // Finish stands first so that it runs even when the cards failed; the other order would skip it.
  return file.Finish() && cards;
}

bool wsiWriteMapFileAt(const EWsSimulation& sim, const std::string& path) {
  EWsCardFile file;
  if (!file.Open(path, "PLVMAP")) return false;
  const bool cards = wsiWriteMapFile(sim, file.get());
  return file.Finish() && cards;
}

bool wsiWritePipeFileAt(const EWsConveyancePipes& pipes, const std::string& path) {
  EWsCardFile file;
  if (!file.Open(path, "PLVPMP")) return false;
  const bool cards = wsiWritePipeFile(pipes, file.get());
  return file.Finish() && cards;
}
