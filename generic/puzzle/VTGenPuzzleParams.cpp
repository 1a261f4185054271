/*
 * Fills a parameter object from the host's values and refuses it when either file path is null.
 */
#include "generic/puzzle/VTGenPuzzleParams.h"

using engine::StringObject;

VTGenPuzzleParams* VTGenPuzzleParams::create(StringObject* puzzleId, StringObject* cafPath,
                                             StringObject* savePath, StringObject* volumeId,
                                             int volumeSize, int puzzleIndex) {
    return engine::createObject<VTGenPuzzleParams>(puzzleId, cafPath, savePath, volumeId,
                                                   volumeSize, puzzleIndex);
}

bool VTGenPuzzleParams::init(StringObject* puzzleId, StringObject* cafPath, StringObject* savePath,
                             StringObject* volumeId, int volumeSize, int puzzleIndex) {
    // Both paths are required.
    if (!cafPath || !savePath) {
        return false;
    }
    // Only the two paths were checked, and only for null: the identifier and volume id may be null
    // here, so readers of their getters must allow for that.
    puzzleId_.reset(puzzleId);
    cafPath_.reset(cafPath);
    savePath_.reset(savePath);
    volumeId_.reset(volumeId);
    volumeSize_ = volumeSize;
    puzzleIndex_ = puzzleIndex;
    return true;
}
