// The application's assets (fonts, images) for a host that ships them as a package does: the
// folder "assets" beside the folder that holds the library (lib/libtessera.so, assets/...).
#pragma once

class JniAssets {
public:
    JniAssets() = delete;

    static constexpr const char* kFolderName = "assets";

    // Adds that folder to the asset search paths; a missing one is logged.
    static void addBesideLibrary();
};
