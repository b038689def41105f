#pragma once
// What the source list of "Connect to Database..." offers and how its choice becomes a connection
// string.
#include <string>
#include <vector>

struct OdbcDataSource {
  std::string name;
  std::string description;
};

// The user and system data sources of the driver manager.
std::vector<OdbcDataSource> odDataSources();
// The typed connection string, with "DSN=" of the chosen source first when it names neither a
// source nor a driver, and "PWD=" of the password when one is given; values are braced, so a ';'
// in them cannot add an attribute.
std::string odComposeConnectionString(const std::string& dataSource, const std::string& typed,
                                      const std::string& password);
// The value in braces, a closing brace doubled.
std::string odBraceValue(const std::string& value);
