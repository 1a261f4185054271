/*
 * Checks puzzle files, copies them into their data folders and loads them by index. install has to
 * come before load, since it fills puzzleIds_, whose order is that of the paths given. An error
 * travels back as a message, and no message means success.
 */
#include "host/shared/PuzzleVolume.h"

#include <filesystem>

#include <pugixml.hpp>

#include "engine/core/FileStore.h"
#include "generic/puzzle/PuzzleFileCheck.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"

namespace fs = std::filesystem;

std::optional<std::string> PuzzleVolume::install(const std::vector<std::string>& paths) {
    puzzleIds_.clear();
    for (const std::string& path : paths) {
        // The first failure ends the run; the puzzles before it stay installed and listed.
        if (auto error = installOne(path)) {
            return error;
        }
    }
    return std::nullopt;
}

// A puzzle that cannot be played is refused here, before anything of it reaches the data folder,
// and a start writes nothing that is already there: a read-only or full data folder still opens
// the puzzles it holds.
std::optional<std::string> PuzzleVolume::installOne(const std::string& path) {
    const fs::path file =
        fs::is_directory(path) ? fs::path(path) / VTGenPuzzle::kCafFileName : fs::path(path);
    engine::FileStore& store = engine::FileStore::getInstance();
    auto text = store.getStringFromFile(file.string());
    if (!text) {
        return "cannot read the puzzle file " + file.string();
    }
    pugi::xml_document document;
    if (auto fault = PuzzleFileCheck::check(*text, document)) {
        return "the puzzle file " + file.string() + " cannot be played: " + *fault;
    }
    const std::string puzzleId = VTGenPuzzle::puzzleIdOf(document);
    if (puzzleId.empty()) {
        return "the puzzle file " + file.string() +
               " does not name its puzzle: a family, a variant and a serial number of at most "
               "100 characters each";
    }
    // The identifier becomes a folder name, so it has to pass this check before getDataDir is
    // asked for a path.
    if (auto fault = VTAppUtils::puzzleIdFault(puzzleId)) {
        return "the puzzle file " + file.string() + " cannot be installed: its identifier \"" +
               puzzleId + "\" " + *fault;
    }
    const std::string folder = VTAppUtils::getDataDir(puzzleId)->getString();
    const std::string target = folder + "/" + VTGenPuzzle::kCafFileName;
    // A target that cannot be read compares unequal to the text, so a first install and a changed
    // file both lead to a write, and an identical file to none.
    if (store.getStringFromFile(target) != text) {
        auto reason = store.createFolders(folder);
        // The write is tried only when the folder could be made, so the first reason is the one
        // reported.
        if (!reason) {
            reason = store.tryWriteFile(target, *text);
        }
        if (reason) {
            return "cannot copy the puzzle file to " + target + ": " + *reason;
        }
    }
    puzzleIds_.push_back(puzzleId);
    return std::nullopt;
}

void PuzzleVolume::load(int index) const {
    using engine::StringObject;
    // at() throws std::out_of_range for an index outside the list; a negative one becomes a huge
    // size_t and is caught the same way.
    const std::string& puzzleId = puzzleIds_.at(static_cast<size_t>(index));
    const std::string folder = VTAppUtils::getDataDir(puzzleId)->getString();
    // The volume's size and the index go along with the paths, so the puzzle is told its place in
    // the volume.
    VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        StringObject::create(puzzleId), StringObject::create(folder + "/caf.xml"),
        StringObject::create(folder + "/save.xml"), StringObject::create(kVolumeId), size(),
        index));
}
