#pragma once
// The image commands of the explorer: Register Image..., Crop Collar, Uncrop Collar, Export World File..., Zoom To Image
// Extents and the image root's Transparency..., with their enabling; and the image module itself.
enum : int {
  CMD_IMAGE_EXPORT_WORLD_FILE = 38572, CMD_IMAGE_CROP_COLLAR = 38573, CMD_IMAGE_UNCROP_COLLAR = 38609,
  CMD_IMAGE_ZOOM_TO_EXTENTS = 38578, CMD_IMAGE_TRANSPARENCY = 38590, CMD_IMAGE_REGISTER = 38571,
};

void imInstallImageModule();
