#pragma once
// The display themes in the project file: the group "Display Templates" with "Num. Templates",
// "Template names", "Template GUIDs" and one group per theme.
#include <hdf5.h>

#include <string>

// Writes every theme of the explorer, in explorer order, into the project file being written;
// nothing without themes. A theme whose stored settings cannot be read is written with its choice
// alone (the failure is reported). Throws ZQFileError.
void daiWriteHdf5DisplayTemplates(hid_t file, int compression);
// Once the file just written has replaced the one at path: the themes that read from path find
// their groups there under the names they were written with.
void daiDisplayTemplatesRewritten(const std::string& path);
// Once the project has been saved to path (Save or Save As): the themes that read from a project
// file read their groups from path from now on.
void daiDisplayTemplatesSavedInto(const std::string& path);
// Creates the themes stored in the project file being read (path: that file) under the "Display
// Themes" root; they read their settings from that file until they are captured again or the
// project is saved to another file. Nothing when the group is missing, or the names and
// identifiers are missing, empty or of unequal length.
// Throws ZQFileError for lists that exist but cannot be read.
void daiReadHdf5DisplayTemplates(hid_t file, const std::string& path);
