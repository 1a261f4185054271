// The one puzzle being played: it reads the puzzle and save files, builds the format objects and
// the board model through the shared factory, keeps the play-time clock and writes the save file
// at every closing notification.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatData.h"
#include "generic/format/VTGenFormatHeader.h"
#include "generic/format/VTGenFormatPuzzle.h"
#include "generic/format/VTGenFormatSave.h"
#include "generic/model/VTGenModelBoard.h"
#include "generic/puzzle/VTGenPuzzleParams.h"

class VTGenPuzzle : public engine::RefObject {
public:
    static constexpr const char* kCafFileName = "caf.xml";
    static constexpr const char* kSaveFileName = "save.xml";
    static constexpr const char* kSaveNamespace = "http://www.vantorgames.com/xsd/puzzle/save";

    VTGenPuzzle() = default;
    ~VTGenPuzzle() override;

    // Replaces the main puzzle by a new one read from the parameters' files.
    static VTGenPuzzle* loadPuzzle(VTGenPuzzleParams* params);
    static VTGenPuzzle* mainPuzzle();
    // Releases the main puzzle (at exit, and between tests).
    static void unloadMainPuzzle();

    virtual VTGenFormatPuzzle* getPuzzleType() const { return puzzleType_.get(); }
    virtual VTGenFormatSave* getSaveType() const { return saveType_.get(); }
    virtual VTGenModelBoard* getBoard() const { return board_.get(); }
    virtual bool getIsSolved() const { return isSolved_; }
    virtual bool getIsNeedSave() const { return isNeedSave_; }
    // The documents as read are released once converted: both are empty after the load; the
    // save document is the one getSavedPuzzle last built.
    virtual const pugi::xml_document& getPuzzleCaf() const { return puzzleCaf_; }
    virtual const pugi::xml_document& getPuzzleSave() const { return puzzleSave_; }
    virtual engine::StringObject* getCafID() const { return cafID_.get(); }
    virtual engine::StringObject* getFamily() const { return family_.get(); }
    virtual engine::StringObject* getVariant() const { return variant_.get(); }
    virtual engine::StringObject* getModel() const { return model_.get(); }
    virtual engine::StringObject* getSerialNumber() const { return serialNumber_.get(); }
    virtual engine::StringObject* getVolumeId() const { return volumeId_.get(); }
    virtual int getVolumeSize() const { return volumeSize_; }
    virtual int getPuzzleIndex() const { return puzzleIndex_; }
    virtual bool getPlayTimePaused() const { return playTimePaused_; }
    virtual void setPlayTimePaused(bool paused);

    void injectParams(VTGenPuzzleParams* params);
    // Family, variant and serial number; "" when one is missing or longer than 100 characters.
    engine::StringObject* getPuzzleId() const;
    // The identifier the puzzle file's document gives, by the same rule.
    static std::string puzzleIdOf(const pugi::xml_document& caf);
    VTGenFormatHeader* getHeader() const;
    VTGenFormatData* getData() const;
    int64_t getPlayTime() const;
    // The puzzle file converted and gave a board with cells.
    bool getIsLoaded() const { return isLoaded_; }
    // Builds the save document from the board into the save document and returns it.
    const pugi::xml_document& getSavedPuzzle();

    void onPuzzleChanged(engine::RefObject* notification);
    void onPuzzleClosed(engine::RefObject* notification);

private:
    // What became of the save file at the load, and so of the history that goes with it.
    enum class SaveFate {
        Kept,
        // It exists but could not be read: it stays as it is and nothing is written over it.
        Unreadable,
        // It does not parse or convert: it is set aside.
        Malformed,
        // It belongs to another puzzle: its progress is dropped.
        Mismatched,
    };

    // The puzzle file's text, "" when it cannot be read.
    std::string readPuzzleFile(const std::string& cafPath);
    void readSaveFile();
    void dropMismatchedSave();
    void readIdentity();
    void convertDocuments(const std::string& cafText);
    void convertSave();
    void followSaveFate();
    void registerObservers();
    int64_t secondsSinceStart() const;

    engine::RefPtr<VTGenFormatPuzzle> puzzleType_;
    engine::RefPtr<VTGenFormatSave> saveType_;
    engine::RefPtr<VTGenModelBoard> board_;
    bool isSolved_ = false;
    bool isNeedSave_ = false;
    pugi::xml_document puzzleCaf_;
    pugi::xml_document puzzleSave_;
    engine::RefPtr<engine::StringObject> cafID_;
    engine::RefPtr<engine::StringObject> family_;
    engine::RefPtr<engine::StringObject> variant_;
    engine::RefPtr<engine::StringObject> model_;
    engine::RefPtr<engine::StringObject> serialNumber_;
    engine::RefPtr<engine::StringObject> volumeId_;
    int volumeSize_ = 0;
    int puzzleIndex_ = -1;
    bool playTimePaused_ = false;
    int64_t playTime_ = 0;
    int64_t startTime_ = 0;
    engine::RefPtr<engine::StringObject> savePath_;
    bool isLoaded_ = false;
    SaveFate saveFate_ = SaveFate::Kept;
};
