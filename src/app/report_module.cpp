#include "report_module.h"

#include <dlfcn.h>

#include <system_error>

#include "open_data_file.h"

namespace kutyapik {

std::vector<std::filesystem::path> reportModuleFolders(const std::filesystem::path& programFolder) {
    return {programFolder, KUTYAPIK_MODULE_DIR};
}

ReportEntry loadReportEntry(const std::vector<std::filesystem::path>& folders,
                            std::string& whyNot) {
    std::string lookedIn;
    for (const std::filesystem::path& folder : folders) {
        if (!folder.is_absolute()) {
            continue;
        }
        const std::filesystem::path file = folder / kReportModuleName;
        std::error_code error;
        if (std::filesystem::symlink_status(file, error).type() ==
            std::filesystem::file_type::not_found) {
            lookedIn += (lookedIn.empty() ? "" : " or ") + folder.string();
            continue;
        }
        if (const OpenDataFile opened(file); !opened.isOpen()) {
            whyNot = file.string() + " " + opened.problem();
            return nullptr;
        }
        // Local: no library loaded later binds to the module's symbols by chance. Now: a module
        // that lacks a symbol fails here, not when the report is half made.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* loaderError = dlerror();
            whyNot = loaderError != nullptr ? loaderError : file.string();
            return nullptr;
        }
        void* entry = dlsym(module, kReportEntryName);
        if (entry == nullptr) {
            // Left loaded, like a module that works: what it started when loaded is never
            // unmapped under it.
            whyNot = file.string() + " has no " + kReportEntryName + ": another version's module";
            return nullptr;
        }
        return reinterpret_cast<ReportEntry>(entry);
    }
    whyNot = std::string("no ") + kReportModuleName + " in " +
             (lookedIn.empty() ? std::string("any folder") : lookedIn);
    return nullptr;
}

}  // namespace kutyapik
