// The application's assets (fonts, images). A host with getAssetBytes serves them itself (on a
// device, from its package through its AssetManager); for one without, they are read from the
// folder "assets" beside the folder that holds the library (lib/libtessera.so, assets/...), as a
// package laid out on disk has them.
#pragma once

class JniHostServices;

class JniAssets {
public:
    JniAssets() = delete;

    static constexpr const char* kFolderName = "assets";

    // Gives the file store the host's reader, or else (the missing method logged) that folder.
    static void install(const JniHostServices& host);

private:
    // Adds the folder to the asset search paths; a missing one is logged.
    static void addBesideLibrary();
};
