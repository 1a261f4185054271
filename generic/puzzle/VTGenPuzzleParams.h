// What the host names when it asks for a puzzle: identifier, file paths, volume and place in it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

// It has no setters: init gives the values, and the getters then lend plain pointers to strings
// the object's own references hold.
class VTGenPuzzleParams : public engine::RefObject {
public:
    static VTGenPuzzleParams* create(engine::StringObject* puzzleId, engine::StringObject* cafPath,
                                     engine::StringObject* savePath, engine::StringObject* volumeId,
                                     int volumeSize, int puzzleIndex);
    // Returns false when cafPath or savePath is null, before any field is assigned, so a fresh
    // object keeps its defaults.
    bool init(engine::StringObject* puzzleId, engine::StringObject* cafPath,
              engine::StringObject* savePath, engine::StringObject* volumeId, int volumeSize,
              int puzzleIndex);

    virtual engine::StringObject* getPuzzleId() const { return puzzleId_.get(); }
    virtual engine::StringObject* getCafPath() const { return cafPath_.get(); }
    virtual engine::StringObject* getSavePath() const { return savePath_.get(); }
    virtual engine::StringObject* getVolumeId() const { return volumeId_.get(); }
    virtual int getVolumeSize() const { return volumeSize_; }
    virtual int getPuzzleIndex() const { return puzzleIndex_; }

private:
    engine::RefPtr<engine::StringObject> puzzleId_;
    engine::RefPtr<engine::StringObject> cafPath_;
    engine::RefPtr<engine::StringObject> savePath_;
    engine::RefPtr<engine::StringObject> volumeId_;
    int volumeSize_ = 0;
    // Starts at -1, like the index VTGenPuzzle keeps, until init stores the caller's number.
    int puzzleIndex_ = -1;
};
