#pragma once
// The GIS map's test data, written by GDAL/OGR through Python: a GeoPackage with a point, a
// multipoint, a line and a polygon class, a five-town point class with populations, a single-point
// shapefile, a GeoTIFF and a drawing. And a TIN layer double, since no GDAL driver reads TINs.
#include <string>

#include "data/tree/ProjectTree.h"
#include "gis/map/GisLayer.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapWindows.h"
#include "gis/shapefile/OgrFiles.h"
#include "platform/RecordingUserInterface.h"

inline bool writeGisMapData(const ShapefileFolder& files) {
  return runOgr(files, R"(
from osgeo import gdal
gdal.UseExceptions()
source = ogr.GetDriverByName('GPKG').CreateDataSource(folder + 'data.gpkg')
out = source.CreateLayer('wells', geom_type=ogr.wkbPoint)
out.CreateField(ogr.FieldDefn('NAME', ogr.OFTString))
add(out, 'POINT (10 20)', NAME='north')
add(out, 'POINT (30 40)', NAME='south')
out = source.CreateLayer('towns', geom_type=ogr.wkbMultiPoint)
add(out, 'MULTIPOINT ((0 0),(5 5))')
out = source.CreateLayer('rivers', geom_type=ogr.wkbLineString)
add(out, 'LINESTRING (0 0,100 50)')
out = source.CreateLayer('lakes', geom_type=ogr.wkbPolygon)
add(out, 'POLYGON ((50 50,50 80,90 80,90 50,50 50))')
source = None
source = ogr.GetDriverByName('GPKG').CreateDataSource(folder + 'cities.gpkg')
out = source.CreateLayer('cities', geom_type=ogr.wkbPoint)
out.CreateField(ogr.FieldDefn('POP', ogr.OFTInteger))
for i, pop in enumerate([50, 150, 200, 90, 300]):
    add(out, 'POINT (%d 0)' % i, POP=pop)
source = None
source, out = layer('spring', ogr.wkbPoint, [('ID', ogr.OFTInteger)])
add(out, 'POINT (7 9)', ID=1)
source = None
raster = gdal.GetDriverByName('GTiff').Create(folder + 'dem.tif', 4, 3, 1, gdal.GDT_Float32)
raster.SetGeoTransform([100, 10, 0, 230, 0, -10])
raster.GetRasterBand(1).Fill(5)
raster = None
source = ogr.GetDriverByName('DXF').CreateDataSource(folder + 'site.dxf')
out = source.CreateLayer('entities')
add(out, 'LINESTRING (0 0,20 10)')
source = None
)");
}

// The data written, an empty tree and the GIS module as at program start, messages recorded.
class GisMapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_OGR();
    ASSERT_TRUE(writeGisMapData(files));
    ptResetTree();
    aoResetGisModule();
    aoSetMapWindows({});
  }
  void TearDown() override {
    ptResetTree();
    aoResetGisModule();
    aoSetMapWindows({});
  }

  ShapefileFolder files;
  RecordingUserInterface ui;
};

// A TIN layer of the map: a fixed extent, nothing to draw, no transparency.
class TinLayerDouble : public aoLayer {
 public:
  aoLayerKind Kind() const override { return aoLayerKind::Tin; }
  bool GetExtent(aoEnvelope& extent) const override {
    extent = {0, 0, 10, 10};
    return true;
  }
  void Draw() const override {}
  std::string GetSource() const override { return {}; }
  bool SupportsTransparency() const override { return false; }
};
