/*
 * Writes the biological section of the UTCHEM input as cards, each a pair of comment lines
 * followed by its values. chiWriteBiologicalData builds a biolist, which numbers the components,
 * and the writers use it to turn species references into those numbers. The order is fixed:
 * banner, kinetics, species, combinations, associations. Flags and counts on the early cards
 * announce the later ones, so a condition changed in one writer has to be matched in the others.
 */
#include "models/utchem/UtchemBiologicalCards.h"

#include <string>
#include <vector>

#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

// The components as the section numbers them, and the numbers of the species it refers to.
class biolist {
 public:
  // names_ runs parallel to components_, so one index serves both. The components are plain
  // pointers, so the list must not outlive the species records.
  explicit biolist(chsimrec& sim) : sim_(sim) {
    // The same eight that Qualifies tests against.
    int standardCount = 8;
    chCollectSpecies(sim, components_, &standardCount, &names_, true, nullptr);
  }
  const std::vector<chspeciesrec*>& Components() const { return components_; }
  // 1-based; the last component of that full name wins; 0 when none has it.
  int Number(chspeciesref ref) const {
    // The reference is resolved to a species first and then looked up by full name. With the names
    // A, B, A, a reference to A gives 3.
    const chspeciesrec* species = chFindSpecies(sim_, ref);
    if (!species) return 0;
    const std::string name = chGetSpeciesName(*species, true);
    int number = 0;
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) number = static_cast<int>(i) + 1;
    return number;
  }
  // The first eight count when used and typed, the later ones when typed.
  bool Qualifies(std::size_t index) const {
    const chspeciesrec& c = *components_[index];
    // Index 7, the eighth component, needs ICF as well as a type; index 8, the ninth, needs only a
    // type.
    return c.bio.ITYPE != 0 && (index >= 8 || c.ICF);
  }

 private:
  chsimrec& sim_;
  std::vector<chspeciesrec*> components_;
  std::vector<std::string> names_;
};

void card(std::FILE* file, const char* description, const char* marker) {
  chiWriteCardComments(file, description, marker);
}

void writeBanner(std::FILE* file) {
  // Two letters and 66 blanks put the star in column 69.
  const std::string framed = "CC" + std::string(66, ' ') + "*";
  std::fputs("CC\n", file);
  chiWriteRuleLine(file);
  std::fprintf(file, "%s\n", framed.c_str());
  std::fprintf(file, "CC    %s\n", "BIOLOGICAL DATA");
  std::fprintf(file, "%s\n", framed.c_str());
  chiWriteRuleLine(file);
  std::fputs("CC\n", file);
}

// ISUB, IEA and IBS of a combination, as the association lines begin.
void writeCombinationStart(std::FILE* file, const biolist& list, const chmetcomborec& c) {
  // The line is left open: the caller adds its own fields and the line end.
  std::fprintf(file, "     %d   %d   %d ", list.Number(c.substrate), list.Number(c.acceptor), list.Number(c.biomass));
}

void writeKinetics(std::FILE* file, const chbiodatarec& b, int nbc) {
  card(file, "CC  BULK DENSITY", "*----  DENBLK");
  std::fprintf(file, "       %g\n", b.DENBLK);
  card(file, "CC  min. conc., tolerance, time step control flag", "*----CMIN  EPSBIO  IBTIM");
  std::fprintf(file, "     %g %g %d\n", b.CMIN, b.EPSBIO, b.IBTIM);
  // IBTIM decides which step control card follows: 1 gives the step limits, 2 an error limit with
  // the largest step, and other values no card.
  if (b.IBTIM == 1) {
    card(file, "CC  min and max time step", "*----BTMIN   BTMAX");
    std::fprintf(file, "     %g %g\n", b.BTMIN, b.BTMAX);
  } else if (b.IBTIM == 2) {
    card(file, "CC  max acceptable error and max time step", "*----BIORME   BTMAX");
    std::fprintf(file, "     %g %g\n", b.BIORME, b.BTMAX);
  }
  card(file, "CC  METABOLIC COMBINATIONS, FLAGS FOR INHIBITION, COMPETITION, KINETICS",
       "*----NBC   NMET    IBKIN  IBPP");
  // The second number is the count of metabolic combinations, the same vector from which
  // writeCombinations writes one line each.
  std::fprintf(file, "      %d      %d       %d     %d\n", nbc, static_cast<int>(b.combinations.size()), b.IBKIN,
               b.IBPP ? 1 : 0);
  // The mass transfer cards belong to IBKIN 4 alone; for other values the section goes straight on
  // to the species.
  if (b.IBKIN != 4) return;
  card(file, "CC  type of mass transfer control", "*----IMTVAR");
  std::fprintf(file, "%d\n", b.IMTVAR);
  // IMTVAR 1 or 2 adds one more card with a single value; otherwise the flag stands alone.
  if (b.IMTVAR == 1) {
    card(file, "CC  Damkohler number used to control mass transfer", "*----DAMX");
    std::fprintf(file, "%lf\n", b.DAMX);
  } else if (b.IMTVAR == 2) {
    card(file, "CC  effectiveness factor", "*----EFMIN");
    std::fprintf(file, "%lf\n", b.EFMIN);
  }
}

void writeSpecies(std::FILE* file, const biolist& list) {
  const std::vector<chspeciesrec*>& components = list.Components();
  card(file, "CC  INITIAL AQEUOUS PHASE CONCENTRATIONS", "*----KC   ITYPE   CINIT   RABIO  NPABIO");
  for (std::size_t i = 0; i < components.size(); ++i) {
    // Skipped components keep their number: if only the ninth qualifies, its line starts with 9
    // and not with 1.
    if (!list.Qualifies(i)) continue;
    const chbiospeciesrec& b = components[i]->bio;
    std::fprintf(file, "      %d    %d    %lf  %lf   %d\n", static_cast<int>(i) + 1, b.ITYPE, b.CINIT, b.RABIO,
                 static_cast<int>(b.pairs.size()));
  }
  card(file, "CC  BIOLOGICAL SPECIES PARAMETERS",
       "*----IBS DEN   RCOL    TCOL   COLNUM  ENDOG  ENDOGB  CBI   CBIOMN ADSBIO");
  for (std::size_t i = 0; i < components.size(); ++i) {
    const chbiospeciesrec& b = components[i]->bio;
    if (b.ITYPE != 2) continue;
    // Plain %lf keeps six decimals, so 2.5e-7 would be written as 0.000000. RCOL, TCOL and ADSBIO
    // use %e, which writes 2.500000e-07.
    std::fprintf(file, "     %d  %lf %e %e %d %lf %lf %d %d %e\n", static_cast<int>(i) + 1, b.DEN, b.RCOL, b.TCOL,
                 b.COLNUM, b.ENDOG, b.ENDOGB, b.CBI, b.CBIOMN, b.ADSBIO);
  }
}

// Writes two tables over the same combinations in the same order, first the rate values and then
// the flags and counts. A species that cannot be found appears as number 0.
void writeCombinations(std::FILE* file, const biolist& list, const std::vector<chmetcomborec>& combinations) {
  card(file, "CC  METABOLIC COMBINATION INFORMATION",
       "*----ISUB IEA  IBS  BRMAX  BRMAXB  YXS     AKS   AKA    FEA");
  for (const chmetcomborec& c : combinations) {
    std::fprintf(file, "     %d   %d   %d  %lf %lf %lf %lf %lf %lf\n", list.Number(c.substrate),
                 list.Number(c.acceptor), list.Number(c.biomass), c.BRMAX, c.BRMAXB, c.YXS, c.AKS, c.AKA, c.FEA);
  }
  card(file, "CC  FLAGS FOR COMPETITION, INHIBITION, PRODUCT GEN., NUTRIENT LIM., COMETABOLISM",
       "*----ISUB IEA  IBS  COMPBIO  NIHB  NPROD  NNUT  ICOMET");
  for (const chmetcomborec& c : combinations) {
    // The list sizes tell how many associations follow: a combination with two inhibitors has NIHB
    // 2 here and two lines on the inhibitor card of writeAssociations.
    std::fprintf(file, "     %d   %d   %d     %d       %d      %d      %d      %d\n", list.Number(c.substrate),
                 list.Number(c.acceptor), list.Number(c.biomass), static_cast<int>(c.competing.size()),
                 static_cast<int>(c.inhibitors.size()), static_cast<int>(c.products.size()),
                 static_cast<int>(c.nutrients.size()), c.ICOMET);
  }
}

// Writes the details behind the counts of writeCombinations. A first pass over all combinations
// finds which kinds occur, so that no card heading is written without lines under it.
void writeAssociations(std::FILE* file, const biolist& list, const std::vector<chmetcomborec>& combinations) {
  bool competing = false, inhibitors = false, products = false, nutrients = false, cometabolic = false,
       limited = false;
  for (const chmetcomborec& c : combinations) {
    competing = competing || !c.competing.empty();
    inhibitors = inhibitors || !c.inhibitors.empty();
    products = products || !c.products.empty();
    nutrients = nutrients || !c.nutrients.empty();
    cometabolic = cometabolic || c.ICOMET != 0;
    limited = limited || c.IRLIM != 0;
  }
  if (competing) {
    card(file, "CC  SUBSTRATE COMPETITION", "*----ISUB  IEA   IBS   ICSUB(J)");
    for (const chmetcomborec& c : combinations) {
      // Unlike the cards below, competition takes one line per combination with all its substrates
      // on it: competitors 3 and 5 are appended as " 3  5 ".
      if (c.competing.empty()) continue;
      writeCombinationStart(file, list, c);
      for (chspeciesref ref : c.competing) std::fprintf(file, " %d ", list.Number(ref));
      std::fputs("\n", file);
    }
  }
  if (inhibitors) {
    card(file, "CC  INHIBITING COMPOUND ASSOCIATIONS", "*----ISUB  IEA   IBS   IHB  BSIHB");
    for (const chmetcomborec& c : combinations)
      for (const chinhibitor& i : c.inhibitors) {
        // The combination's three numbers are repeated for each inhibitor, so every line can be
        // matched to its combination by itself.
        writeCombinationStart(file, list, c);
        std::fprintf(file, " %d   %lf\n", list.Number(i.species), i.BSIHB);
      }
  }
  if (products) {
    card(file, "CC  PRODUCT GENERATION ASSOCIATIONS", "*----ISUB  IEA   IBS   IPR  FPR");
    for (const chmetcomborec& c : combinations)
      for (const chproductpair& p : c.products) {
        writeCombinationStart(file, list, c);
        std::fprintf(file, " %d   %lf\n", list.Number(p.species), p.FPR);
      }
  }
  // Added up beforehand only to decide whether the card is needed: components with one and two
  // pairs give 3.
  int firstOrderProducts = 0;
  for (std::size_t i = 0; i < list.Components().size(); ++i)
    if (list.Qualifies(i)) firstOrderProducts += static_cast<int>(list.Components()[i]->bio.pairs.size());
  if (firstOrderProducts != 0) {
    card(file, "CC  PRODUCTS of FIRST-ORDER REACTIONS ", "*----ISUB  IPR  FPR");
    for (std::size_t i = 0; i < list.Components().size(); ++i) {
      // These products hang on a single species and not on a combination, so the line starts with
      // the component's own number.
      const chbiospeciesrec& b = list.Components()[i]->bio;
      if (b.ITYPE != 1) continue;
      for (const chproductpair& p : b.pairs)
        std::fprintf(file, "    %d      %d   %lf\n", static_cast<int>(i) + 1, list.Number(p.species), p.FPR);
    }
  }
  if (nutrients) {
    card(file, "CC  LIMITING NUTRIENT ASSOCIATIONS", "*----ISUB  IEA   IBS   INUT  AKN   FN");
    for (const chmetcomborec& c : combinations)
      for (const chnutrient& n : c.nutrients) {
        writeCombinationStart(file, list, c);
        std::fprintf(file, " %d   %lf    %lf\n", list.Number(n.species), n.AKN, n.FN);
      }
  }
  // Both remaining cards concern cometabolic combinations, so without one the section ends here.
  if (!cometabolic) return;
  card(file, "CC  COMETABOLIC COMBINATION ASSOCIATIONS", "*----ISUB  IEA   IBS   TC  IRLIM");
  for (const chmetcomborec& c : combinations)
    if (c.ICOMET != 0)
      std::fprintf(file, "     %d   %d   %d  %lf   %d\n", list.Number(c.substrate), list.Number(c.acceptor),
                   list.Number(c.biomass), c.TC, c.IRLIM);
  // One combination with IRLIM set is enough for this second table, which then lists every
  // cometabolic combination, also those whose own IRLIM is 0.
  if (!limited) return;
  card(file, "CC  COMETABOLIC COMBINATION ASSOCIATIONS", "*----ISUB  IEA   IBS   IGROW     REDI   AKR    FRP   FRC");
  for (const chmetcomborec& c : combinations)
    if (c.ICOMET != 0)
      std::fprintf(file, "     %d   %d   %d  %d   %g  %g  %lf   %lf\n", list.Number(c.substrate),
                   list.Number(c.acceptor), list.Number(c.biomass), c.IGROW, c.REDI, c.AKR, c.FRP, c.FRC);
}

}  // namespace

void chiWriteBiologicalData(std::FILE* file, chsimrec& sim) {
  // Without biological species nothing is written, not even the banner.
  if (!chHasBiologicalSpecies(sim)) return;
  const biolist list(sim);
  // Counted before any writing because writeKinetics needs the total ahead of the species lines.
  int nbc = 0;
  for (const chspeciesrec* c : list.Components()) nbc += c->bio.ITYPE != 0 ? 1 : 0;
  writeBanner(file);
  writeKinetics(file, sim.biology, nbc);
  writeSpecies(file, list);
  writeCombinations(file, list, sim.biology.combinations);
  writeAssociations(file, list, sim.biology.combinations);
}
