/*
 * Parses the biodegradation cards with a bioreader that lives for one call. Read runs Kinetics,
 * Species, Combinations and Associations in file order and stops at the first that fails. Kinetics
 * yields the numbers of species and combination lines; Species and Combinations fill the records
 * and note the announced list lengths, from which Associations works out which further cards
 * follow and how many lines they have. Results go directly into the simulation, so what was stored
 * before a failure remains.
 */
#include "models/utchem/UtchemImportBiology.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "models/utchem/UtchemCardRecognition.h"
#include "models/utchem/UtchemImportLines.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

// Compared character for character in NextIsLimitationCard, so the spacing between the words
// counts.
constexpr const char* kLimitationMarker = "*----ISUB  IEA   IBS   IGROW     REDI   AKR    FRP   FRC";

// The announced lengths of a combination's association lists.
struct comboCounts {
  // The competing substrates of a combination share one line, while each inhibitor, product and
  // nutrient has a line of its own; Associations counts lines accordingly.
  int competing = 0, inhibitors = 0, products = 0, nutrients = 0;
};

// Keeps pointers to the simulation's species, so the species lists must not grow or shrink while a
// reader is alive.
class bioreader {
 public:
  bioreader(std::FILE* file, chsimrec& sim) : file_(file), sim_(sim) {
    int standardCount = 8;
    chCollectSpecies(sim, list_, &standardCount, nullptr, true, nullptr);
  }

  bool Read();

 private:
  chspeciesrec* Component(int number) const {
    // File numbers start at 1, so number 1 is list_[0]; 0 and numbers past the end give null.
    return number >= 1 && number <= static_cast<int>(list_.size()) ? list_[number - 1] : nullptr;
  }
  chspeciesref Ref(int number) const {
    const chspeciesrec* s = Component(number);
    return s ? chspeciesref{s->id} : chspeciesref{};
  }
  // The combination the line's first three numbers name; -1 with none (the numbers are consumed).
  int Match(std::string& line) const;
  bool Line(std::string& line) { return chiReadLine(file_, line); }
  void Drop(const char* what) {
    // One flag serves all the lists, so a run warns once, naming the list that overflowed first.
    if (!dropped_) utMessage(MSG_WARNING, std::string("Lines beyond the announced ") + what + " were dropped.");
    dropped_ = true;
  }
  bool Kinetics(int& nbc, int& nmet);
  bool Species(int nbc);
  bool Combinations(int nmet);
  bool Associations();
  bool NextIsLimitationCard();

  std::FILE* file_;
  chsimrec& sim_;
  std::vector<chspeciesrec*> list_;
  std::vector<comboCounts> counts_;
  std::vector<int> pairCounts_;  // NPABIO by component position
  bool dropped_ = false;
};

int bioreader::Match(std::string& line) const {
  int isub = 0, iea = 0, ibs = 0;
  chiReadValues(line, isub, iea, ibs);
  const chspeciesrec *s = Component(isub), *a = Component(iea), *b = Component(ibs);
  if (!s || !a || !b) return -1;
  const auto& combinations = sim_.biology.combinations;
  for (std::size_t c = 0; c < combinations.size(); ++c) {
    const chmetcomborec& m = combinations[c];
    // The first combination with the same three names wins; if two are alike, the lines of both go
    // to the earlier one.
    if (chSpeciesRefName(sim_, m.substrate) == chGetSpeciesName(*s, true) &&
        chSpeciesRefName(sim_, m.acceptor) == chGetSpeciesName(*a, true) &&
        chSpeciesRefName(sim_, m.biomass) == chGetSpeciesName(*b, true))
      return static_cast<int>(c);
  }
  return -1;
}

bool bioreader::Kinetics(int& nbc, int& nmet) {
  chbiodatarec& b = sim_.biology;
  if (!chiSkipLines(file_, 7) || !chiReadCard(file_, b.DENBLK) || !chiReadCard(file_, b.CMIN, b.EPSBIO, b.IBTIM))
    return false;
  // An IBTIM of 1 or 2 brings one extra card. Reading it for another value would take the count
  // card in its place and shift what follows.
  if (b.IBTIM == 1 && !chiReadCard(file_, b.BTMIN, b.BTMAX)) return false;
  if (b.IBTIM == 2 && !chiReadCard(file_, b.BIORME, b.BTMAX)) return false;
  if (!chiReadCard(file_, nbc, nmet, b.IBKIN, b.IBPP)) return false;
  // The IMTVAR card and the one that may follow it are read for an IBKIN of 4 alone; with other
  // values the section goes on with the species.
  if (b.IBKIN != 4) return true;
  if (!chiReadCard(file_, b.IMTVAR)) return false;
  if (b.IMTVAR == 1) return chiReadCard(file_, b.DAMX);
  return b.IMTVAR != 2 || chiReadCard(file_, b.EFMIN);
}

bool bioreader::Species(int nbc) {
  std::string line;
  int biological = 0;
  pairCounts_.assign(list_.size(), 0);
  if (!chiSkipLines(file_, 3)) return false;
  for (int n = 0; n < nbc; ++n) {
    int kc = 0, itype = 0, npabio = 0;
    double cinit = 0.0, rabio = 0.0;
    if (!Line(line)) return false;
    chiReadValues(line, kc, itype, cinit, rabio, npabio);
    chspeciesrec* c = Component(kc);
    if (!c) {
      // The line has been consumed, so the next one is still read from the right place.
      Drop("components");
      continue;
    }
    c->bio.ITYPE = itype, c->bio.CINIT = cinit, c->bio.RABIO = rabio;
    c->bio.pairs.clear();
    // Associations adds these counts up, so a negative one must not reduce the number of lines it
    // expects.
    pairCounts_[kc - 1] = npabio > 0 ? npabio : 0;
    // Species of type 2 have a line in the next card: types 1, 2, 2 make it two lines long.
    biological += itype == 2 ? 1 : 0;
  }
  if (!chiSkipLines(file_, 3)) return false;
  for (int n = 0; n < biological; ++n) {
    int ibs = 0;
    if (!Line(line)) return false;
    chiReadValues(line, ibs);
    chspeciesrec* c = Component(ibs);
    if (!c) continue;
    chbiospeciesrec& b = c->bio;
    chiReadValues(line, b.DEN, b.RCOL, b.TCOL, b.COLNUM, b.ENDOG, b.ENDOGB, b.CBI, b.CBIOMN, b.ADSBIO);
  }
  return true;
}

bool bioreader::Combinations(int nmet) {
  std::string line;
  auto& combinations = sim_.biology.combinations;
  if (!chiSkipLines(file_, 3)) return false;
  for (int n = 0; n < nmet; ++n) {
    int isub = 0, iea = 0, ibs = 0;
    if (!Line(line)) return false;
    chmetcomborec c;
    chiReadValues(line, isub, iea, ibs, c.BRMAX, c.BRMAXB, c.YXS, c.AKS, c.AKA, c.FEA);
    c.substrate = Ref(isub), c.acceptor = Ref(iea), c.biomass = Ref(ibs);
    combinations.push_back(std::move(c));
  }
  // Runs parallel to combinations, index for index. A combination without a line in the next card
  // keeps zero lengths, so entries for it are dropped later.
  counts_.assign(combinations.size(), comboCounts());
  if (!chiSkipLines(file_, 3)) return false;
  for (int n = 0; n < nmet; ++n) {
    if (!Line(line)) return false;
    // Lines are assigned by their three numbers and not by position, so this card may list the
    // combinations in another order than the one before.
    const int c = Match(line);
    if (c < 0) {
      utMessage(MSG_ERROR,
                "The id numbers for the ISUB, IEA, and IBS don't match the existing ids of the metabolic "
                "combinations.");
      return false;
    }
    comboCounts& k = counts_[c];
    chiReadValues(line, k.competing, k.inhibitors, k.products, k.nutrients, combinations[c].ICOMET);
  }
  return true;
}

bool bioreader::NextIsLimitationCard() {
  // The look ahead must leave no trace, because card skips the three heading lines itself. The
  // position is restored whatever was found.
  const long position = std::ftell(file_);
  std::string line;
  // Starting as a comment makes the loop read at least one line; at the end of the file it stays a
  // comment and the answer is false.
  int kind = CH_LINE_COMMENT;
  while (kind == CH_LINE_COMMENT && Line(line)) kind = chiClassifyLine(line);
  const bool own = kind == CH_LINE_MARKER && line == kLimitationMarker;
  std::fseek(file_, position, SEEK_SET);
  return own;
}

bool bioreader::Associations() {
  auto& combinations = sim_.biology.combinations;
  int competing = 0, inhibitors = 0, products = 0, nutrients = 0, cometabolic = 0, firstOrder = 0;
  for (const comboCounts& k : counts_) {
    // Adds one per combination and not the list length: lengths 2, 0, 1 mean two lines here, but
    // three lines for inhibitors.
    competing += k.competing != 0 ? 1 : 0;
    inhibitors += k.inhibitors, products += k.products, nutrients += k.nutrients;
  }
  for (const chmetcomborec& c : combinations) cometabolic += c.ICOMET != 0 ? 1 : 0;
  for (int n : pairCounts_) firstOrder += n;
  std::string line;
  // Reads a card of count lines, each matched to its combination and handed to store.
  const auto card = [&](int count, const char* words, auto store) {
    // A card with nothing announced is taken to be absent with its headings, so no lines are
    // skipped for it.
    if (count <= 0) return true;
    if (!chiSkipLines(file_, 3)) return false;
    for (int n = 0; n < count; ++n) {
      if (!Line(line)) return false;
      const int c = Match(line);
      if (c < 0) {
        utMessage(MSG_ERROR, std::string("The id numbers for the ISUB, IEA, and IBS ") + words +
                                 "the existing ids of the metabolic combinations.");
        return false;
      }
      store(combinations[c], counts_[c]);
    }
    return true;
  };
  // Appends the line's entry while the list is shorter than announced.
  const auto append = [this](auto& list, int announced, auto entry, const char* what) {
    if (static_cast<int>(list.size()) < announced)
      list.push_back(entry);
    else
      Drop(what);
  };
  // The chain follows the order of the cards in the file and stops at the first that fails.
  const bool read =
      card(competing, "of the competing substrates don't match ",
           [&](chmetcomborec& c, comboCounts& k) {
             // Match has already taken the three identifying numbers, so the loop collects the
             // rest of the line until no number is left.
             for (int number = 0; chiReadValues(line, number) == 1;) append(c.competing, k.competing, Ref(number), "competing substrates");
           }) &&
      card(inhibitors, "of the inhibitors don't match ",
           [&](chmetcomborec& c, comboCounts& k) {
             int ihb = 0;
             chinhibitor entry;
             chiReadValues(line, ihb, entry.BSIHB);
             entry.species = Ref(ihb);
             append(c.inhibitors, k.inhibitors, entry, "inhibitors");
           }) &&
      card(products, "of the products don't match ", [&](chmetcomborec& c, comboCounts& k) {
        int ipr = 0;
        chproductpair entry;
        chiReadValues(line, ipr, entry.FPR);
        entry.species = Ref(ipr);
        append(c.products, k.products, entry, "products");
      });
  if (!read) return false;
  if (firstOrder > 0) {
    if (!chiSkipLines(file_, 3)) return false;
    // Entries are numbered within a run of lines for the same component. With two announced for
    // component 9, its first two lines fill pairs 0 and 1 and a third is dropped; a change of
    // component starts again at 0.
    int previous = 0;
    std::size_t next = 0;
    for (int n = 0; n < firstOrder; ++n) {
      int kc = 0, ipr = 0;
      chproductpair entry;
      if (!Line(line)) return false;
      chiReadValues(line, kc, ipr, entry.FPR);
      entry.species = Ref(ipr);
      chspeciesrec* c = Component(kc);
      if (kc != previous) next = 0;
      previous = kc;
      // The null test has to come first, since it also ensures that kc - 1 is a valid index.
      if (!c || static_cast<int>(next) >= pairCounts_[kc - 1]) {
        Drop("first-order products");
        continue;
      }
      if (next < c->bio.pairs.size())
        c->bio.pairs[next] = entry;
      else
        c->bio.pairs.push_back(entry);
      ++next;
    }
  }
  // Both stores read from the shared line, which Match has left standing behind the three numbers.
  const auto cometabolicStore = [&](chmetcomborec& c, comboCounts&) { chiReadValues(line, c.TC, c.IRLIM); };
  const auto limitationStore = [&](chmetcomborec& c, comboCounts&) {
    chiReadValues(line, c.IGROW, c.REDI, c.AKR, c.FRP, c.FRC);
  };
  if (!card(nutrients, "of the limiting nutrients don't match ",
            [&](chmetcomborec& c, comboCounts& k) {
              int inut = 0;
              chnutrient entry;
              chiReadValues(line, inut, entry.AKN, entry.FN);
              entry.species = Ref(inut);
              append(c.nutrients, k.nutrients, entry, "nutrients");
            }) ||
      !card(cometabolic, "of the cometab. transform. capacity don't match ", cometabolicStore))
    return false;
  // The writer leaves the limitation card out when no combination limits its rate.
  if (cometabolic > 0 && !NextIsLimitationCard()) return true;
  return card(cometabolic, "of the cometab. NADH limitation param. don't match ", limitationStore);
}

bool bioreader::Read() {
  int nbc = 0, nmet = 0;
  return Kinetics(nbc, nmet) && Species(nbc) && Combinations(nmet) && Associations();
}

}  // namespace

bool chiReadBiologicalData(std::FILE* file, chsimrec& sim) { return bioreader(file, sim).Read(); }
