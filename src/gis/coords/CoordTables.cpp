/*
 * Holds the constant rows that the indices of a coordinate system select, and answers unit
 * conversions from a factor matrix. Position is the only key: no row carries its own index, so the
 * order of each list is part of its meaning. Settings store such positions, for example
 * spcZoneIndex and hpgnArea, and inserting or reordering rows would make saved values select
 * different entries. The unit lookup checks its codes itself, while code that subscripts the lists
 * directly has to check the index first.
 */
#include "gis/coords/CoordTables.h"

namespace {

// Rows: from U.S. Survey Feet, International Feet, Meters, radians, degrees, arc seconds; columns the
// same units as targets.
constexpr double kUnitFactors[CS_UNIT_COUNT][CS_UNIT_COUNT] = {
    {1.0, 1.000002000004, 0.3048006096012192, 0.0, 0.0, 0.0},
    {0.9999980000000001, 1.0, 0.3048, 0.0, 0.0, 0.0},
    {3.280833333333333, 3.280839895013124, 1.0, 0.0, 0.0, 0.0},
    {0.0, 0.0, 0.0, 1.0, 57.29577951308231, 206264.8062470963},
    {0.0, 0.0, 0.0, 0.0174532925199433, 1.0, 3600.0},
    {0.0, 0.0, 0.0, 4.84813681109536e-06, 0.00027777777777778, 1.0},
};

// Has to hold for both codes before the matrix is subscripted, since a plain array does no bounds
// check of its own.
bool isUnitCode(int code) { return code >= 0 && code < CS_UNIT_COUNT; }

}  // namespace

// Takes the row from the source unit and the column from the target unit, so swapping the
// arguments gives the reciprocal, up to the rounding of the table. From U.S. Survey Feet (0) to
// Meters (2) the factor is 0.3048006096, which turns 1000 ft into 304.8006 m; from degrees (4) to
// arc seconds (5) it is 3600.
bool csUnitFactor(int fromUnit, int toUnit, double& factor) {
  if (!isUnitCode(fromUnit) || !isUnitCode(toUnit)) return false;
  const double value = kUnitFactors[fromUnit][toUnit];
  // Zero marks a pair of units that cannot be converted, such as feet to degrees. The exact
  // comparison works because the entries are literals. A tolerance could reject real factors: arc
  // seconds to radians is only about 0.00000485.
  if (value == 0.0) return false;
  factor = value;
  return true;
}

// The position of a row is its ellipsoid index: Clarke 1866 is 5, GRS 1980 is 15 and WGS 1984 is
// 31. Keep "User defined" last, at 32, because the radius lookup treats that index specially; its
// default radii equal those of Clarke 1866. Rows can lie very close together: GRS 1980 and WGS
// 1984 share the major radius and differ by about 0.0001 m in the minor one, so the digits must
// not be rounded. A list shorter than the array size still compiles and leaves null texts and zero
// radii at the end.
const std::array<csEllipsoidRec, CS_ELLIPSOID_COUNT> csEllipsoidTable = {{
    {"Airy 1830", 6377563.396, 6356256.91, "Great Britain, Ireland"},
    {"Airy Modified 1849", 6377340.189, 6356034.448, "Great Britain, Ireland"},
    {"Australian National 1965", 6378160.0, 6356774.719, "Australia"},
    {"Bessel 1841", 6377397.155, 6356078.96284, "Ethiopia, Indonesia, Japan, Korea"},
    {"Bessel (Namibia) 1841", 6377483.865, 6356165.382966, "Namibia"},
    {"Clarke 1866", 6378206.4, 6356583.8, "North America, Central America, Philippines"},
    {"Clarke 1880", 6378249.145, 6356514.86955, "Africa, Barbados, Israel, Jordan, Iran, Jamaica, France"},
    {"Everest 1830", 6377276.3452, 6356075.4133, "India"},
    {"Everest (India) 1956", 6377301.243, 6356100.228368, "India"},
    {"Everest (Malaysia) 1969", 6377295.664, 6356094.667915, "W. Malaysia"},
    {"Everest (Malay & Singapr) 1948", 6377304.063, 6356103.038993, "W. Malaysia, Singapore"},
    {"Everest (Pakistan)", 6377309.613, 6356108.570542, "Pakistan"},
    {"Everest (Sabah & Sarawak)", 6377298.556, 6356097.571445, "Brunei and E. Malaysia"},
    {"Everest Modified 1830", 6377304.063, 6356103.039, ""},
    {"Fischer Modified 1960", 6378155.0, 6356773.32048, ""},
    {"GRS 1980", 6378137.0, 6356752.31414, "International"},
    {"Hayford 1909", 6378388.0, 6356911.946128, "Europe, Asia, South America, Antarctica"},
    {"Helmert 1906", 6378200.0, 6356818.169, ""},
    {"Hough 1909", 6378270.0, 6356794.343479, ""},
    {"Indonesian National 1974", 6378160.0, 6356774.504086, "Indonesia"},
    {"International 1909", 6378388.0, 6356911.94613, "International"},
    {"International 1924", 6378388.0, 6356911.94613, "International"},
    {"International 1967", 6378157.5, 6356772.2, "International"},
    {"Krassovsky 1940", 6378245.0, 6356863.0188, "Russia, China, Antarctica"},
    {"Mercury 1960", 6378166.0, 6356784.283666, ""},
    {"Mercury Modified 1968", 6378150.0, 6356768.337303, ""},
    {"Southeast Asia", 6378155.0, 6356773.3205, ""},
    {"South American 1969", 6378160.0, 6356774.719, ""},
    {"WGS 1960", 6378165.0, 6356783.287, ""},
    {"WGS 1966", 6378145.0, 6356759.769356, "USA, US Department of Defense"},
    {"WGS 1972", 6378135.0, 6356750.519915, "USA, US Department of Defense"},
    {"WGS 1984", 6378137.0, 6356752.314245, ""},
    {"User defined", 6378206.4, 6356583.8, ""},
}};

// The order follows the kind numbers that the conversions test as ranges: 0 is local, 1 to 4 are
// geographic and 5 to 12 projected. Within the geographic, UTM and state-plane groups the US
// variants run NAD 27, NAD 83, HPGN, giving 9, 10 and 11 for state plane.
const std::array<const char*, CS_KIND_COUNT> csKindLabels = {
    "Local", "Geographic", "Geographic NAD 27 (US)", "Geographic NAD 83 (US)", "Geographic HPGN (US)", "UTM",
    "UTM NAD 27 (US)", "UTM NAD 83 (US)", "UTM HPGN (US)", "State Plane NAD 27 (US)", "State Plane NAD 83 (US)",
    "State Plane HPGN (US)", "CPP"};

// A vertDatum of 1 selects NGVD 29 and 2 selects NAVD 88; a new text has to go at the end to keep
// these numbers.
const std::array<const char*, 3> csVertDatumLabels = {"Local", "NGVD 29 (US)", "NAVD 88 (US)"};

// Same order as the first three rows and columns of the factor matrix. The angle units, codes 3 to
// 5, have no text here, so a code valid for csUnitFactor can still lie outside this list.
const std::array<const char*, 3> csLengthUnitLabels = {"U.S. Survey Feet", "International Feet", "Meters"};

// Each entry needs the form "name - code" with no other dash in the name, because csSplitZoneName
// cuts at the first dash and drops the character before it. Neither half identifies a row by
// itself: code 1900 belongs to both District of Columbia (index 19) and Maryland (index 43), and
// "Michigan Central" appears with 2102 (index 47) and with 2112 (index 50). Use the index as the
// key.
const std::array<const char*, CS_NAD27_ZONE_COUNT> csNad27ZoneNames = {
    "Alabama East - 0101", "Alabama West - 0102", "Arizona East - 0201", "Arizona Central - 0202",
    "Arizona West - 0203", "Arkansas North - 0301", "Arkansas South - 0302", "California 1 - 0401",
    "California 2 - 0402", "California 3 - 0403", "California 4 - 0404", "California 5 - 0405", "California 6 - 0406",
    "California 7 - 0407", "Colorado North - 0501", "Colorado Central - 0502", "Colorado South - 0503",
    "Connecticut - 0600", "Delaware - 0700", "District of Columbia - 1900", "Florida East - 0901",
    "Florida West - 0902", "Florida North - 0903", "Georgia East - 1001", "Georgia West - 1002", "Idaho East - 1101",
    "Idaho Central - 1102", "Idaho West - 1103", "Illinois East - 1201", "Illinois West - 1202",
    "Indiana East - 1301", "Indiana West - 1302", "Iowa North - 1401", "Iowa South - 1402", "Kansas North - 1501",
    "Kansas South - 1502", "Kentucky North - 1601", "Kentucky South - 1602", "Louisiana North - 1701",
    "Louisiana South - 1702", "Louisiana Offshore - 1703", "Maine East - 1801", "Maine West - 1802",
    "Maryland - 1900", "Massachusetts Mainland - 2001", "Massachusetts Island - 2002", "Michigan East - 2101",
    "Michigan Central - 2102", "Michigan West - 2103", "Michigan North - 2111", "Michigan Central - 2112",
    "Michigan South - 2113", "Minnesota North - 2201", "Minnesota Central - 2202", "Minnesota South - 2203",
    "Mississippi East - 2301", "Mississippi West - 2302", "Missouri East - 2401", "Missouri Central - 2402",
    "Missouri West - 2403", "Montana North - 2501", "Montana Central - 2502", "Montana South - 2503",
    "Nebraska North - 2601", "Nebraska South - 2602", "Nevada East - 2701", "Nevada Central - 2702",
    "Nevada West - 2703", "New Hampshire - 2800", "New Jersey - 2900", "New Mexico East - 3001",
    "New Mexico Central - 3002", "New Mexico West - 3003", "New York East - 3101", "New York Central - 3102",
    "New York West - 3103", "New York Long Island - 3104", "North Carolina - 3200", "North Dakota North - 3301",
    "North Dakota South - 3302", "Ohio North - 3401", "Ohio South - 3402", "Oklahoma North - 3501",
    "Oklahoma South - 3502", "Oregon North - 3601", "Oregon South - 3602", "Pennsylvania North - 3701",
    "Pennsylvania South - 3702", "Rhode Island - 3800", "South Carolina North - 3901", "South Carolina South - 3902",
    "South Dakota North - 4001", "South Dakota South - 4002", "Tennessee - 4100", "Texas North - 4201",
    "Texas North Central - 4202", "Texas Central - 4203", "Texas South Central - 4204", "Texas South - 4205",
    "Utah North - 4301", "Utah Central - 4302", "Utah South - 4303", "Vermont - 4400", "Virginia North - 4501",
    "Virginia South - 4502", "Washington North - 4601", "Washington South - 4602", "West Virginia North - 4701",
    "West Virginia South - 4702", "Wisconsin North - 4801", "Wisconsin Central - 4802", "Wisconsin South - 4803",
    "Wyoming I - 4901", "Wyoming II - 4902", "Wyoming III - 4903", "Wyoming IV - 4904", "Alaska 1 - 5001",
    "Alaska 2 - 5002", "Alaska 3 - 5003", "Alaska 4 - 5004", "Alaska 5 - 5005", "Alaska 6 - 5006", "Alaska 7 - 5007",
    "Alaska 8 - 5008", "Alaska 9 - 5009", "Alaska 10 - 5010", "Hawaii 1 - 5101", "Hawaii 2 - 5102", "Hawaii 3 - 5103",
    "Hawaii 4 - 5104", "Hawaii 5 - 5105", "Puerto Rice / Virgin Islands - 5201", "St. Croix - 5202",
    "American Samoa - 5300", "Guam Island - 5400",
};

// Not interchangeable with the NAD 27 list. The two agree up to index 12, but 13 is California 7
// there and Colorado North here, and Michigan South moves from 51 to 47. This list is nine entries
// shorter: it lacks California 7 and three Michigan zones, and has single zones for Montana,
// Nebraska and South Carolina. An index therefore has to be chosen anew when the kind changes
// between the lists.
const std::array<const char*, CS_NAD83_ZONE_COUNT> csNad83ZoneNames = {
    "Alabama East - 0101", "Alabama West - 0102", "Arizona East - 0201", "Arizona Central - 0202",
    "Arizona West - 0203", "Arkansas North - 0301", "Arkansas South - 0302", "California 1 - 0401",
    "California 2 - 0402", "California 3 - 0403", "California 4 - 0404", "California 5 - 0405", "California 6 - 0406",
    "Colorado North - 0501", "Colorado Central - 0502", "Colorado South - 0503", "Connecticut - 0600",
    "Delaware - 0700", "District of Columbia - 1900", "Florida East - 0901", "Florida West - 0902",
    "Florida North - 0903", "Georgia East - 1001", "Georgia West - 1002", "Idaho East - 1101", "Idaho Central - 1102",
    "Idaho West - 1103", "Illinois East - 1201", "Illinois West - 1202", "Indiana East - 1301", "Indiana West - 1302",
    "Iowa North - 1401", "Iowa South - 1402", "Kansas North - 1501", "Kansas South - 1502", "Kentucky North - 1601",
    "Kentucky South - 1602", "Louisiana North - 1701", "Louisiana South - 1702", "Louisiana Offshore - 1703",
    "Maine East - 1801", "Maine West - 1802", "Maryland - 1900", "Massachusetts Mainland - 2001",
    "Massachusetts Island - 2002", "Michigan North - 2111", "Michigan Central - 2112", "Michigan South - 2113",
    "Minnesota North - 2201", "Minnesota Central - 2202", "Minnesota South - 2203", "Mississippi East - 2301",
    "Mississippi West - 2302", "Missouri East - 2401", "Missouri Central - 2402", "Missouri West - 2403",
    "Montana - 2500", "Nebraska - 2600", "Nevada East - 2701", "Nevada Central - 2702", "Nevada West - 2703",
    "New Hampshire - 2800", "New Jersey - 2900", "New Mexico East - 3001", "New Mexico Central - 3002",
    "New Mexico West - 3003", "New York East - 3101", "New York Central - 3102", "New York West - 3103",
    "New York Long Island - 3104", "North Carolina - 3200", "North Dakota North - 3301", "North Dakota South - 3302",
    "Ohio North - 3401", "Ohio South - 3402", "Oklahoma North - 3501", "Oklahoma South - 3502", "Oregon North - 3601",
    "Oregon South - 3602", "Pennsylvania North - 3701", "Pennsylvania South - 3702", "Rhode Island - 3800",
    "South Carolina - 3900", "South Dakota North - 4001", "South Dakota South - 4002", "Tennessee - 4100",
    "Texas North - 4201", "Texas North Central - 4202", "Texas Central - 4203", "Texas South Central - 4204",
    "Texas South - 4205", "Utah North - 4301", "Utah Central - 4302", "Utah South - 4303", "Vermont - 4400",
    "Virginia North - 4501", "Virginia South - 4502", "Washington North - 4601", "Washington South - 4602",
    "West Virginia North - 4701", "West Virginia South - 4702", "Wisconsin North - 4801", "Wisconsin Central - 4802",
    "Wisconsin South - 4803", "Wyoming East - 4901", "Wyoming East Central - 4902", "Wyoming West Central - 4903",
    "Wyoming West - 4904", "Alaska 1 - 5001", "Alaska 2 - 5002", "Alaska 3 - 5003", "Alaska 4 - 5004",
    "Alaska 5 - 5005", "Alaska 6 - 5006", "Alaska 7 - 5007", "Alaska 8 - 5008", "Alaska 9 - 5009", "Alaska 10 - 5010",
    "Hawaii 1 - 5101", "Hawaii 2 - 5102", "Hawaii 3 - 5103", "Hawaii 4 - 5104", "Hawaii 5 - 5105",
    "Puerto Rice / Virgin Islands - 5200", "American Samoa - 5300", "Guam Island - 5400",
};

// Areas do not match states one to one, so an index cannot be derived from a state or a zone.
// California takes two entries (2 and 3), while index 18 covers four New England states together.
const std::array<const char*, CS_HPGN_AREA_COUNT> csHpgnAreaNames = {
    "Alabama", "Arizona", "California (Northern)", "California (Southern)", "Colorado", "Florida", "Georgia",
    "Hawaii", "Idaho/Montana (Eastern)", "Idaho/Montana (Western)", "Kansas", "Kentucky", "Louisiana", "Maine",
    "Maryland/Delware", "Michigan", "Mississippi", "Nebraska", "New England (CT,MA,NH,VT)", "New Mexico",
    "New York", "North Dakota", "Ohio", "Oklahoma", "Puerto Rico/Virgin Islands", "South Dakota", "Tennessee",
    "Texas (East)", "Texas (West)", "Utah", "Virginia", "Washington/Oregon", "West Virginia", "Wisconsin",
    "Wyoming"};
