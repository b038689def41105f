/*
 * Turns the module files of a transfer into plain values and fills the DEM import's grid from its
 * cells. Each reader gives sdtsReadModule a lambda that picks subfields by tag and label and
 * writes to the caller's references as they pass, so outputs may already be changed when a read
 * fails. sdtsReadTransfer starts the whole run: it hands an SdtsTransferFiles to
 * sdtsReadDEMTransfer, and that object's methods lead back to these readers. sdtsReadCEL0 needs
 * the import state's bounds, counts and cells laid out beforehand, and the results of the other
 * readers as arguments.
 */
#include "io/datafiles/dem/sdts/SdtsModuleReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/Messages.h"
#include "base/io/ByteOrder.h"
#include "base/progress/Progress.h"
#include "io/datafiles/dem/SdtsDemTransfer.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "io/datafiles/dem/iso8211/DdfFile.h"
#include "io/datafiles/dem/sdts/SdtsCellBlock.h"
#include "io/datafiles/dem/sdts/SdtsModuleFile.h"
#include "io/datafiles/dem/sdts/SdtsTransferFiles.h"

namespace {

// A reader whose module lacks a value the transfer cannot do without fails as for an unreadable
// subfield, rather than going on with values left from another transfer.
int missingValue() {
  utMessage(MSG_ERROR, kSdtsSubfieldError);
  return 0;
}

// The integer part of a cell index, kept in range for outside values.
long long cellIndex(double value) {
  // Written as a negated comparison so that NaN also takes this branch; converting NaN or a value
  // outside the range of long long would be undefined. The cast below cuts toward zero: 2.5 gives
  // 2.
  if (!(value > -1e15)) return -1000000000000000LL;
  return static_cast<long long>(std::min(value, 1e15));
}

// A cell matches the domain value in either sign: with noData -32766 both -32766 and 32766 count
// as no data. The sentinel is tested first, so a module without a value matches nothing.
bool equalsNoData(long long value, int noData) {
  return noData != kSdtsNoDomainValue && (value == noData || value == -static_cast<long long>(noData));
}

// The same rule for real cells, with a tolerance of 1e-6 instead of exact equality.
bool equalsNoData(double value, int noData) {
  return noData != kSdtsNoDomainValue &&
         (std::fabs(value - noData) <= 1e-6 || std::fabs(value + static_cast<double>(noData)) <= 1e-6);
}

}  // namespace

// "ABCDIDEN.DDF" has 12 characters and gives "ABCD"; a name of exactly 8 gives an empty prefix. On
// 0 the caller's prefix is left as it was.
int sdtsGetTransferPrefix(const std::string& name, std::string& prefix) {
  if (name.size() < 8 || name.size() - 8 > kSdtsPrefixLimit) return 0;
  prefix = name.substr(0, name.size() - 8);
  return 1;
}

// The title keeps the caller's text when the module has no "TITL".
int sdtsReadIDEN(const std::string& prefix, std::string& title) {
  return sdtsReadModule(prefix, "IDEN.DDF", true, [&](const SdtsSubfield& s) {
    if (s.tag == "IDEN" && s.label == "TITL") title = s.value;
  });
}

int sdtsReadDDSH(const std::string& prefix, int& unitIsFeet) {
  unitIsFeet = 0;
  return sdtsReadModule(prefix, "DDSH.DDF", false, [&](const SdtsSubfield& s) {
    if (s.tag == "DDSH" && s.label == "UNIT") unitIsFeet = sdtsFeetFlag(s.value);
  });
}

// A "DVAL" belongs to the last "RCID" seen, so the id must come before the value in its record.
// "DVAL" is taken under any tag, and values of records other than 1 and 2 are dropped.
int sdtsReadDDOM(const std::string& prefix, int& noData1, int& noData2) {
  noData1 = noData2 = kSdtsNoDomainValue;
  int record = 0;
  return sdtsReadModule(prefix, "DDOM.DDF", false, [&](const SdtsSubfield& s) {
    if (s.tag == "DDOM" && s.label == "RCID") record = sdtsTextToInt(s.value);
    if (s.label != "DVAL") return;
    if (record == 1) noData1 = sdtsTextToInt(s.value);
    if (record == 2) noData2 = sdtsTextToInt(s.value);
  });
}

int sdtsReadIREF(const std::string& prefix, double& xhrs, double& yhrs, double& xorg, double& yorg, double& sfax,
                 double& sfay) {
  // Presence is tracked apart from the values because sdtsReadCEL0 divides by both resolutions.
  // The other four keep the caller's values when the module lacks them.
  bool x = false, y = false;
  const int read = sdtsReadModule(prefix, "IREF.DDF", false, [&](const SdtsSubfield& s) {
    if (s.tag != "IREF") return;
    const double value = sdtsTextToReal(s.value);
    if (s.label == "XHRS") xhrs = value, x = true;
    if (s.label == "YHRS") yhrs = value, y = true;
    if (s.label == "XORG") xorg = value;
    if (s.label == "YORG") yorg = value;
    if (s.label == "SFAX") sfax = value;
    if (s.label == "SFAY") sfay = value;
  });
  if (!read) return 0;
  return x && y ? 1 : missingValue();
}

int sdtsReadXREF(const std::string& prefix, int& zone, std::string& rsnm, std::string& hdat, std::string& rdoc) {
  // The lambda cannot stop the read, so an overlong text is only noted here, not stored, and
  // refused once the file has been read to its end.
  bool overlong = false;
  const int read = sdtsReadModule(prefix, "XREF.DDF", false, [&](const SdtsSubfield& s) {
    if (s.tag != "XREF") return;
    std::string* text = s.label == "RSNM" ? &rsnm : s.label == "HDAT" ? &hdat : s.label == "RDOC" ? &rdoc : nullptr;
    if (s.label == "ZONE") zone = sdtsTextToInt(s.value);
    if (!text) return;
    if (s.value.size() > kSdtsPrefixLimit)
      overlong = true;
    else
      *text = s.value;
  });
  if (!read) return 0;
  return overlong ? missingValue() : 1;
}

int sdtsReadSPDM(const std::string& prefix, double& x1, double& x2, double& x3, double& x4, double& y1, double& y2,
                 double& y3, double& y4, double xhrs, double yhrs) {
  double* xs[4] = {&x1, &x2, &x3, &x4};
  double* ys[4] = {&y1, &y2, &y3, &y4};
  for (int p = 0; p < 4; ++p) *xs[p] = *ys[p] = 0.0;
  double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
  // Counts finished points. It moves on after a Y, so each X must come before its Y; it is not
  // reset between records, and points after the fourth are ignored.
  std::size_t point = 0;
  const int read = sdtsReadModule(prefix, "SPDM.DDF", false, [&](const SdtsSubfield& s) {
    if (s.tag == "DMSA") {
      const double value = sdtsTextToReal(s.value);
      if (s.label.find('X') != std::string::npos) {
        if (point < 4) x[point] = value;
      } else if (s.label.find('Y') != std::string::npos) {
        if (point < 4) y[point] = value;
        ++point;
      }
    }
    // Tested outside the "DMSA" branch, so the points are handed over even when another field
    // closes the record.
    if (s.status == DDF_RECORD_END || s.status == DDF_FILE_END)
      for (int p = 0; p < 4; ++p) *xs[p] = x[p], *ys[p] = y[p];
  });
  if (!read) return 0;
  // With xhrs and yhrs 30, a point (500000, 4000000) becomes (499985, 4000015). A failed read
  // returns before this move.
  for (int p = 0; p < 4; ++p) *xs[p] -= xhrs / 2.0, *ys[p] += yhrs / 2.0;
  return 1;
}

int sdtsReadLDEF(const std::string& prefix, int& nrow, int& ncol) {
  bool rows = false, columns = false;
  const int read = sdtsReadModule(prefix, "LDEF.DDF", false, [&](const SdtsSubfield& s) {
    if (s.tag != "LDEF") return;
    if (s.label == "NROW") nrow = sdtsTextToInt(s.value), rows = true;
    if (s.label == "NCOL") ncol = sdtsTextToInt(s.value), columns = true;
  });
  if (!read) return 0;
  // The flags catch an absent subfield, whose variable would still hold the caller's old value.
  return rows && columns && nrow >= 1 && ncol >= 1 ? 1 : missingValue();
}

int sdtsReadCEL0(const std::string& prefix, double xWest, double ySouth, double xhrs, double yhrs, int ncol,
                 int thinning, int noData1, int noData2, int unitIsFeet, int elevationUnitsChoice, int nrow) {
  demimportrec& state = dmDEMImportState();
  thinning = std::max(1, thinning);
  // Adding 0.5 before the cut rounds to the nearest column: xWest 60 east of xmin at xhrs 30 gives
  // 2.5, so column 2.
  const long long c0 = cellIndex((xWest - state.xmin) / xhrs + 0.5);
  // Grid rows count up from the south, while records come from the north, so the start is the top
  // row: with nrow 100 and ySouth equal to ymin it is 99.
  const long long r0 = cellIndex(((nrow - 1) * yhrs + ySouth - state.ymin) / yhrs + 0.5);
  // Limits in unthinned cells: 10 grid columns at thinning 3 accept columns 0 to 29.
  const long long columnLimit = static_cast<long long>(state.ncols) * thinning;
  const long long rowLimit = static_cast<long long>(state.nrows) * thinning;
  // Multiplied as double so that large counts do not overflow int, and at least 1 because the
  // progress divides by it.
  const double total = std::max(1.0, static_cast<double>(nrow) * ncol);
  const long long gridColumns = static_cast<long long>(state.cells.size());
  const std::string& title = sdtsGetTransferTitle();
  const bool machineOrder = sdtsCellsInMachineOrder();
  double factor = 1.0;
  if (unitIsFeet && elevationUnitsChoice == 0) factor = 0.3048;
  if (!unitIsFeet && elevationUnitsChoice == 1) factor = 3.28084;

  long long column = c0, row = r0;
  double count = 0.0;
  int nextStep = 1;
  double nextReport = 0.025 * total;
  bool begun = false;
  SdtsCellBlock block(state);
  const int read = sdtsReadModule(prefix, "CEL0.DDF", false, [&](const SdtsSubfield& s) {
    // Started by the first subfield, so a file that fails to open shows no progress.
    if (!begun) utShowProgress(0.0, title.c_str(), 0), begun = true;
    if (s.format.empty() || s.format.front() != 'B') return;  // the binary cell values alone
    if (s.value.size() == 2 || s.value.size() == 4) {
      double elevation = 0.0;
      bool noData = false;
      if (s.value.size() == 2) {
        std::uint16_t bits = 0;
        std::memcpy(&bits, s.value.data(), 2);
        // The cast to a signed type after the swap restores negative values: the bytes FF 38, big
        // end first, are -200.
        const auto raw = static_cast<std::int16_t>(machineOrder ? bits : ioSwap16(bits));
        noData = equalsNoData(static_cast<long long>(raw), noData1) || equalsNoData(static_cast<long long>(raw), noData2);
        elevation = raw;
      } else {
        std::uint32_t bits = 0;
        std::memcpy(&bits, s.value.data(), 4);
        float raw = 0.0f;
        if (machineOrder)
          std::memcpy(&raw, &bits, 4);
        else
          raw = ioSwapFloat(bits);
        noData = equalsNoData(static_cast<double>(raw), noData1) || equalsNoData(static_cast<double>(raw), noData2);
        elevation = raw;
      }
      // Without thinning no division: one per value was a third of the read.
      const bool unthinned = thinning == 1;
      const long long c = unthinned ? column : column / thinning, r = unthinned ? row : row / thinning;
      // Thinning picks cells rather than averaging them: at thinning 3, columns 0, 3 and 6 go to
      // grid columns 0, 1 and 2.
      const bool kept = unthinned || (row % thinning == 0 && column % thinning == 0);
      // The order matters: negative indices must fail before the casts to size_t, and c must be
      // below gridColumns before cells is indexed with it. No-data cells are not written, so the
      // grid keeps what it held there.
      if (!noData && kept && column < columnLimit && row < rowLimit &&
          column >= 0 && row >= 0 && c < state.ncols && r < state.nrows && c < gridColumns &&
          r < static_cast<long long>(state.cells[static_cast<std::size_t>(c)].size())) {
        block.Put(static_cast<std::size_t>(c), static_cast<std::size_t>(r), static_cast<float>(elevation * factor));
      }
      // The end of a record ends a row: the next value starts again at the west column, one row
      // further south.
      if (s.status == DDF_RECORD_END)
        --row, column = c0;
      else
        ++column;
    }
    // Progress every 2.5 %: the next count to report at is kept, not divided out per value.
    if (++count > nextReport) {
      utShowProgress(std::min(1.0, count / total), title.c_str(), 1);
      ++nextStep;
      // Computed from the step number, so rounding does not add up. With a total of 1000 the
      // limits are 25, 50, 75.
      nextReport = nextStep * 0.025 * total;
    }
  });
  // Runs before the result is looked at, so also after a read that failed part way.
  block.Flush();
  if (begun) utShowProgress(1.0, title.c_str(), 2);
  return read;
}

// Returns what sdtsReadDEMTransfer returns. The thinning goes on as given; SdtsTransferFiles and
// sdtsReadCEL0 each raise values below 1 to 1 for themselves.
int sdtsReadTransfer(const std::string& prefix, int elevationUnitsChoice, int thinning) {
  SdtsTransferFiles files(thinning);
  return sdtsReadDEMTransfer(files, prefix, elevationUnitsChoice, thinning);
}
