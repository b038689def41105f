#pragma once
// The settings groups that the settings loader keeps itself: the version of the settings table
// ("Version"/"INI Version") and the module shown ("Current Module"/"Module").

// The version this program writes.
constexpr double CURRENT_INI_VERSION = 1536;
// Tables older than these keep the view in legacy keys, or number the modules 3 higher.
constexpr double INI_VERSION_VIEW_EXCHANGE = 1024;
constexpr double INI_VERSION_MODULE_NUMBERS = 1280;

// Mode 1 writes the current version; mode 0 reads the table's version (-1 when the table has none,
// the current version when no table is open); mode 2 sets the current version.
void ExchangeIniVersion(int mode);
double GetIniVersion();

// Modes 0 and 1 exchange the module; mode 0 and 2 start from module 0. Returns the module to show
// after a read: the stored one, 3 less for a table older than version 1280.
int ExchangeCurrentModule(int mode, int currentModule);
