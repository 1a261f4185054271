#include "generic/puzzle/VTGenPuzzle.h"

#include "engine/core/Clock.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "generic/model/VTGenPuzzleFactory.h"
#include "generic/puzzle/MainPuzzleContext.h"
#include "generic/puzzle/VTAppUtils.h"

using engine::FileStore;
using engine::LogPriority;
using engine::NotificationCenter;
using engine::RefObject;
using engine::StringObject;

namespace {

constexpr size_t kMaxIdentityPartLength = 100;

VTGenPuzzle*& mainPuzzleReference() {
    static VTGenPuzzle* puzzle = nullptr;
    return puzzle;
}

// Parses the whole file into the document; false when the file is not well-formed.
bool parseFile(const std::string& path, pugi::xml_document& document,
               pugi::xml_parse_result* result) {
    const std::string text = FileStore::getInstance().getStringFromFile(path).value_or("");
    *result = document.load_buffer(text.data(), text.size());
    return bool(*result);
}

StringObject* attributeOrNull(const pugi::xml_node& element, const char* name) {
    pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? StringObject::create(attribute.value()) : nullptr;
}

}  // namespace

VTGenPuzzle::~VTGenPuzzle() {
    if (mainPuzzleReference() == this) {
        mainPuzzleReference() = nullptr;
    }
    NotificationCenter::shared().removeAllObservers(this);
}

VTGenPuzzle* VTGenPuzzle::loadPuzzle(VTGenPuzzleParams* params) {
    unloadMainPuzzle();
    LoadedPuzzleContext::install(&MainPuzzleContext::shared());
    // The creation reference is the main-puzzle reference itself.
    auto* puzzle = engine::newObject<VTGenPuzzle>();
    mainPuzzleReference() = puzzle;
    puzzle->injectParams(params);
    return puzzle;
}

VTGenPuzzle* VTGenPuzzle::mainPuzzle() {
    return mainPuzzleReference();
}

void VTGenPuzzle::unloadMainPuzzle() {
    if (VTGenPuzzle* puzzle = mainPuzzleReference()) {
        mainPuzzleReference() = nullptr;
        puzzle->release();
    }
}

void VTGenPuzzle::injectParams(VTGenPuzzleParams* params) {
    readFiles(params);
    volumeId_.reset(params->getVolumeId());
    volumeSize_ = params->getVolumeSize();
    puzzleIndex_ = params->getPuzzleIndex();
    dropMismatchedSave();
    cafID_.reset(params->getCafPath());
    readIdentity();
    convertDocuments();
    startTime_ = engine::Clock::nowSeconds();

    VTGenPuzzleFactory* factory = VTGenPuzzleFactory::getSharedFactory();
    board_.reset(factory->createModelBoard());
    board_->init(getData(), saveType_.get());
    isLoaded_ = isLoaded_ && board_->getCellsCount() > 0;
    registerObservers();
    isSolved_ = board_->getIsSolved();
    playTimePaused_ = isSolved_;
}

void VTGenPuzzle::readFiles(VTGenPuzzleParams* params) {
    puzzleCaf_.reset();
    puzzleSave_.reset();
    const std::string cafPath = params->getCafPath()->getString();
    if (!FileStore::getInstance().isFileExist(cafPath)) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(), "File not found %s",
                    cafPath.c_str());
    }
    pugi::xml_parse_result result;
    if (!parseFile(cafPath, puzzleCaf_, &result)) {
        engine::log(LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTGenPuzzle::injectParams -> CAF file %s load error. %s", cafPath.c_str(),
                    result.description());
    }
    savePath_.reset(params->getSavePath());
    const std::string savePath = savePath_->getString();
    saveUnreadable_ = false;
    if (FileStore::getInstance().isFileExist(savePath)) {
        // Whatever the DOM kept of a damaged save is used; one that cannot be read at all is
        // remembered, so that the closing does not replace it by an empty progress.
        const auto text = FileStore::getInstance().getStringFromFile(savePath);
        saveUnreadable_ = !text;
        if (text) {
            puzzleSave_.load_buffer(text->data(), text->size());
        }
    }
}

void VTGenPuzzle::dropMismatchedSave() {
    pugi::xml_node saveRoot = puzzleSave_.document_element();
    if (!saveRoot) {
        return;
    }
    pugi::xml_node cafSerial = puzzleCaf_.document_element().child("header").child("serialNumber");
    pugi::xml_attribute saveSerial = saveRoot.child("header").child("code").attribute("serial");
    // A puzzle file without a serial number cannot be matched with any save.
    if (cafSerial && saveSerial &&
        std::string(cafSerial.text().as_string()) == saveSerial.value()) {
        return;
    }
    engine::log(LogPriority::Warn, VTAppUtils::getLogTag(),
                "Save + Caf mismatch. Removing saved data");
    puzzleSave_.reset();
}

void VTGenPuzzle::readIdentity() {
    pugi::xml_node header = puzzleCaf_.document_element().child("header");
    pugi::xml_node code = header.child("code");
    family_.reset(attributeOrNull(code, "family"));
    variant_.reset(attributeOrNull(code, "variant"));
    model_.reset(attributeOrNull(code, "model"));
    pugi::xml_node serial = header.child("serialNumber");
    serialNumber_.reset(serial ? StringObject::create(serial.text().as_string()) : nullptr);
}

void VTGenPuzzle::convertDocuments() {
    VTGenPuzzleFactory* factory = VTGenPuzzleFactory::getSharedFactory();
    puzzleType_.reset(factory->createFormatPuzzle());
    saveType_.reset(factory->createFormatSave());
    playTime_ = 0;
    StringObject* error = nullptr;
    isLoaded_ = puzzleType_->fromXML(puzzleCaf_.document_element(), &error);
    if (!isLoaded_) {
        engine::log(LogPriority::Warn, VTAppUtils::getLogTag(), "Puzzle CAF XML parse failed: %s",
                    error ? error->getCString() : "");
        return;
    }
    if (pugi::xml_node saveRoot = puzzleSave_.document_element()) {
        error = nullptr;
        if (!saveType_->fromXML(saveRoot, &error)) {
            engine::log(LogPriority::Warn, VTAppUtils::getLogTag(),
                        "Puzzle Save XML parse failed: %s", error ? error->getCString() : "");
        }
    }
    playTime_ = saveType_->getTotal();
}

void VTGenPuzzle::registerObservers() {
    auto& center = NotificationCenter::shared();
    for (const char* name :
         {NOTIFY_CELL_CHANGED, NOTIFY_HINT_CHANGED, NOTIFY_CLEARED, NOTIFY_SOLVED}) {
        center.addObserver(this, &VTGenPuzzle::onPuzzleChanged, name);
    }
    for (const char* name : {NOTIFY_SYSTEM_APP_CLOSING, NOTIFY_SYSTEM_PUZZLE_CLOSING}) {
        center.addObserver(this, &VTGenPuzzle::onPuzzleClosed, name);
    }
}

StringObject* VTGenPuzzle::getPuzzleId() const {
    const StringObject* parts[] = {family_.get(), variant_.get(), serialNumber_.get()};
    std::string identifier;
    for (const StringObject* part : parts) {
        if (!part || part->length() > kMaxIdentityPartLength) {
            return StringObject::create("");
        }
        identifier += part->getString();
    }
    return StringObject::create(identifier);
}

VTGenFormatHeader* VTGenPuzzle::getHeader() const {
    return puzzleType_ ? puzzleType_->getHeader() : nullptr;
}

VTGenFormatData* VTGenPuzzle::getData() const {
    return puzzleType_ ? puzzleType_->getData() : nullptr;
}

int64_t VTGenPuzzle::secondsSinceStart() const {
    return engine::Clock::nowSeconds() - startTime_;
}

int64_t VTGenPuzzle::getPlayTime() const {
    if (playTimePaused_ || isSolved_) {
        return playTime_;
    }
    return playTime_ + secondsSinceStart();
}

void VTGenPuzzle::setPlayTimePaused(bool paused) {
    if (paused == playTimePaused_) {
        return;
    }
    playTimePaused_ = paused;
    if (paused && !isSolved_) {
        playTime_ += secondsSinceStart();
    } else {
        startTime_ = engine::Clock::nowSeconds();
    }
    if (!paused && board_ && !board_->getIsCleared() && !board_->getIsSolved()) {
        isNeedSave_ = true;
    }
    NotificationCenter::shared().postNotification(NOTIFY_PAUSE_CHANGED);
}

void VTGenPuzzle::onPuzzleChanged(RefObject* notification) {
    isNeedSave_ = true;
    auto* update = engine::as<VTGenModelUpdateNotification>(notification);
    const std::string name = update && update->getName() ? update->getName()->getString() : "";
    if (name == NOTIFY_CLEARED) {
        playTime_ = 0;
        startTime_ = engine::Clock::nowSeconds();
        playTimePaused_ = false;
    } else if (name == NOTIFY_SOLVED) {
        playTime_ = 0;
        playTimePaused_ = true;
    } else if (!isSolved_ && board_->getIsSolved()) {
        // The player has just completed the puzzle: the clock stops at the time reached.
        playTime_ += secondsSinceStart();
        playTimePaused_ = true;
    } else {
        if (playTime_ <= 0 && playTimePaused_) {
            playTime_ = 1;
        }
        setPlayTimePaused(false);
    }
    isSolved_ = board_->getIsSolved();
}

const pugi::xml_document& VTGenPuzzle::getSavedPuzzle() {
    saveType_.reset(VTGenPuzzleFactory::getSharedFactory()->createFormatSave());
    board_->update(saveType_.get());
    const bool cleared = board_->getIsCleared();
    if (cleared) {
        saveType_->setTotal(0);
    }
    isNeedSave_ = false;
    puzzleSave_.reset();
    pugi::xml_node root = puzzleSave_.append_child("ssavn:save");
    root.append_attribute("xmlns:ssavn") = kSaveNamespace;
    saveType_->toXML(root);
    if (cleared) {
        root.remove_child("data");
        root.append_child("data").append_child("empty");
    }
    return puzzleSave_;
}

void VTGenPuzzle::onPuzzleClosed(RefObject*) {
    // A puzzle that did not load has no progress to keep: the save on disk stays as it was.
    if (!isLoaded_) {
        return;
    }
    if (saveUnreadable_ && FileStore::getInstance().isFileExist(savePath_->getString())) {
        engine::log(LogPriority::Warn, VTAppUtils::getLogTag(),
                    "VTGenPuzzle: the save file %s could not be read; it is left as it is",
                    savePath_->getCString());
        return;
    }
    pugi::xml_document document;
    document.append_copy(getSavedPuzzle().document_element());
    FileStore::getInstance().writeXmlDocument(savePath_->getString(), document, "\t",
                                              pugi::format_indent);
}
