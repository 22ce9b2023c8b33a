#pragma once

// Where this program finds its sounds and plane picture: see DataFiles.

#include "data_files.h"

namespace kutyapik {

// The current folder, then the folder of the running program, then the data folder the package
// installs to. Needs the QCoreApplication to exist.
DataFiles programDataFiles();

}  // namespace kutyapik
