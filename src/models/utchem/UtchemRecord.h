#pragma once
// The one UTCHEM simulation: its values named after the UTCHEM input variables they hold, grouped as
// the UTCHEM menu edits them. The grid dimensions are not stored; they are read from the 3D grid when
// needed. Values are stored as entered, in the unit system IUNIT names. Copies are deep: a copy owns
// copies of the XY series of the original, so that a dialog's working copy can be dropped freely.
#include <array>
#include <string>
#include <vector>

#include "data/RefTime.h"

// Values by [layer][column][row]; empty until fitted to the 3D grid.
using chcellarray = std::vector<std::vector<std::vector<double>>>;

// An XY series that the record owns: copying duplicates the series, assigning deletes the old one
// first, destruction deletes it. -1: none.
class chownedseries {
 public:
  chownedseries() = default;
  explicit chownedseries(int id) : m_id(id) {}
  chownedseries(const chownedseries& other);
  chownedseries& operator=(const chownedseries& other);
  chownedseries(chownedseries&& other) noexcept : m_id(other.m_id) { other.m_id = -1; }
  chownedseries& operator=(chownedseries&& other) noexcept;
  ~chownedseries();
  int id() const { return m_id; }
  // Takes over the series (the old one is deleted).
  void reset(int id);

 private:
  int m_id = -1;
};

// A species named by its stable id (chspeciesrec::id); 0 names none. References own nothing and
// survive the rebuilding of the species lists.
struct chspeciesref {
  int species = 0;
};

enum chspecieskind : int {
  CH_WATER = 0, CH_OIL = 1, CH_SURFACTANT = 2, CH_POLYMER = 3, CH_CHLORIDE = 4, CH_CALCIUM = 5, CH_ALCOHOL1 = 6,
  CH_ALCOHOL2 = 7, CH_NAPL = 8, CH_WATER_TRACER = 9, CH_OIL_TRACER = 10, CH_OTHER = 11, CH_KIND_UNSET = -1,
};

struct chproductpair {
  chspeciesref species;
  double FPR = 0.0;
};

struct chbiospeciesrec {
  int ITYPE = 0;  // 0 none, 1 chemical, 2 biological
  double CINIT = 0.0, RABIO = 0.0;
  std::vector<chproductpair> pairs;  // NPABIO
  double DEN = 0.0, RCOL = 0.0, TCOL = 0.0;
  int COLNUM = 0;
  double ENDOG = 0.0, ENDOGB = 0.0;
  int CBI = 0, CBIOMN = 0;
  double ADSBIO = 0.0;
};

// A name, a kind and a used flag that seed a species.
struct chspeciesdef {
  std::string name;
  int kind = CH_KIND_UNSET;
  unsigned char used = 0;
};

struct chspeciesrec {
  chspeciesrec();
  explicit chspeciesrec(const chspeciesdef& def);

  int id;  // stable identity, kept by copies, new for every species built
  chcellarray COI, aqueous, Kd, extra1, extra2;
  double WSOLK = 0.0;
  std::array<double, 4> D{};
  unsigned char ICF = 1;
  chbiospeciesrec bio;
  std::array<std::vector<chownedseries>, 3> injected;  // per phase, one series per well in well order
  double TK = 0.0, TKS = 0.0, TKT = 0.0, RDC = 0.0, RET = 0.0;
  std::string SPNAME = "species";
  int kind = CH_KIND_UNSET;
};

struct chtitlerec {
  std::string runNumber;
  std::array<std::string, 3> title{"KVX UTCHEM Simulation ", "", ""};
  int dispersionMethod = 2;  // 0 single point, 1 two point upstream, 2 improved TVD third order
  int IUNIT = 0;             // 0 English, 1 metric
  unsigned char restart = 0;
  double reservedValue = 0.0;
  int reservedFlag = 0;
  std::string restartFile;
};

struct chinjperiodrec {
  unsigned char ITIME = 0;
  double duration = 1.0;
  double DT = 1.0, DCLIM = 1.0, DTMAX = 1.0, DTMIN = 1.0, CUMPR1 = 1.0, CUMHI1 = 1.0, WRHPV = 1.0, WRPRF = 1.0;
};

struct chtimerec {
  chtimerec();
  int ICUMTM = 0, ISTOP = 0, autoTimeStep = 0;
  double TMAX = 1.0;
  reftimerec referenceTime;
  unsigned char useRefTime = 0;
  std::vector<chinjperiodrec> periods;
};

struct choutputrec {
  unsigned char IPRES = 1, IPSAT = 1, IPCTOT = 1, phasePressureData = 0, IADS = 0, ICKL = 0, IVEL = 0, IVIS = 0,
                IPER = 0, ICNM = 0, IRKF = 0, IPHSE = 0, ICSE = 0;
};

struct chreservoirrec {
  double COMPR = 0.0, PSTAND = 14.7, FACTY = 1.0, FACTZ = 1.0;
  chcellarray POR, PERMX, P, SWI, SGI;
  double initialChloride = 0.009, initialCalcium = 0.009;
};

struct chphaserec {
  double HBNS70 = 0, HBNS80 = 0, HBNC70 = 0, HBNC80 = 0, HBNS71 = 0, HBNS81 = 0, HBNC71 = 0, HBNC81 = 0, HBNS72 = 0,
         HBNS82 = 0, HBNC72 = 0, HBNC82 = 0;
  double CSEL7 = 0, CSEL8 = 0, CSEU7 = 0, CSEU8 = 0, BETA7 = 0, BETA8 = 0, BETA6 = 0;
  double AKWC7 = 0, AKWC8 = 0, AKWS7 = 0, AKWS8 = 0, AKM7 = 0, AKM8 = 0, AK7 = 0, AK8 = 0, PT7 = 0, PT8 = 0;
  int IALC = 0;
  double OPSK70 = 0, OPSK80 = 0, OPSK7S = 0, OPSK8S = 0;
  int NALMAX = 20;
  double EPSALC = 0.0001, C2PLC = 0.0, C2PRC = 1.0, EPSME = 0.0001;
};

struct chiftrec {
  int IFT = 0;
  double G11 = 0, G12 = 0, G13 = 0, G21 = 0, G22 = 0, G23 = 0, CHUH = 0, AHUH = 0, XIFTW = 0, XIFTG = 0, XIFTGW = 0;
};

struct chmasstransrec {
  int IMASS = 0;
  double WSOL = 0.0;
  unsigned char ICOR = 0, ISOL = 0;
  double CNEM = 0, EQB0 = 0, EQB1 = 0, EQB2 = 0, EQB3 = 0;
  int ITRAP = 0;
  double T11 = 0, T22 = 0, T33 = 0;
};

struct chrelpermrec {
  int IPERM = 0;
  chcellarray S1RW, P1RW, E1W, S2RW, P2RW, E2W, S3RW, P3RW, E3W, S4RW, P4RW, E4RW;
  double S1RC = 0, P1RC = 0, E1RC = 0, S2RC = 0, P2RC = 0, E2RC = 0, S3RC = 0, P3RC = 0, E3RC = 0;
  // The twelve arrays in the order above.
  std::array<chcellarray*, 12> Arrays();
};

struct chviscrec {
  double VIS1 = 0, VIS2 = 0, TEMPV = 0, ALPHA1 = 0, ALPHA2 = 0, ALPHA3 = 0, ALPHA4 = 0, ALPHA5 = 0, VIS4 = 0,
         VSLOPG = 0;
};

struct chdensityrec {
  double DEN1 = 0, DEN2 = 0, DEN23 = 0, DEN3 = 0, DEN7 = 0, DEN8 = 0;
  unsigned char gravity = 0;
};

struct chcompressrec {
  std::array<double, 5> COMPC{};  // components 1, 2, 3, 7 and 8
};

struct chcappressrec {
  int IOW = 0;
  chcellarray CPC, EPC;
};

struct chdisprec {
  std::array<double, 4> ALPHAL{}, ALPHAT{};  // aqueous, oleic, microemulsion, gas
};

struct chadsorbrec {
  unsigned char IADSO = 0, IREV = 0;
  double DENS = 0, AD31 = 0, AD32 = 0, B3D = 0, QV = 0, XKC = 0, XKS = 0, EQW = 0, REFK = 0;
};

struct chphysrec {
  chphaserec phase;
  chiftrec ift;
  chmasstransrec massTransfer;
  chrelpermrec relPerm;
  chviscrec viscosity;
  chdensityrec density;
  chcompressrec compressibility;
  chcappressrec capPressure;
  chdisprec dispersivity;
  chadsorbrec adsorption;
};

struct chboundrec {
  int IZONE = 0;
  unsigned char IBT = 0, IBL = 0, IBR = 0;
  // WTABL, WTABR, PBL, PBR, C1BL, C1BR, C5BL, C5BR, C6BL, C6BR.
  std::array<chownedseries, 10> series;
};

struct chinhibitor {
  chspeciesref species;
  double BSIHB = 0.0;
};
struct chnutrient {
  chspeciesref species;
  double AKN = 0.0, FN = 0.0;
};

struct chmetcomborec {
  chspeciesref substrate, acceptor, biomass;
  double BRMAX = 0, BRMAXB = 0, YXS = 0, AKS = 0, AKA = 0, FEA = 0;
  int reserved = 0;
  std::vector<chspeciesref> competing;  // COMPBIO
  std::vector<chinhibitor> inhibitors;  // NIHB
  std::vector<chproductpair> products;  // NPROD
  std::vector<chnutrient> nutrients;    // NNUT
  int ICOMET = 0;
  double TC = 0.0;
  int IRLIM = 0, IGROW = 0;
  double REDI = 0, AKR = 0, FRP = 0, FRC = 0;
};

struct chbiodatarec {
  double DENBLK = 1.65, CMIN = 0.0, EPSBIO = 0.0;
  int IBTIM = 0;  // 0 none, 1 manual, 2 automatic time-step control
  double BTMIN = 0.0, BTMAX = 0.0, BIORME = 0.0;
  std::vector<chmetcomborec> combinations;  // NMET
  int IBKIN = 0;
  unsigned char IBPP = 0;
  int IMTVAR = 0;
  double DAMX = 0.0, EFMIN = 0.0;
};

struct chwellrec {
  std::string WELLNAME = "well";
  int type = 0;  // IFLAG - 1
  int JW = 1, IW = 1, IFIRST = 1, ILAST = 1;
  chownedseries PWF;
  double RW = 1.0, SWELL = 0.0;
  std::array<chownedseries, 3> QI;
};

inline constexpr int kChNotImported = -9999999;

struct chsimrec {
  chsimrec();

  std::array<int, 18> importedFlags;  // IUNIT, IMES, ICWM ... IPBR as an imported input file gave them
  chtitlerec title;
  std::string superFileName, superFileFolder;
  std::vector<chspeciesrec> standard;  // kinds 0 to 7 at index = kind
  std::vector<chspeciesrec> napl, waterTracers, otherTracers, otherSpecies;
  chtimerec time;
  choutputrec output;
  chreservoirrec reservoir;
  chphysrec physical;
  chboundrec boundaries;
  chbiodatarec biology;
  std::vector<chwellrec> wells;  // NWELL

  // The list that holds species of kinds 8 to 11; null for other kinds.
  std::vector<chspeciesrec>* FurtherList(int kind);
};

// The default name of a kind ("water" ... "bio"); empty outside 0 to 11.
const char* chDefaultSpeciesName(int kind);
