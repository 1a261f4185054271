/*
 * Forwards each question to its source at the moment it is asked and keeps no state of its own, so
 * the answers follow a puzzle being loaded or unloaded. Without a main puzzle, the identifier is
 * nothing, the header null and the play time 0, while the answers taken from VTAppUtils do not
 * depend on one.
 */
#include "generic/puzzle/MainPuzzleContext.h"

#include "engine/base/NeverDestroyed.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"

const MainPuzzleContext& MainPuzzleContext::shared() {
    static engine::NeverDestroyed<const MainPuzzleContext> context;
    return *context;
}

std::optional<std::string> MainPuzzleContext::getPuzzleId() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    if (!puzzle) {
        return std::nullopt;
    }
    // Nothing means that there is no main puzzle; a puzzle lacking part of its identity passes on
    // the empty text from joinedIdentity.
    return puzzle->getPuzzleId()->getString();
}

VTGenFormatHeader* MainPuzzleContext::getHeader() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle ? puzzle->getHeader() : nullptr;
}

int64_t MainPuzzleContext::getPlayTime() const {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    return puzzle ? puzzle->getPlayTime() : 0;
}

std::optional<std::string> MainPuzzleContext::getDataDir(std::string_view puzzleId) const {
    engine::StringObject* folder = VTAppUtils::getDataDir(puzzleId);
    if (!folder) {
        return std::nullopt;
    }
    return folder->getString();
}

bool MainPuzzleContext::isSafePuzzleId(std::string_view puzzleId) const {
    return VTAppUtils::isSafePuzzleId(puzzleId);
}

const char* MainPuzzleContext::getLogTag() const {
    return VTAppUtils::getLogTag();
}
