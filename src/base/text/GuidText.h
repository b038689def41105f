#pragma once
// The text form of GUIDs, as objects are identified across files: 36 characters, lower-case
// hexadecimal digits in groups of 8-4-4-4-12 joined by hyphens, without braces.
#include <string>
#include <string_view>

#include "platform/Guid.h"

std::string utGuidToText(const Guid& guid);
void utSetGuidText(std::string& text, const Guid& guid);
// The GUID a text denotes (upper-case digits accepted). A text that is not a GUID in this form
// gives the all-zero GUID.
Guid utParseGuid(std::string_view text);
// utParseGuid into the destination; always true.
bool utTextToGuid(std::string_view text, Guid& guid);
