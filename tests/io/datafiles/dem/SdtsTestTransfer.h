#pragma once
// SDTS raster transfers for the tests, module by module with the tests' ISO 8211 writer: the modules
// the DEM import reads, and the catalogue and raster definition that other SDTS readers need.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "io/datafiles/dem/DdfTestWriter.h"

namespace sdtstest {

using namespace ddftest;
using Values = std::vector<std::string>;

// A module of one field (tag) whose subfields have the labels and format, one data record per row.
inline std::string module(const std::string& tag, const std::string& labels, const std::string& format,
                          const std::vector<Values>& records) {
  std::string bytes = ddr(2, {{tag, "1600;&", tag, labels, format}});
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::string data;
    for (std::size_t v = 0; v < records[r].size(); ++v) data += (v ? UT : "") + records[r][v];
    bytes += dataRecord({{"0001", std::to_string(r + 1) + FT}, {tag, data + FT}});
  }
  return bytes;
}

inline std::string bigEndian16(int value) {
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  return std::string{static_cast<char>(bits >> 8), static_cast<char>(bits & 0xFF)};
}

struct Transfer {
  std::string title = "TEST QUAD";
  std::string unit = "METERS";  // empty: no UNIT subfield
  std::vector<Values> domain = {{"1", "-32767"}, {"2", "32767"}};
  double xhrs = 30.0, yhrs = 30.0;
  std::vector<double> points;  // x, y, ... of the DMSA field
  int rows = 2, columns = 3;
  std::vector<std::vector<int>> cells;  // rows north to south
  std::set<std::string> missing;        // modules not written

  // A grid whose north-west post is at (west, north): the south-west, north-west, north-east and
  // south-east points of the spatial domain, written so that the reader's half-cell move puts them
  // at the corner posts.
  void Place(double west, double north) {
    const double south = north - (rows - 1) * yhrs, east = west + (columns - 1) * xhrs;
    const double dx = xhrs / 2, dy = yhrs / 2;
    points = {west + dx, south - dy, west + dx, north - dy, east + dx, north - dy, east + dx, south - dy};
  }

  void Write(const std::filesystem::path& folder, const std::string& name = "1234") const {
    std::filesystem::create_directories(folder);
    auto put = [&](const std::string& m, const std::string& bytes) {
      if (!missing.count(m)) writeFile((folder / (name + m + ".DDF")).string(), bytes);
    };
    std::vector<Values> catalogue;
    for (const char* m : {"IDEN", "CATD", "IREF", "XREF", "SPDM", "LDEF", "RSDF", "DDSH", "DDOM", "CEL0"})
      catalogue.push_back({"CATD", std::to_string(catalogue.size() + 1), m, std::string(m) == "CEL0" ? "Cell" : "Module",
                           name + m + ".DDF"});
    put("CATD", module("CATD", "MODN!RCID!NAME!TYPE!FILE", "(A,I,3A)", catalogue));
    put("IDEN", module("IDEN", "MODN!RCID!TITL", "(A,I,A)", {{"IDEN", "1", title}}));
    // The header names the cell module it describes and the type of its values.
    std::vector<Values> unitRecord{{"DDSH", "1", "CEL0", "ELEVATION", "BI16"}};
    if (!unit.empty()) unitRecord[0].push_back(unit);
    put("DDSH", module("DDSH", unit.empty() ? "MODN!RCID!NAME!ATLB!FMT" : "MODN!RCID!NAME!ATLB!FMT!UNIT", "(A,I,4A)",
                       unitRecord));
    std::vector<Values> domainRecords;
    for (const Values& d : domain) domainRecords.push_back({"DDOM", d[0], "ELEVATION", d[1]});
    put("DDOM", module("DDOM", "MODN!RCID!ATLB!DVAL", "(A,I,A,I)", domainRecords));
    put("IREF", module("IREF", "MODN!RCID!SATP!XLBL!YLBL!HFMT!SFAX!SFAY!XORG!YORG!XHRS!YHRS", "(A,I,4A,6R)",
                       {{"IREF", "1", "2-TUPLE", "EASTING", "NORTHING", "BI32", "1.0", "1.0", "0.0", "0.0",
                         std::to_string(xhrs), std::to_string(yhrs)}}));
    put("XREF", module("XREF", "MODN!RCID!RDOC!RSNM!HDAT!ZONE", "(A,I,3A,I)",
                       {{"XREF", "1", "", "UTM", "NAS", "13"}}));
    Values dmsa;
    for (double p : points) dmsa.push_back(std::to_string(p));
    std::string spdm = ddr(2, {{"SPDM", "1600;&", "SPDM", "MODN!RCID!DTYP!DSTP", "(A,I,2A)"},
                               {"DMSA", "2600;&", "DMSA", "X!Y", "(2R)"}});
    std::string coordinates;
    for (std::size_t v = 0; v < dmsa.size(); ++v) coordinates += (v ? UT : "") + dmsa[v];
    spdm += dataRecord({{"0001", "1" + FT},
                        {"SPDM", "SPDM" + UT + "1" + UT + "MINMAX" + UT + "INTERNAL" + FT},
                        {"DMSA", coordinates + FT}});
    put("SPDM", spdm);
    // Rows and columns count from 1, as the cell records' ROWI and COLI do.
    put("LDEF", module("LDEF", "MODN!RCID!CMNM!NROW!NCOL!SORI!SOCI!SCOR!INTR", "(A,I,A,4I,2A)",
                       {{"LDEF", "1", "CEL0", std::to_string(rows), std::to_string(columns), "1", "1", "TL", "CE"}}));
    // The raster definition: its origin (the north-west post) and the layer it describes.
    std::string rsdf = ddr(2, {{"RSDF", "1600;&", "RSDF", "MODN!RCID!OBRP!AREG!SCOR", "(A,I,3A)"},
                               {"SADR", "1600;&", "SADR", "X!Y", "(2R)"},
                               {"LYID", "1600;&", "LYID", "MODN!RCID", "(A,I)"}});
    const double originX = points.empty() ? 0.0 : points[2] - xhrs / 2;
    const double originY = points.empty() ? 0.0 : points[3] + yhrs / 2;
    rsdf += dataRecord({{"0001", "1" + FT},
                        {"RSDF", "RSDF" + UT + "1" + UT + "G2" + UT + "R" + UT + "TL" + FT},
                        {"SADR", std::to_string(originX) + UT + std::to_string(originY) + FT},
                        {"LYID", "LDEF" + UT + "1" + FT}});
    put("RSDF", rsdf);
    std::string cel0 = ddr(2, {{"CELL", "1600;&", "CELL", "MODN!RCID!ROWI!COLI", "(A,3I)"},
                               {"CVLS", "2000;&", "CVLS", "*ELEVATION", "(B(16))"}});
    for (std::size_t r = 0; r < cells.size(); ++r) {
      std::string values;
      for (int v : cells[r]) values += bigEndian16(v);
      cel0 += dataRecord({{"0001", std::to_string(r + 1) + FT},
                          {"CELL", "CEL0" + UT + std::to_string(r + 1) + UT + std::to_string(r + 1) + UT + "1" + FT},
                          {"CVLS", values + FT}});
    }
    put("CEL0", cel0);
  }
};

}  // namespace sdtstest
