/*
 * Decides where the file store finds assets: through the host's getAssetBytes when it has one,
 * otherwise in a folder located from this library's own path.
 */
#include "host/jni/JniAssets.h"

#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "generic/puzzle/HostServices.h"
#include "host/jni/JniHelper.h"
#include "host/jni/JniHostServices.h"

void JniAssets::install(const JniHostServices& host) {
    if (!host.has(host_interface::kGetAssetBytes)) {
        HostServices::logMissingMethod(host_interface::kGetAssetBytes, JniHelper::getLogTag());
        addBesideLibrary();
        return;
    }
    // Captures nothing and asks for the current host at each read, so it does not rely on the host
    // reference given to install.
    engine::FileStore::getInstance().setAssetReader([](const std::string& name) {
        std::optional<std::string> bytes;
        HostServices::get().getAssetBytes(name, bytes);
        return bytes;
    });
}

void JniAssets::addBesideLibrary() {
    Dl_info library{};
    // The address of a function in this library makes dladdr report this library's file.
    if (dladdr(reinterpret_cast<void*>(&JniAssets::addBesideLibrary), &library) == 0 ||
        !library.dli_fname) {
        return;
    }
    std::error_code error;
    const std::filesystem::path folder =
        (std::filesystem::canonical(library.dli_fname, error).parent_path() / kFromLibrary)
            .lexically_normal();
    // The error from canonical is tested first, because is_directory writes to the same variable.
    if (error || !std::filesystem::is_directory(folder, error)) {
        engine::log(engine::LogPriority::Warn, JniHelper::getLogTag(),
                    "no assets in %s: fonts and images will be missing", folder.c_str());
        return;
    }
    engine::FileStore::getInstance().addSearchPath(folder.string());
}
