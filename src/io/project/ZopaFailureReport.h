#pragma once
// How a project read or write tells the user that the data-format library failed: its collected
// messages in one error-list box, or the fallback text as a warning when it collected none.
#include <string>

void daiReportZopaFailure(const std::string& fallback, const std::string& title, const std::string& header);
