#pragma once
// The folder of the lat/lon conversion tables, chosen once at start-up and handed to the
// coordinate conversion, which installs the receiver.
#include <functional>
#include <string>

void daSetLatLonFolderReceiver(std::function<void(const std::string& folder)> receiver);
// The stored "LatLon"/"path" without trailing blanks, or the program's "latlon" folder when it is
// missing or blank; handed to the receiver and returned.
std::string daInitLatLonFolder();
