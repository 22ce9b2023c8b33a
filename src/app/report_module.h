#pragma once

// The progress report's window is a module of its own, kutyapik-report.so: Qt Charts and the
// OpenGL libraries it brings cost every start time and memory, and most players never open the
// report. The program loads the module the first time the report is asked for.
//
// The module runs as the program's own code, so it is looked for only in folders as trusted as
// the program: the program's own folder (a build tree keeps it beside the program), then the
// folder the install puts it in. Never the current folder, never a folder named by the
// environment or the command line; always by its absolute path. Before it is loaded, a look at
// the opened file refuses anything but a plain file, so that a FIFO at its name cannot hold the
// window's thread, and a file cut short, which the loader would map past its end; the file loaded
// is then the one looked at, through its open descriptor. Once loaded, it stays loaded: its
// windows may live until the program ends.

#include <filesystem>
#include <string>
#include <vector>

#include "report_entry.h"

namespace kutyapik {

// The module's file name, the same in every folder.
inline constexpr char kReportModuleName[] = "kutyapik-report.so";

// The folders to look in, in order: `programFolder`, then the installed module folder.
std::vector<std::filesystem::path> reportModuleFolders(const std::filesystem::path& programFolder);

// Loads the module from the first of `folders` that holds anything at its name (a folder that is
// not an absolute path is passed over) and returns the address of its entry `entryName`; null
// when there is none or it cannot be loaded, with why in `whyNot` (one line, naming the file or
// the folders looked in). Loading again what is already loaded costs nothing.
void* loadReportModuleEntry(const std::vector<std::filesystem::path>& folders,
                            const char* entryName, std::string& whyNot);

// The window's entry and the page's, as loadReportModuleEntry() finds them.
ReportEntry loadReportEntry(const std::vector<std::filesystem::path>& folders, std::string& whyNot);
ReportPdfEntry loadReportPdfEntry(const std::vector<std::filesystem::path>& folders,
                                  std::string& whyNot);

}  // namespace kutyapik
