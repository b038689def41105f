#pragma once
// The project file's "Solutions" group: the list of the project's model solutions, written at a save
// and read after the models, when each entry is loaded again from its files by the reader that its
// model registered for its kind. Kinds without a reader (simulators not built yet) are skipped.
#include <hdf5.h>

#include <functional>
#include <string>

// Reads one listed solution: path is the stored file made absolute against the project folder;
// askAgain is the project read's flag for asking after missing files (daFindExternalFile).
using SolutionKindReader = std::function<void(const std::string& path, bool& askAgain)>;
// kind: compared without case ("modfsol", ...). An empty reader removes the kind's. The reader also
// reads a text project's card of the kind's keyword (daSetProjectSolutionCardReader).
void daSetSolutionKindReader(const std::string& kind, SolutionKindReader reader);

// Reads every entry of "Solutions" under the file's root; nothing when the group is missing or its
// two lists are empty or of unequal length.
void daiReadHdf5Solutions(hid_t file, const std::string& projectFolder, bool& askAgain);

// Registers the group's writer and reader with the project writer and reader.
void daInstallSolutionsGroup();
