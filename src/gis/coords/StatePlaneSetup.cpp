/*
 * Prepares a state-plane zone for one direction. The zone code is looked up in the code table of
 * the ellipsoid, and its position there gives the record to read from the matching parameter file.
 * The record's projection id chooses which initialiser receives the parameters, and that id is
 * then handed to the state-plane dispatch. The last success is cached per direction, so the shared
 * projection parameters and the cache must stay in step.
 */
#include "gis/coords/StatePlaneSetup.h"

#include <array>
#include <cmath>

#include "base/io/BinaryValues.h"
#include "base/io/ByteOrder.h"
#include "base/io/ProgramFolders.h"
#include "gis/coords/CoordinateSystem.h"
#include "gis/coords/DataFileSearch.h"
#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

constexpr int kZoneCount = 134;
// Each record starts with kNameSize bytes that are skipped, followed by the projection id and the
// parameters.
constexpr long kRecordSize = 432;
constexpr long kNameSize = 32;

// Zone codes by record position; 0 never matches.
constexpr std::array<int, kZoneCount> kNad27Codes = {
    101,  102,  5010, 5300, 201,  202,  203,  301,  302,  401,  402,  403,  404,  405,  406,  407,  501,
    502,  503,  600,  700,  901,  902,  903,  1001, 1002, 5101, 5102, 5103, 5104, 5105, 1101, 1102, 1103,
    1201, 1202, 1301, 1302, 1401, 1402, 1501, 1502, 1601, 1602, 1701, 1702, 1703, 1801, 1802, 1900, 2001,
    2002, 2101, 2102, 2103, 2111, 2112, 2113, 2201, 2202, 2203, 2301, 2302, 2401, 2402, 2403, 2501, 2502,
    2503, 2601, 2602, 2701, 2702, 2703, 2800, 2900, 3001, 3002, 3003, 3101, 3102, 3103, 3104, 3200, 3301,
    3302, 3401, 3402, 3501, 3502, 3601, 3602, 3701, 3702, 3800, 3901, 3902, 4001, 4002, 4100, 4201, 4202,
    4203, 4204, 4205, 4301, 4302, 4303, 4400, 4501, 4502, 4601, 4602, 4701, 4702, 4801, 4802, 4803, 4901,
    4902, 4903, 4904, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5201, 5202, 5400};

// Both tables keep the same positions, because a position is also a record number. Where several
// zones became one, the first position takes the new code and the others become 0: 2501, 2502 and
// 2503 turn into 2500, 0, 0.
constexpr std::array<int, kZoneCount> makeNad83Codes() {
  std::array<int, kZoneCount> codes = kNad27Codes;
  codes[15] = 0;
  codes[66] = 2500;
  codes[67] = 0;
  codes[68] = 0;
  codes[69] = 2600;
  codes[70] = 0;
  codes[95] = 3900;
  codes[96] = 0;
  codes[131] = 5200;
  codes[132] = 0;
  return codes;
}

constexpr std::array<int, kZoneCount> kNad83Codes = makeNad83Codes();

struct SetupCache {
  int zone = -1;
  int kind = -1;
  int id = 0;  // projection id of the set-up held; 0 until one succeeded
  // Leaves id alone; zone -1 is enough to keep a later request for a real zone code from matching.
  void empty() { zone = kind = -1; }
};

SetupCache forwardCache, inverseCache;

int tablePosition(int zone, int ellipsoid) {
  // 0 marks unused positions in the second table, so a zone of 0 must be refused before the search
  // or it would match one of them.
  if (zone <= 0) return -1;
  const std::array<int, kZoneCount>* table = ellipsoid == CS_CLARKE_1866 ? &kNad27Codes
                                             : ellipsoid == CS_GRS_1980  ? &kNad83Codes
                                                                         : nullptr;
  if (!table) return -1;
  for (int i = 0; i < kZoneCount; ++i) {
    if ((*table)[static_cast<std::size_t>(i)] == zone) return i;
  }
  return -1;
}

struct ZoneRecord {
  int id = 0;
  std::array<double, 9> p{};
};

// The id (byte order told by its upper half) and the nine parameters of one record.
bool readRecord(std::FILE* file, int position, ZoneRecord& record) {
  // Zone 202 is at position 5 of the first table, so its id is read at byte 5 * 432 + 32 = 2192.
  if (std::fseek(file, position * kRecordSize + kNameSize, SEEK_SET) != 0) return false;
  int id = 0;
  if (ioReadBinaryInt(file, false, false, id) != 1) return false;
  // Valid ids are small, so set bits in the upper half mean the other byte order: id 2 then reads
  // as 0x02000000. The same decision governs the parameters below.
  const bool swap = (static_cast<std::uint32_t>(id) & 0xFFFF0000u) != 0;
  if (swap) id = static_cast<int>(ioSwap32(static_cast<std::uint32_t>(id)));
  record.id = id;
  // A record without a projection counts as read, with its parameters left at 0; state_init()
  // turns it down by its id.
  if (id <= 0) return true;
  for (double& value : record.p) {
    if (ioReadBinaryReal(file, swap, true, value) != 1) return false;
  }
  return true;
}

// A packed DDDMMSS.SS angle of the file in radians.
double angleOf(double value, bool& ok) { return csPackedDMSToDegrees(csDMSToPackedDMS(value), ok) * CS_DEG_TO_RAD; }

// The meaning of a slot in p depends on the projection. All angles of a case share ok, so one bad
// angle stops the set-up before an initialiser overwrites the parameters in use.
bool initProjection(const ZoneRecord& r, bool forward) {
  const double a = r.p[0];
  // The file gives the eccentricity squared in slot 1, and the semi-minor axis follows as b = a *
  // sqrt(1 - e^2).
  const double b = std::sqrt(1.0 - r.p[1]) * r.p[0];
  bool ok = true;
  switch (r.id) {
    case CS_SPC_TM: {
      const double lon0 = angleOf(r.p[2], ok), lat0 = angleOf(r.p[6], ok);
      if (!ok) return false;
      return forward ? csTMForwardInit(a, b, r.p[3], lon0, lat0, r.p[7], r.p[8])
                     : csTMInverseInit(a, b, r.p[3], lon0, lat0, r.p[7], r.p[8]);
    }
    case CS_SPC_LCC: {
      const double lat1 = angleOf(r.p[5], ok), lat2 = angleOf(r.p[4], ok);
      const double lon0 = angleOf(r.p[2], ok), lat0 = angleOf(r.p[6], ok);
      if (!ok) return false;
      return forward ? csLCCForwardInit(a, b, lat1, lat2, lon0, lat0, r.p[7], r.p[8])
                     : csLCCInverseInit(a, b, lat1, lat2, lon0, lat0, r.p[7], r.p[8]);
    }
    case CS_SPC_POLYCONIC: {
      // The polyconic record has no scale factor: slot 3 is the origin latitude and the false
      // easting and northing move up to slots 4 and 5.
      const double lon0 = angleOf(r.p[2], ok), lat0 = angleOf(r.p[3], ok);
      if (!ok) return false;
      return forward ? csPolyconicForwardInit(a, b, lon0, lat0, r.p[4], r.p[5])
                     : csPolyconicInverseInit(a, b, lon0, lat0, r.p[4], r.p[5]);
    }
    case CS_SPC_OBLIQUE_MERCATOR: {
      csObliqueMercatorArgs args;
      args.a = a;
      args.b = b;
      args.k0 = r.p[3];
      args.azimuth = angleOf(r.p[5], ok);
      args.lonCentre = angleOf(r.p[2], ok);
      args.lat0 = angleOf(r.p[6], ok);
      args.fe = r.p[7];
      args.fn = r.p[8];
      if (!ok) return false;
      return forward ? csOMForwardInit(args) : csOMInverseInit(args);
    }
    default:
      return true;  // no projection prepared; the state-plane projection then fails for this zone
  }
}

}  // namespace

bool csOpenStatePlaneFile(bool nad27, FilePtr& file) {
  const std::string name = nad27 ? "nad27sp" : "nad83sp";
  csDataFileSearch search;
  search.fileNames = {name};
  const std::string program = ouGetProgramDirectory();
  search.fixedFolders = {program, csJoinFolder(program, "latlon/"), ouGetCurrentDirectory()};
  search.question = "Unable to find " + name + ".  Do you want to search for the file?";
  search.browseTitle = "Find " + name + ".";
  search.openError = "Unable to open " + name + ".";
  return csOpenDataFile(search, file);
}

bool state_init(int kind, int zone, bool forward, int ellipsoid) {
  SetupCache& cache = forward ? forwardCache : inverseCache;
  // A hit skips the file and the initialiser, so it holds only while nothing else has overwritten
  // that projection's parameters or the selected id. The id test keeps a fresh cache from
  // matching.
  if (cache.id != 0 && cache.zone == zone && cache.kind == kind) return true;
  // The key is stored before the work is done, so every failure exit below has to empty the cache.
  cache.zone = zone;
  cache.kind = kind;
  const int position = tablePosition(zone, ellipsoid);
  if (position < 0) {
    cache.empty();
    return false;
  }
  FilePtr file;
  // The file must belong to the same ellipsoid as the table searched above, since the position is
  // valid only for that pair.
  if (!csOpenStatePlaneFile(ellipsoid == CS_CLARKE_1866, file)) {
    cache.empty();
    return false;
  }
  ZoneRecord record;
  const bool read = readRecord(file.get(), position, record);
  file.reset();
  if (!read || record.id <= 0) {
    cache.empty();
    return false;
  }
  // A set-up whose parameters fail must not be served from the cache later.
  if (!initProjection(record, forward)) {
    cache.empty();
    return false;
  }
  // The id is recorded and passed on only after the initialiser succeeded, so the dispatch does
  // not switch to a projection whose set-up failed.
  cache.id = record.id;
  csSetStatePlaneProjectionId(forward, record.id);
  return true;
}

// Unlike empty(), this also clears id. The projection parameters and the selected ids remain, so
// points can still be converted before the next set-up.
void csResetStatePlaneCache() {
  forwardCache = SetupCache();
  inverseCache = SetupCache();
}
