#pragma once
// The saved queries kept between runs in "kvxquery.ini": one "Query List" section of the settings
// store's text form.
#include <string>

struct odquerylist;

// Reads the file's queries onto the end of the list, or writes the list; false when the file cannot
// be loaded or created. Counts in the file never reach past the values it holds.
bool odQueryListDefaults(odquerylist& list, const std::string& fileName, bool write);
// The user's copy, or the program folder's when the user has none yet.
bool odLoadQueryList(odquerylist& list);
// Into the user's settings folder (the program folder is often read-only); the program folder when
// that fails, and a warning when neither can be written.
bool odSaveQueryList(const odquerylist& list);
// Where the user's copy lives.
std::string odUserQueryFileName();
