#pragma once
// The width and decimal places of every dBase field made from a real-valued coverage attribute,
// kept in the settings section "GIS".
struct gisexportsettings {
  int numberWidth = 16;
  int numberDecimals = 3;
};

gisexportsettings& giExportSettings();
// 0 defaults, then the stored values; 1 stores them; 2 defaults only.
void giExchangeSettings(int mode);
