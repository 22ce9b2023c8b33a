#include "report_module.h"

#include <dlfcn.h>

#include <unistd.h>

#include <system_error>

#include "module_extent.h"
#include "open_data_file.h"

namespace kutyapik {

std::vector<std::filesystem::path> reportModuleFolders(const std::filesystem::path& programFolder) {
    return {programFolder, KUTYAPIK_MODULE_DIR};
}

void* loadReportModuleEntry(const std::vector<std::filesystem::path>& folders,
                            const char* entryName, std::string& whyNot) {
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
        const OpenDataFile opened(file);
        if (!opened.isOpen()) {
            whyNot = file.string() + " " + opened.problem();
            return nullptr;
        }
        if (std::string cut = whyModuleIsCutShort(opened.descriptor(), opened.stamp().size);
            !cut.empty()) {
            whyNot = file.string() + " " + cut;
            return nullptr;
        }
        // The file that was looked at is the one loaded, through its open descriptor: a FIFO or
        // another file put at the name in between is never opened.
        const std::string checked = "/proc/self/fd/" + std::to_string(opened.descriptor());
        if (access(checked.c_str(), F_OK) != 0) {
            whyNot = file.string() + " cannot be loaded as it was checked: no /proc/self/fd";
            return nullptr;
        }
        // Local: no library loaded later binds to the module's symbols by chance. Now: a module
        // that lacks a symbol fails here, not when the report is half made.
        void* module = dlopen(checked.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            // The loader names what it opened; the message names the module's own path.
            const char* loaderError = dlerror();
            whyNot = loaderError != nullptr ? loaderError : file.string();
            if (whyNot.starts_with(checked)) {
                whyNot.replace(0, checked.size(), file.string());
            }
            return nullptr;
        }
        void* entry = dlsym(module, entryName);
        if (entry == nullptr) {
            // Left loaded, like a module that works: what it started when loaded is never
            // unmapped under it.
            whyNot = file.string() + " has no " + entryName + ": another version's module";
            return nullptr;
        }
        return entry;
    }
    whyNot = std::string("no ") + kReportModuleName + " in " +
             (lookedIn.empty() ? std::string("any folder") : lookedIn);
    return nullptr;
}

ReportEntry loadReportEntry(const std::vector<std::filesystem::path>& folders,
                            std::string& whyNot) {
    return reinterpret_cast<ReportEntry>(loadReportModuleEntry(folders, kReportEntryName, whyNot));
}

ReportPdfEntry loadReportPdfEntry(const std::vector<std::filesystem::path>& folders,
                                  std::string& whyNot) {
    return reinterpret_cast<ReportPdfEntry>(
        loadReportModuleEntry(folders, kReportPdfEntryName, whyNot));
}

}  // namespace kutyapik
