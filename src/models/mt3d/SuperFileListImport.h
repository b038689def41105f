#pragma once
// Taking the species or the reaction parameters of an existing transport super file: the readers of
// those cards come with the transport file module, which installs them; the Define Species and
// Define Parameters dialogs offer Import... only once their reader is there.
#include <string>

// Reads the cards of the file into the global list; false when the file cannot be read.
using MtSuperFileListReader = bool (*)(const std::string& path);
void mtSetSpeciesSuperFileReader(MtSuperFileListReader reader);
void mtSetParameterSuperFileReader(MtSuperFileListReader reader);
bool mtHasSpeciesSuperFileReader();
bool mtHasParameterSuperFileReader();
// The installed reader's answer; false without one.
bool mtReadSpeciesFromSuperFile(const std::string& path);
bool mtReadParametersFromSuperFile(const std::string& path);

// Asks (OK/Cancel) whether the question's list may go when `replacing`, then for a super file
// ("Enter Super File Name", the box preset to the pattern). True with the path when the user went on.
bool mtiAskSuperFileToImport(const char* question, bool replacing, const char* pattern, std::string& path);
