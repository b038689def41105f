/*
 * The constructor does all the work: it registers GDAL's drivers, fills the three bands row by row
 * and closes the dataset, so path() names a finished file once the object exists. The destructor
 * deletes that file, so the object has to outlive whatever opens it by path.
 */
#pragma once
// A 4096 x 4096 RGB GeoTIFF of one unit a pixel written through GDAL into the temporary folder for the
// image benches, removed with the object.
#include <gdal.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

constexpr int kLargeImageSide = 4096;

class LargeImageFile {
 public:
  explicit LargeImageFile(const char* name) : path_((std::filesystem::temp_directory_path() / name).string()) {
    GDALAllRegister();
    GDALDatasetH image =
        GDALCreate(GDALGetDriverByName("GTiff"), path_.c_str(), kLargeImageSide, kLargeImageSide, 3, GDT_Byte, nullptr);
    std::vector<unsigned char> row(kLargeImageSide);
    for (int band = 1; band <= 3; ++band)
      for (int y = 0; y < kLargeImageSide; ++y) {
        // The mask wraps the sum into a byte: band 2, x 200, y 10 gives 410, stored as 154.
        for (int x = 0; x < kLargeImageSide; ++x) row[x] = static_cast<unsigned char>((x * band + y) & 0xFF);
        if (GDALRasterIO(GDALGetRasterBand(image, band), GF_Write, 0, y, kLargeImageSide, 1, row.data(), kLargeImageSide,
                         1, GDT_Byte, 0, 0) != CE_None)
          throw std::runtime_error("GDAL could not write the image " + path_);
      }
    // North-up: the top edge lies at y 4096 and each row steps down by 1, so the image covers 0 to
    // 4096 both ways.
    double transform[6] = {0, 1, 0, kLargeImageSide, 0, -1};
    GDALSetGeoTransform(image, transform);
    GDALClose(image);
  }
  ~LargeImageFile() { std::filesystem::remove(path_); }
  LargeImageFile(const LargeImageFile&) = delete;
  LargeImageFile& operator=(const LargeImageFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
