// The application's assets (fonts, images). A host with getAssetBytes serves them itself (on a
// device, from its package through its AssetManager); for one without, they are read from where
// the installed package puts them beside the library (lib/libtessera.so and
// share/tessera/assets/...), as a build tree has them too.
#pragma once

class JniHostServices;

class JniAssets {
public:
    JniAssets() = delete;

    // The assets' folder from the library's.
    static constexpr const char* kFromLibrary = TESSERA_ASSETS_FROM_LIBRARY;

    // Gives the file store the host's reader, or else (the missing method logged) that folder.
    static void install(const JniHostServices& host);

private:
    // Adds the folder to the asset search paths; a missing one is logged.
    static void addBesideLibrary();
};
