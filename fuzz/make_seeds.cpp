// Writes the fuzz targets' seeds with the project's own writers: a scalar and a vector dataset of a
// mesh in every dataset format, the tree cards of a project, a GUID text, a short AVI film, a TIN
// card file, a UNITS card, a material card file, an ASCII variogram section, a map file and a saved-query
// file; the calculator, the Surfer grid, the binary variogram section, the image groups and the MODFLOW
// and MODPATH files and the SEEP2D files, which no writer here makes, get a few typed ones; GDAL's
// drivers write the DEM files, the shapefiles and their dBase tables.
// Usage: fuzz_seeds <folder>; each target's seeds go into <folder>/<target>/.
#include <cpl_conv.h>
#include <gdal.h>
#include <hdf5.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "base/units/Units.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetExport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/OpenFile.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "gis/map/LayerFiles.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "display/CadData.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "io/datafiles/material/MaterialCardFile.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "io/datafiles/variogram/VariogramFile.h"
#include "io/project/GroupItems.h"
#include "io/datafiles/map/MapFileReader.h"
#include "io/datafiles/map/MapFileWriter.h"
#include "io/dbimport/QueryFile.h"
#include "io/datafiles/dem/SdtsTestTransfer.h"
#include "io/dbimport/SavedQueries.h"
#include "map/conmod/ConceptModelFile.h"
#include "map/conmod/ConceptModels.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/AdhSuperFile.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSuperFile.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/wash123d/WashFileSet.h"
#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/WashSimulation.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"
#include "wingui/output/AviWriter.h"
#include "zopa/ZQStrings.h"

namespace fs = std::filesystem;

namespace {

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void writeDataSets(const fs::path& seeds) {
  functionlisttype list;
  EDataSetList::ScalarSteps scalar;
  scalar.name = "Head";
  scalar.refTime = 38000.5;
  scalar.values = {{0.1f, 1.0f / 3.0f, -2.5e-7f}, {3.4e38f, 7.0f, 1e-30f}};
  scalar.flags = {{1, 0}, {}};
  scalar.times = {0.1, 86400.5};
  scalar.nc = 2;
  VectorSteps vector;
  vector.name = "Velocity";
  vector.values = {{{0.1f, 0.2f, 0.3f}, {1, 2, 2}, {0, 0, 0}}};
  vector.flags = {{0, 1}};
  vector.times = {1.5};
  vector.minima = {0};
  vector.maxima = {3};
  vector.nc = 2;
  functionrec* datasets[] = {list.NewScalarDataSet(3, scalar, nullptr, nullptr),
                             fnNewFunctionToVectorList(&list, 3, vector, nullptr, nullptr, nullptr)};
  const int kinds[] = {VALUE_KIND_SCALAR, VALUE_KIND_VECTOR};
  for (int i = 0; i < 2; ++i) {
    const std::string name = kinds[i] == VALUE_KIND_SCALAR ? "scalar" : "vector";
    fnWriteBinaryDataset((seeds / "binary_dataset" / name).string(), datasets[i], OBJECT_MESH2D, kinds[i]);
    fnWriteBinaryDataset((seeds / "binary_step" / name).string(), datasets[i], OBJECT_MESH2D, kinds[i]);
    fnWriteAsciiDataset((seeds / "ascii_dataset" / name).string(), datasets[i], OBJECT_MESH2D, kinds[i]);
    fnWriteAsciiDataset((seeds / "text_readers" / name).string(), datasets[i], OBJECT_MESH2D, kinds[i]);
    fnWriteZopaDatasetFile((seeds / "zopa_dataset" / name).string(), datasets[i], OBJECT_MESH2D, kinds[i]);
  }
  fnDeleteFunctionList(list);
}

// The cards the project writer stores, one a line, as the text form holds them.
void writeTree(const fs::path& seeds) {
  ptGetOrCreateRootItem(1);
  const std::string scratch = (seeds / "tree.h5").string();
  hid_t file = H5Fcreate(scratch.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
  ptWriteTreeHdf5(file, 1);
  hid_t group = H5Gopen2(file, "Tree", H5P_DEFAULT);
  std::vector<std::string> lines;
  zqReadStringList(group, "Tree", &lines);
  H5Gclose(group);
  H5Fclose(file);
  fs::remove(scratch);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  writeText(seeds / "tree_text" / "tree", text);
}

void writeFilm(const fs::path& seeds) {
  avVideoFormat format;
  format.width = 8;
  format.height = 8;
  AviWriter writer;
  if (!writer.create((seeds / "avi" / "film").string(), format)) return;
  for (std::uint32_t colour : {0x00FF0000u, 0x0000FF00u, 0x0000FF00u}) {
    writer.writeFrame(drBitmap{8, 8, std::vector<std::uint32_t>(64, colour)});
  }
  writer.close();
}

// Two TINs, the second hidden and without triangles, as the TIN export writes them.
void writeTins(const fs::path& seeds) {
  tinrec* surface = tnNewTin(false, nullptr, "ground surface");
  for (const Point3d& p : {Point3d{0, 0, 1.5}, Point3d{10, 0, 2}, Point3d{10, 10, 3.25}, Point3d{0, 10, -1e-3},
                           Point3d{5, 4, 1e6}}) {
    vertexrec* v = nullptr;
    vrAddVertex(surface->vertices, v, true);
    v->x = p.x;
    v->y = p.y;
    v->z = p.z;
  }
  trTriangulateTinVertices(surface->vertices, surface->triangles);
  tinrec* hidden = tnNewTin(false, nullptr, "hidden");
  tnSetTinVisible(hidden, false, false);
  bool failed = false;
  daWriteTINFile((seeds / "tin_card" / "tins").string(), {surface, hidden}, failed);
  tnResetTinModule();
}

void writeMaterials(const fs::path& seeds) {
  mlAddMaterial(3)->name = "coarse sand";
  mlAddMaterial(7)->modflow->horizK = 12.5;
  bool failed = false;
  daWriteMaterialFile((seeds / "material_card" / "materials").string(), failed);
  mlDeleteAllMaterials();
}

void appendCode(std::string& bytes, std::int32_t code) { bytes.append(reinterpret_cast<const char*>(&code), 4); }
void appendReal(std::string& bytes, double value) { bytes.append(reinterpret_cast<const char*>(&value), 8); }

void writeVariograms(const fs::path& seeds) {
  EKrigingData data;
  auto& v = *data.expVariograms.emplace_back(std::make_unique<EExpVariogram>());
  v.name = "east";
  v.gammaValues = {0.5, 1.5, 2.0};
  v.distances = {10, 20, 30};
  data.structures.push_back(std::make_unique<EVariogramStructure>());
  const fs::path ascii = seeds / "variogram_section" / "ascii";
  if (std::FILE* file = std::fopen(ascii.c_str(), "wb")) {
    daWriteVariogramFile(file, data);
    std::fclose(file);
  }
  std::string binary;
  for (std::int32_t code : {305, 315, 2, 320, 2}) appendCode(binary, code);
  for (double value : {0.5, 10.0, 1.5, 20.0}) appendReal(binary, value);
  appendCode(binary, 370);
  for (std::int32_t code : {375, 405}) appendCode(binary, code);
  appendReal(binary, 0.25);
  for (std::int32_t code : {430, 435}) appendCode(binary, code);
  writeText(seeds / "variogram_section" / "binary", binary);
}

// A map file as the writer makes it from a project of two coverages with every kind of feature, the
// drawing objects and a grid frame; and two of the older generation, which no writer makes.
// A drawing of the program's own making, with the entity kinds the reader draws.
void writeDrawings(const fs::path& seeds) {
  ECADData cad;
  cad.drawing.addLayer("walls");
  cad.drawing.addEntity({"LINE", "walls", {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {11, "5.0"}, {21, "5.0"}, {31, "1.0"}}, {}});
  cad.drawing.addEntity({"CIRCLE", "walls", {{10, "2.0"}, {20, "2.0"}, {30, "0.0"}, {40, "1.5"}}, {}});
  cad.drawing.addEntity({"LWPOLYLINE", "0", {{90, "2"}, {70, "1"}, {10, "0.0"}, {20, "1.0"}, {10, "3.0"}, {20, "4.0"}}, {}});
  cad.drawing.addEntity({"POLYLINE", "0", {{66, "1"}, {70, "8"}}, {}});
  cad.drawing.addEntity({"VERTEX", "0", {{10, "1.0"}, {20, "2.0"}, {30, "3.0"}, {70, "32"}}, {}});
  cad.drawing.addEntity({"SEQEND", "0", {}, {}});
  fs::create_directories(seeds / "dxf_file");
  std::ofstream out(seeds / "dxf_file" / "drawing.dxf", std::ios::binary);
  cad.drawing.write(out);
}

void writeMapFiles(const fs::path& seeds) {
  const fs::path typed = seeds / "map_file" / "older.map";
  writeText(typed,
            "MAP\nBEGCOV\nCOVNAME \"area\"\nFCOVID 2\nPOINT\nXY 5 5 0\nID 9\nEND\nNODE\nXY 0 0 0\nID 1\nEND\n"
            "NODE\nXY 10 0 0\nID 2\nEND\nNODE\nXY 10 10 0\nID 3\nEND\nARC\nID 1\nNODES 1 2\nEND\nARC\nID 2\n"
            "NODES 2 3\nARCVERTICES 1\n11 5 0\nEND\nARC\nID 3\nNODES 3 1\nEND\nARCGROUP\nARCS 2\n1\n2\nID 1\nEND\n"
            "POLYGON\nARCS 0\nHARCS 3\n3\n2\n1\nID 0\nEND\nPOLYGON\nARCS 3\n1\n2\n3\nID 1\nEND\nENDCOV\n"
            "BEGCOV\nACTCOV\nHIDDEN\nCOVNAME \"wells\"\nENDCOV\nRECT\nEND\nOVAL\nFILLPAT 3\nEND\nLINE\nPT 0 0 0\n"
            "PT 1 1 0\nARRHED 1\nEND\nTEXT\nSTRING \"label\"\nPCFONT -13 0 0 0 700 1 0 0 0 3 2 1 34 \"Arial\"\n"
            "FILL 1 2 3\nEND\nGRIDFRAME 0 0 0 10 10 5 30\n");
  // The boundary-condition, source/sink, well, meshing and SEAM3D cards of older files on their features.
  writeText(seeds / "map_file" / "older-cards.map",
            "MAP\nBEGTS\nXY1 7 2 0 0 0 0.0 s\n0 1\n1 2\ntranmod 2\ns3dspec 1 1 0 0\ns3dmcol 1 1 0 0 0 0\n"
            "s3dprod 1 0 0 0\nBEGCOV\nCOVATTS mflocal\nPOINT\nXY 1 1 0\nID 1\nwellflux 0 7\nwellelevs 1 10 2\n"
            "BELAYERS 1 2\nEND\nNODE\nXY 0 0 0\nID 2\nriverstage 1 5\nrivercond 2\nstrstage 1 4\nstrtop 3\nEND\nNODE\n"
            "XY 5 0 0\nID 3\nEND\nARC\nID 1\nNODES 2 3\nARCVERTICES 1\n2 2 0\nriver\nstrflow 1 2\nhfb 1\nEND\nARC\n"
            "ID 2\nNODES 3 2\nARCVERTICES 1\n2 -2 0\nEND\nPOLYGON\nEND\nPOLYGON\nARCS 2\n1\n2\nID 3\nmlsconc 1 2 1\n"
            "adaptess 1.2\nEND\nFLUXOPTS 1 0\nENDCOV\nBEGCOV\nCOVATTS femwater\nNODE\nXY 0 0 0\nID 1\nhead 0 7\nEND\n"
            "NODE\nXY 5 0 0\nID 2\nEND\nARC\nID 1\nNODES 1 2\nconc 1 1 2.5\nflux 0 1 3\nzones 1\n4\nEND\nENDCOV\n");
  if (std::FILE* file = std::fopen(typed.string().c_str(), "r")) {
    feReadMapFile(file, typed.string());
    std::fclose(file);
  }
  feWriteMapFile((seeds / "map_file" / "site.map").string());
}

void writeImageGroups(const fs::path& seeds) {
  writeText(seeds / "image_groups" / "line", "map.png 1 0 3 0 0 100 200 640 480 900 700 0 480 100 700");
  const H5Handle file(H5Fcreate((seeds / "image_groups" / "project.h5").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT,
                                H5P_DEFAULT),
                      H5Fclose);
  hid_t images = -1;
  zqCreateGenericGroup(file.get(), "Images", &images);
  const H5Handle imagesOwner(images, H5Gclose);
  hid_t image = -1;
  zqCreateGenericGroup(images, "Images1", &image);
  const H5Handle imageOwner(image, H5Gclose);
  zqWriteString(image, "Name", "../maps/air.png");
  daiWriteIntItem(image, "Visible", 1);
  daiWriteIntItem(image, "Cropped Collar", 0);
  const double points[] = {0, 0, 100, 200, 640, 480, 900, 700};
  zqWriteDoubleArray(image, "Registration Points", 8, points, -1);
}

// A head file of two steps on the 3 x 2 x 2 grid of the target (plain records, no markers), a result
// super file naming it, and array and solver lines for the MODFLOW-2000 readers.
void writeModflowFiles(const fs::path& seeds) {
  std::string heads;
  auto word = [&heads](std::uint32_t value) { heads.append(reinterpret_cast<const char*>(&value), 4); };
  auto real = [&word](float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    word(bits);
  };
  for (std::uint32_t step = 1; step <= 2; ++step)
    for (std::uint32_t layer = 1; layer <= 2; ++layer) {
      word(step), word(1), real(1.0f * step), real(1.0f * step);
      heads += "            HEAD";
      word(3), word(2), word(layer);
      for (int n = 0; n < 6; ++n) real(10.0f - n);
    }
  writeText(seeds / "modflow_results" / "heads", heads);
  writeText(seeds / "modflow_results" / "result", "KVX RESULT FILE\nHED heads\nRSL result\n");
  writeText(seeds / "mf2k_arrays" / "arrays", "INTERNAL 1.0 (free) 0\n1 2 3 4 5\nCONSTANT 2.5\n");
  writeText(seeds / "mf2k_arrays" / "lmg", "# LMG\n1.0 1.0 1.0 1\n10 10 0.1 1.0 0\n");
}

// The package files of two small valid simulations, each behind the byte that gives it to its reader:
// the MODFLOW-88/96 importer of that package, or the MODFLOW-2000 set's file it stands in for.
void writeModflowPackages(const fs::path& seeds) {
  const std::pair<const char*, char> mf96[] = {{"model.bas", 0}, {"model.bcf", 1}, {"model.riv", 2}, {"model.wel", 3},
                                               {"model.pcg", 12}};
  const std::map<std::string, std::string> set96 = mf96SmallSet();
  for (const auto& [name, importer] : mf96) writeText(seeds / "modflow_packages" / name, importer + set96.at(name));
  char index = 0;
  for (const auto& [name, text] : mf2kSmallSet()) writeText(seeds / "mf2k_packages" / name, index++ + text);
}

// Typed MODPATH files behind their readers' bytes, a budget file of one step on the 3 x 2 x 1 grid of
// its target (plain records, no markers), and a saved-query file by the database import's writer.
void writeModpathAndBudgetFiles(const fs::path& seeds) {
  writeText(seeds / "modpath_files" / "pathlines", std::string(1, 0) + "@ compact\n1 1 2 0.5 3 0 7 1\n");
  writeText(seeds / "modpath_files" / "locations", std::string(1, 5) + "MODPATH Version 4.00\n\n1 1 1 0.5 0.5 0.5 0 0 0 0.0\n");
  writeText(seeds / "modpath_files" / "times", std::string(1, 6) + "3 2.0\n1\n5\n10\n");
  std::string budget;
  auto word = [&budget](std::uint32_t value) { budget.append(reinterpret_cast<const char*>(&value), 4); };
  for (const char* label : {"FLOW RIGHT FACE ", "FLOW FRONT FACE ", "   CONSTANT HEAD"}) {
    word(1), word(1);
    budget += label;
    word(3), word(2), word(1);
    for (int n = 0; n < 6; ++n) {
      const float value = 0.5f * n - 1.0f;
      std::uint32_t bits;
      std::memcpy(&bits, &value, 4);
      word(bits);
    }
  }
  writeText(seeds / "budget_file" / "plain", budget);
  odquerylist list;
  odqueryrec* query = odNewQuery(list);
  query->name = "Wells";
  query->statement = "SELECT x, y, name FROM wells";
  query->attributeCount = 2;
  query->mapping = {"X", "Y"};
  odQueryListDefaults(list, (seeds / "query_file" / "queries.ini").string(), true);
}

// Card 145 with the counts of the fuzz mesh, a name, one step and the end card.
void writeSeep2dBinarySection(const fs::path& path) {
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, 3, path.string(), 4);
  if (!file) return;
  const auto word = [&](std::int32_t value) { std::fwrite(&value, 4, 1, file.get()); };
  word(145), word(170), word(3), word(180), word(2), word(190);
  char name[40] = "flowrate";
  std::fwrite(name, 1, sizeof name, file.get());
  const float values[] = {-2.0f, 3.0f, 5.0f};
  fnWriteBinaryScalarTimestep(3, 2, static_cast<const unsigned char*>(nullptr), values, 1.0, file.get());
  fnWriteBinaryDatasetEnd(file.get());
}

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A one-band raster in memory, placed by the geotransform in the EPSG system, of a value per pixel.
GDALDatasetH memoryRaster(int columns, int rows, GDALDataType kind, const double* geotransform, int epsg,
                          const std::function<double(int, int)>& value) {
  GDALDatasetH raster = GDALCreate(GDALGetDriverByName("MEM"), "", columns, rows, 1, kind, nullptr);
  std::vector<double> values(static_cast<std::size_t>(columns) * rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) values[static_cast<std::size_t>(r) * columns + c] = value(c, r);
  if (GDALRasterIO(GDALGetRasterBand(raster, 1), GF_Write, 0, 0, columns, rows, values.data(), columns, rows,
                   GDT_Float64, 0, 0) != CE_None)
    return raster;
  GDALSetGeoTransform(raster, const_cast<double*>(geotransform));
  OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
  char* wkt = nullptr;
  if (OSRImportFromEPSG(reference, epsg) == OGRERR_NONE && OSRExportToWkt(reference, &wkt) == OGRERR_NONE)
    GDALSetProjection(raster, wkt);
  CPLFree(wkt);
  OSRDestroySpatialReference(reference);
  return raster;
}

bool copyRaster(GDALDatasetH source, const char* driver, const fs::path& path, const char* const* options = nullptr) {
  GDALDatasetH copy = GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), source, FALSE,
                                     const_cast<char**>(options), nullptr, nullptr);
  GDALClose(source);
  if (!copy) return false;
  GDALClose(copy);
  return true;
}

// The DEM readers' files as GDAL's drivers write them: a USGS DEM, a level-0 DTED tile, a BIL grid
// with its header and world file (the target's input: the lengths of both, then both, then the
// samples), an Arc ASCII grid and a GRIDFLOAT header (behind their readers' bytes).
void writeDems(const fs::path& seeds) {
  const fs::path scratch = seeds / "dem-scratch";
  fs::create_directories(scratch);
  const double utm[] = {499985, 30, 0, 4000315, 0, -30};
  copyRaster(memoryRaster(11, 11, GDT_Int16, utm, 26915, [](int c, int r) { return 7 + 3 * (11 * r + c); }), "USGSDEM",
             seeds / "dem_usgs" / "usgs.dem", std::array<const char*, 2>{"PRODUCT=DEFAULT", nullptr}.data());
  const int posts = 121;
  const double d = 1.0 / (posts - 1);
  const double geographic[] = {10 - d / 2, d, 0, 46 + d / 2, 0, -d};
  copyRaster(memoryRaster(posts, posts, GDT_Int16, geographic, 4326, [](int c, int r) { return (c * 7 + r) % 977; }),
             "DTED", seeds / "dem_dted" / "tile.dt0");
  const double grid[] = {1000, 5, 0, 2015, 0, -5};
  const auto bil = [](int c, int r) { return r * 4 + c + 1; };
  if (copyRaster(memoryRaster(4, 3, GDT_Int16, grid, 26915, bil), "EHdr", scratch / "grid.bil")) {
    const std::string header = fileBytes(scratch / "grid.hdr");
    const std::string world = "5\n0\n0\n-5\n1000\n2015\n";
    if (header.size() < 256)
      writeText(seeds / "dem_bil" / "grid", std::string(1, static_cast<char>(header.size())) +
                                               std::string(1, static_cast<char>(world.size())) + header + world +
                                               fileBytes(scratch / "grid.bil"));
  }
  GDALDatasetH arc =
      memoryRaster(3, 2, GDT_Float32, grid, 26915, [](int c, int r) { return c == 1 && r == 0 ? -9999 : 1.5 * c + r; });
  GDALSetRasterNoDataValue(GDALGetRasterBand(arc, 1), -9999);
  if (copyRaster(arc, "AAIGrid", scratch / "arc.asc"))
    writeText(seeds / "dem_text_grids" / "arc", std::string(1, '\0') + fileBytes(scratch / "arc.asc"));
  if (copyRaster(memoryRaster(3, 2, GDT_Float32, grid, 26915, bil), "EHdr", scratch / "float.flt"))
    writeText(seeds / "dem_text_grids" / "gridfloat", std::string(1, '\2') + fileBytes(scratch / "float.hdr"));
  fs::remove_all(scratch);
}

// The FEMWATER solution files of the target's tetrahedron as the dataset writers save them, behind
// the byte that names their kind: a pressure head of two steps (binary) and a velocity (text).
void writeFemwaterSolutions(const fs::path& seeds) {
  functionlisttype list;
  EDataSetList::ScalarSteps head;
  head.name = "pressure head";
  head.values = {{-2.5f, 0.0f, 1.0f, 3.5f}, {-1.0f, 0.5f, 2.0f, 4.0f}};
  head.flags = {{1}, {}};
  head.times = {0.0, 10.0};
  head.nc = 1;
  VectorSteps velocity;
  velocity.name = "velocity";
  velocity.values = {{{0.1f, 1, 0}, {0.2f, 2, 0}, {0, 2, -0.5f}, {-0.1f, 0, 0}}};
  velocity.flags = {{1}};
  velocity.times = {10.0};
  velocity.minima = {0};
  velocity.maxima = {2};
  velocity.nc = 1;
  functionrec* pressure = list.NewScalarDataSet(4, head, nullptr, nullptr);
  functionrec* flow = fnNewFunctionToVectorList(&list, 4, velocity, nullptr, nullptr, nullptr);
  const fs::path scratch = seeds / "femwater_solution" / "scratch";
  fnWriteBinaryDataset(scratch.string(), pressure, OBJECT_MESH3D, VALUE_KIND_SCALAR);
  writeText(seeds / "femwater_solution" / "pressure_head", std::string(1, '\0') + fileBytes(scratch));
  fnWriteAsciiDataset(scratch.string(), flow, OBJECT_MESH3D, VALUE_KIND_VECTOR);
  writeText(seeds / "femwater_solution" / "velocity", std::string(1, '\2') + fileBytes(scratch));
  fs::remove(scratch);
  fnDeleteFunctionList(list);
}

// Point, line and polygon shapefiles by GDAL's shapefile driver, with a table of every field kind
// the dBase reader knows: the main files are the shapefile reader's seeds, the tables the dBase one's.
void writeShapefiles(const fs::path& seeds) {
  const fs::path scratch = seeds / "shape-scratch";
  fs::create_directories(scratch);
  const struct {
    const char* name;
    OGRwkbGeometryType kind;
    const char* wkt[2];
  } layers[] = {{"wells", wkbPoint, {"POINT (1 1)", "POINT (2.5 -3)"}},
                {"roads", wkbLineString, {"LINESTRING (0 0,1 1,2 0)", "LINESTRING (5 5,6 6)"}},
                {"lots", wkbPolygon, {"POLYGON ((0 0,4 0,4 4,0 4,0 0),(1 1,1 2,2 2,1 1))", "POLYGON ((5 5,6 5,6 6,5 5))"}}};
  for (const auto& layer : layers) {
    const fs::path file = scratch / (std::string(layer.name) + ".shp");
    GDALDatasetH source =
        GDALCreate(GDALGetDriverByName("ESRI Shapefile"), file.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!source) continue;
    OGRLayerH out = GDALDatasetCreateLayer(source, layer.name, nullptr, layer.kind, nullptr);
    const std::pair<const char*, OGRFieldType> fields[] = {
        {"NAME", OFTString}, {"DEPTH", OFTReal}, {"COUNT", OFTInteger}, {"DUG", OFTDate}};
    for (const auto& [name, kind] : fields) {
      OGRFieldDefnH field = OGR_Fld_Create(name, kind);
      OGR_L_CreateField(out, field, TRUE);
      OGR_Fld_Destroy(field);
    }
    for (int i = 0; i < 2; ++i) {
      OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(out));
      OGR_F_SetFieldString(feature, 0, i == 0 ? "first" : "second one");
      OGR_F_SetFieldDouble(feature, 1, 12.5 * (i + 1));
      OGR_F_SetFieldInteger(feature, 2, 7 - i);
      OGR_F_SetFieldDateTime(feature, 3, 2007 + i, 3, 15, 0, 0, 0, 0);
      OGRGeometryH geometry = nullptr;
      char* text = const_cast<char*>(layer.wkt[i]);
      if (OGR_G_CreateFromWkt(&text, nullptr, &geometry) == OGRERR_NONE) OGR_F_SetGeometryDirectly(feature, geometry);
      const bool created = OGR_L_CreateFeature(out, feature) == OGRERR_NONE;
      OGR_F_Destroy(feature);
      if (!created) break;
    }
    GDALClose(source);
    fs::copy_file(file, seeds / "shapefile" / file.filename());
    fs::copy_file(fs::path(file).replace_extension(".dbf"), seeds / "dbase_table" / (std::string(layer.name) + ".dbf"));
  }
  fs::remove_all(scratch);
}

// Layer files as the GIS map writes them: a feature layer, a hidden raster one and a drawing.
void writeLayerFiles(const fs::path& seeds) {
  aoLayerFileRecord features;
  features.source = "../gis/roads.shp", features.layer = "roads", features.kind = "feature", features.name = "Roads";
  aoLayerFileRecord raster;
  raster.source = "air photo.tif", raster.kind = "raster", raster.name = "Air photo";
  raster.visible = false, raster.selectable = false, raster.transparency = 40;
  aoLayerFileRecord drawing;
  drawing.source = "site.dxf", drawing.layer = "walls", drawing.kind = "cad", drawing.name = "Site plan";
  writeText(seeds / "layer_file" / "features", aoFormatLayerFile(features));
  writeText(seeds / "layer_file" / "raster", aoFormatLayerFile(raster));
  writeText(seeds / "layer_file" / "drawing", aoFormatLayerFile(drawing));
}

// An ADH simulation with a set of each kind and a condition on each, as the ADH writer saves it: the
// super file and the boundary-condition file beside it.
void writeAdhFiles(const fs::path& seeds) {
  adhsimrec& sim = adSimulation();
  sim.exists = true;
  sim.groundwater = true;
  sim.nodeSets.push_back({{1, 2, 3, 4}, 3, "bottom"});
  sim.faceSets.push_back({{5}, {1}, 4, "top"});
  sim.faceSetFaceLists.push_back({{1, 5}});
  sim.edgeSets.push_back({{{1, 2}, {2, 3}}, 9, "rim"});
  const int head = xyNewSeries(kAdhSeriesList, {0, 1}, {1.5, 2.5}, "head");
  const int concentration = xyNewSeries(kAdhSeriesList, {0, 2, 4}, {3, 4, 5}, "conc");
  const auto condition = [](int type, const char* name, int series) {
    adhbcrec bc;
    bc.type = type;
    bc.name = name;
    bc.series1 = series;
    return bc;
  };
  adhbcrec pressure = condition(1, "pressure", head), inflow = condition(8, "inflow", concentration),
           wall = condition(15, "wall", head);
  pressure.nodeSetId = 3, inflow.faceSetId = 4, wall.edgeSetId = 9;
  sim.bcs = {pressure, inflow, wall};
  adWriteADHFiles((seeds / "adh_super_file" / "site.ads").string());
  std::error_code ignored;
  fs::rename(seeds / "adh_super_file" / "site.adb", seeds / "adh_bc_file" / "site.adb", ignored);
  adSimulation() = adhsimrec{};
  xyDeleteAllSeries();
}

// Two conceptual models as the map's writer saves them.
void writeConceptModels(const fs::path& seeds) {
  fcNewConceptModel(ptGetMapRoot());
  fcNewConceptModel(ptGetMapRoot());
  fcWriteConceptModelFile((seeds / "conmod_file" / "models.mapatt").string());
  ptResetTree();
}

// A FEMWATER super file of each kind of run (flow, transport, both) as the writer saves it, behind the
// byte that has the opener skip the geometry it names.
void writeFemwaterSuperFiles(const fs::path& seeds) {
  const fs::path scratch = seeds / "femwater-scratch";
  fs::create_directories(scratch);
  fwInstallFemwater();
  for (int type : {0, 1, 2}) {
    femwaterrec& r = fwRecord();
    r = femwaterrec{};
    r.exists = true;
    fwSetSuperFileName((scratch / "site.fws").string());
    r.useExistingGeometry = 1;
    r.simulationType = type;
    r.output.saveMoisture = r.output.saveFlux = 1;
    r.flowPressureHeadFile = "flow.phd";
    if (fwWriteSuperFile())
      writeText(seeds / "femwater_super_file" / ("run" + std::to_string(type)),
                std::string(1, '\1') + fileBytes(scratch / "site.fws"));
  }
  fwRecord() = femwaterrec{};
  fs::remove_all(scratch);
}

// A new UTCHEM simulation on a small grid as a save writes it: the super file and the input file,
// behind the byte that tells the importer which of the two it is.
void writeUtchemFiles(const fs::path& seeds) {
  const fs::path scratch = seeds / "utchem-scratch";
  fs::create_directories(scratch);
  chInstallUtchem();
  gridcreaterec grid;
  grid.numCellsX = 3, grid.numCellsY = 2, grid.numCellsZ = 2;
  grid.lengthX = 30.0, grid.lengthY = 20.0, grid.lengthZ = 20.0;
  const std::string superFile = (scratch / "run.uts").string();
  if (fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false) && chNewSimulation(true)) {
    chSetSuperFilePath(superFile);
    if (chWriteInputFiles(*chGetSimulation(), superFile, nullptr)) {
      writeText(seeds / "utchem_input_file" / "super", std::string(1, '\1') + fileBytes(superFile));
      writeText(seeds / "utchem_input_file" / "input", std::string(1, '\0') + fileBytes(scratch / "run.utc"));
      writeText(seeds / "utchem_solution_list" / "super", fileBytes(superFile));
    }
  }
  chDeleteSimulation();
  daDelete3DGridData(0);
  fs::remove_all(scratch);
}

// An MT3DMS simulation of one species with a point source on a MODFLOW grid, as a save writes it:
// its basic, advection, dispersion, solver, source/sink and super files behind their readers' bytes.
void writeTransportFiles(const fs::path& seeds) {
  const fs::path scratch = seeds / "transport-scratch";
  fs::create_directories(scratch);
  gridcreaterec grid;
  grid.numCellsX = 3, grid.numCellsY = 4, grid.numCellsZ = 2;
  grid.lengthX = 30.0, grid.lengthY = 40.0, grid.lengthZ = 20.0;
  // Rows from north to south and layers from the top: the numbering of MODFLOW and the transport models.
  grid.iAxis = -2, grid.jAxis = 1, grid.kAxis = -3;
  mfLoadModflowSettings(2);
  mfInstallModflowModel();
  mtInstallTransportModel();
  if (fdiBuild3DGrid(grid, 1, nullptr, nullptr, nullptr, false) && mfNewSimulation()) {
    mtNewSimulation();
    mtSimulation().flavour = kMt3dms;
    mtSpecies() = {{"tracer", 1}};
    mtResetStartingConcentrations();
    for (gridcellrec* cell : ge3DGrid().cells) {
      cell->data->transport->prsity = 0.3;
      cell->data->transport->al = 5.0;
    }
    for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::gcg}) mtSimulation().packages[package] = true;
    mtSimulation().advection = std::make_unique<advectionrec>();
    mtInitAdvectionRec(*mtSimulation().advection);
    const std::string base = (scratch / "site").string();
    if (mtInitializeDispersion() && mtInitializeSourceSink() == 1 && mtInitializeMt3dmsGCG()) {
      mtSetCellPointSource(0, 2, 2, 1, 1, {{100.0}}, kPointSourceSpecifiedConc);
      mtWriteModel(4, -1, 0, base.c_str());
    }
    const std::pair<const char*, char> packages[] = {{".btn", 0}, {".adv", 1}, {".dsp", 2}, {".gcg", 3}, {".mts", 4}};
    for (const auto& [extension, reader] : packages)
      if (fs::exists(base + extension))
        writeText(seeds / "transport_files" / (extension + 1), std::string(1, reader) + fileBytes(base + extension));
    if (fs::exists(base + ".ssm"))
      writeText(seeds / "transport_mixing_reaction" / "ssm", std::string(1, '\0') + fileBytes(base + ".ssm"));
  }
  mtDeleteSimulation();
  mtSpecies().clear();
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
  fs::remove_all(scratch);
}

// A WASH123D simulation of every domain, with two chemicals, on the smallest meshes, as a save writes
// it: each of its files is the seed of its reader.
void writeWashFiles(const fs::path& seeds) {
  const fs::path scratch = seeds / "wash-scratch";
  fs::create_directories(scratch);
  const std::string prefix = (scratch / "site").string();
  if (!wsNewSimulation(prefix)) return;
  EWsSimulation& sim = *wsSimulation;
  sim.model3DFlow = sim.model3DTransport = sim.model2DFlow = sim.model1DFlow = true;
  sim.transient = true;
  sim.timeControl.periods = {{2.5, 3, 2, 4, 5}};
  sim.chemicals = {{"Salt", "Not Specified", 0.01, 2.0, 5.0, 1}, {"Tracer", "Not Specified", 0.02, 3.0, 6.0, 2}};
  makeWashMesh(me3DMesh(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, {0, 1, 2, 3}}});
  makeWashFan2DMesh();
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, {1});
  for (int id : {1, 2})
    if (materialrec* material = mlGetMaterialById(id)) mlNewWASHMatRec(material->wash);
  wsiWriteAllFiles(sim, prefix);
  // The super file's first byte skips the meshes it names, which lie beside it only here.
  const std::pair<const char*, const char*> files[] = {
      {".glb", "wash_global_file"}, {".3bc", "wash_3d_flow_file"}, {".3tp", "wash_3d_transport_file"},
      {".2bc", "wash_2d_file"},     {".1bc", "wash_1d_file"},      {".che", "wash_chemistry_file"}};
  for (const auto& [extension, target] : files)
    if (fs::exists(prefix + extension)) writeText(seeds / target / "site", fileBytes(prefix + extension));
  writeText(seeds / "wash_super_file" / "site", std::string(1, '\1') + fileBytes(prefix + ".wss"));
  wsSimulation.reset();
  me2DMesh().Reset();
  me3DMesh().Reset();
  meSet1DMesh(nullptr);
  mlClearMaterials();
  ptResetTree();
  xyDeleteAllSeries();
  fs::remove_all(scratch);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  RecordingUserInterface ui;
  const fs::path seeds = argv[1];
  for (const char* target :
       {"binary_dataset", "binary_step", "ascii_dataset", "zopa_dataset", "text_readers", "text_import", "guid",
        "tree_text", "avi", "units_card", "calculator", "tin_card", "material_card", "variogram_section", "image_groups",
        "dataset_dispatch", "surfer_grid", "map_file", "conmod_file", "shapefile", "dbase_table", "ascii_grid", "dem_usgs", "dem_dted", "dem_text_grids", "dem_bil", "iso8211",
        "mf2k_arrays", "modflow_results", "modflow_packages", "mf2k_packages", "modpath_files", "budget_file", "query_file", "seep2d_files", "seep2d_solution_ascii", "seep2d_solution_binary", "modaem_results",
        "femwater_bc_data", "image_cards", "world_files", "art3d_file", "art3d_solution", "layer_file", "adh_super_file",
        "adh_bc_file", "femwater_solution", "wash_super_file", "wash_global_file", "wash_3d_flow_file",
        "wash_3d_transport_file", "wash_2d_file", "wash_1d_file", "wash_chemistry_file", "femwater_super_file",
        "utchem_input_file", "utchem_solution_list", "transport_files", "transport_mixing_reaction"}) {
    fs::create_directories(seeds / target);
  }
  writeDataSets(seeds);
  sdtstest::Transfer transfer;
  transfer.cells = {{1, 2, 3}, {4, -32767, 6}};
  transfer.Place(500000, 4000000);
  transfer.Write(seeds / "iso8211", "SEED");
  writeText(seeds / "guid" / "guid", utGuidToText(newGuid()));
  // The first byte picks the reader: odd ARC/INFO, even GRASS.
  writeText(seeds / "ascii_grid" / "arc",
            "\x01ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n1 2 3\n4 -9999 6\n");
  writeText(seeds / "ascii_grid" / "grass",
            std::string(1, '\0') + "north: 2\nsouth: 0\neast: 3\nwest: 0\nrows: 2\ncols: 3\n1 2 3\n4 5 6\n");
  writeTree(seeds);
  writeFilm(seeds);
  writeTins(seeds);
  writeMaterials(seeds);
  writeVariograms(seeds);
  writeImageGroups(seeds);
  writeMapFiles(seeds);
  writeDrawings(seeds);
  writeModflowFiles(seeds);
  writeModflowPackages(seeds);
  writeModpathAndBudgetFiles(seeds);
  GDALAllRegister();
  writeDems(seeds);
  writeShapefiles(seeds);
  writeLayerFiles(seeds);
  writeAdhFiles(seeds);
  writeConceptModels(seeds);
  writeFemwaterSolutions(seeds);
  writeWashFiles(seeds);
  writeFemwaterSuperFiles(seeds);
  writeUtchemFiles(seeds);
  writeTransportFiles(seeds);
  // The dataset files of the other targets serve here too, with the older text files.
  for (const char* kind : {"ascii_dataset", "binary_dataset"})
    for (const auto& seed : fs::directory_iterator(seeds / kind))
      fs::copy_file(seed.path(), seeds / "dataset_dispatch" / (std::string(kind) + "_" + seed.path().filename().string()));
  writeText(seeds / "dataset_dispatch" / "scalar", "SCALAR\nND 3\nSTAT 1\nTS 1\n1\n0\n1\n1\n2\n3\n");
  writeText(seeds / "dataset_dispatch" / "vector", "VECTOR\nND 3\nTS 1\n3 4 0\n0 2 0\n0 0 3\n");
  writeText(seeds / "units_card" / "units", gnFormatUnitsCard());
  writeText(seeds / "femwater_bc_data" / "cards",
            "3DFEMWBC\nT1  a title\nOP1  11\nOC1  1 0 1 2\n1\n2\nMP2 1 1 1 1 0 0 0 0 0.3 1\nSP1 1 5 0 0\n"
            "XY1 5 2 0 0 0 0.0 moist\n-1 0.1\n0 0.3\nXY1 6 1 0 0 0 0.0 constant\n0.000 2\nPS1 1 6\n"
            "WSN 2 deep well\n1\n5\nDB1 2 6\nRS1 1 1 6\nCB2 1 2 5\nRS3   0     -1\nICH  0 1\nEND\nICHD\t\"x.phd\"\n");
  writeText(seeds / "seep2d_files" / "narrow",
            "Dam\n    3    1    1    1 PLNE         0    F      62.4    0\n    1       0.5      0.25        10\n"
            "    1 0  1         0         0       7.5\n    2 0  2        10         0\n    3 0 -1         5         8"
            "     0.125\n    1    1    2    3    3    1\n    1    2       0.5\n");
  // A SEEP2D section on the fuzz mesh of 3 points, and the binary form of the same cards.
  writeText(seeds / "seep2d_solution_ascii" / "section",
            "DATASET\nOBJTYPE \"mesh2d\"\nBEGSEEP\nND 3\nNAME \"flowrate\"\nTS 0 1.0\n-2\n3\n5\nENDDS\n");
  writeSeep2dBinarySection(seeds / "seep2d_solution_binary" / "section");
  writeText(seeds / "seep2d_files" / "super", "SEEPSUP\nSEEP\t\"dam.s2d\"\nODAT\t\"dam.out\"\nBSMT  1\n");
  // ModAEM's inquiry and trace files, in its plain and its headed forms.
  writeText(seeds / "modaem_results" / "plain", "wl0 3\nls1 4 0 9 9 2 9 3\nls2 2 0 0 x 9 9 9 3 9 9 4\n");
  writeText(seeds / "modaem_results" / "headed",
            "#LS1, ID, VTX, X1, Y1, X2, Y2, LENGTH, SPEC_HEAD, STRENGTH\nLS1, 2, 1, 0, 3, 3, 3, 3, 90, 9.2\n"
            "#WL0, ID, X, Y, DISCHARGE, RADIUS, CHECK_HEAD, UN_HEAD, WT_HEAD, SCR_HEAD, DDN, DRY\n"
            "WL0, 1, 2, 0, 1, 0.5, 9, 9, 9, 9, 0, T\n");
  writeText(seeds / "modaem_results" / "traces",
            "WL0 1\nSTART 1 2 3 0 0 -1 7\n 1 3 3 1 0\nEND 1 4 3 2 0 1 0 0 0\n");
  // An ART3D simulation file of each run type, as the writer sets them down.
  const std::string art3d = "ART3D\nGRIDFILE \"site.3dg\"\nOBSCOV \"\"\nSOURCE 50 20\nNUMSPEC 2\nSPECNAMES \"PCE\" \"TCE\" \n"
                            "YIELD\n0 0 \n0.792 0 \nTIME 1000 20\n" + gnFormatUnitsCard() + "REFTIME d 0 1900 1 1 0 0 0\n";
  writeText(seeds / "art3d_file" / "forward", art3d + "SIMTYPE 0\nPARAM retard 2.8\nPARAM kPCE 2.3\nPARAM cPCE 100\n");
  writeText(seeds / "art3d_file" / "estimation", art3d + "SIMTYPE 1\nMAXITER 250\nMAXFUNCALLS 300\nABSTOL 0.001\n"
                                                        "RELTOL 0.001\nPARAM retard 2.8 2.6 3 1\nPARAM kTCE 0.03 0 0 1\n");
  writeText(seeds / "art3d_file" / "stochastic", art3d + "SIMTYPE 2\nSTOCH 100\nPARAM velocity 1.5 1 2 1 0 0.15\n"
                                                        "PARAM cTCE 0 0 0 1 1 0\n");
  // The ART3D solution files, the first byte choosing ".dss", ".sto" or ".art".
  writeText(seeds / "art3d_solution" / "dss", std::string(1, '\0') + "DATA \"tce.dat\"\r\nDATA\nDATA dce.dat\n");
  writeText(seeds / "art3d_solution" / "sto", std::string(1, '\1') + "STORUN run1.dss\nSTORUN\nSTORUN \"run 2.dss\"\n");
  writeText(seeds / "art3d_solution" / "art", std::string(1, '\2') + art3d);
  writeText(seeds / "text_import" / "boreholes", std::string("\x0b\x01") + "Name,X,Y\n\"B 1\",1.5,2\nB2,3,4\n");
  writeText(seeds / "text_import" / "fixed", std::string("\x41\x04") + "abcde fghij klmno\nconc|1/2/2003 x\n");
  const char* expressions[] = {"a+b*2", "max(a:all)-ave(a)", "sqrt(abs(a:1/(b-1)))^2", "log(trunc(a))+ln(b)"};
  for (int i = 0; i < 4; ++i) writeText(seeds / "calculator" / std::to_string(i), expressions[i]);
  const char* surferGrids[] = {"DSAA\n3 2\n0 10\n0 5\n1 2\n-5 1 2\n3 4 9\n",
                               "title\r\nDSAA\r\n4 3\r\n-1.5e3 2e3\r\n7 8\r\n0 1.70141e38\r\n1 2 3 4 5\r\n6 7 8 9 10 11 12\r\n"};
  for (int i = 0; i < 2; ++i) writeText(seeds / "surfer_grid" / std::to_string(i), surferGrids[i]);
  writeText(seeds / "image_cards" / "card", "IMAGE\nTIFF \"photo.tif\"\nIMREGPTS\nPT1 10 10 1.0 2.0\nPT2 20, 10, 3, 4\nPT3 20 30 5 6\n");
  writeText(seeds / "world_files" / "north_up", "2\n0\n0\n-2\n100\n500\n");
  writeText(seeds / "world_files" / "rotated", "0.5\n0.25\n-0.125\n-0.5\n1000.75\n2000.5\n");
  return 0;
}
