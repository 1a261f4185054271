#include "host/shared/PuzzleVolume.h"

#include <filesystem>

#include <pugixml.hpp>

#include "engine/core/FileStore.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"

namespace fs = std::filesystem;

std::optional<std::string> PuzzleVolume::install(const std::vector<std::string>& paths) {
    puzzleIds_.clear();
    for (const std::string& path : paths) {
        if (auto error = installOne(path)) {
            return error;
        }
    }
    return std::nullopt;
}

std::optional<std::string> PuzzleVolume::installOne(const std::string& path) {
    const fs::path file =
        fs::is_directory(path) ? fs::path(path) / VTGenPuzzle::kCafFileName : fs::path(path);
    auto text = engine::FileStore::getInstance().getStringFromFile(file.string());
    if (!text) {
        return "cannot read the puzzle file " + file.string();
    }
    pugi::xml_document document;
    document.load_buffer(text->data(), text->size());
    pugi::xml_node header = document.document_element().child("header");
    pugi::xml_node code = header.child("code");
    const std::string puzzleId = std::string(code.attribute("family").value()) +
                                 code.attribute("variant").value() +
                                 header.child("serialNumber").text().as_string();
    engine::StringObject* folder = VTAppUtils::getDataDir(puzzleId);
    if (!folder) {
        return "the puzzle file " + file.string() + " does not name its puzzle";
    }
    std::error_code error;
    fs::create_directories(folder->getString(), error);
    const std::string target = folder->getString() + "/" + VTGenPuzzle::kCafFileName;
    if (error || !engine::FileStore::getInstance().writeFile(target, *text)) {
        return "cannot copy the puzzle file to " + target;
    }
    puzzleIds_.push_back(puzzleId);
    return std::nullopt;
}

void PuzzleVolume::load(int index) const {
    using engine::StringObject;
    const std::string& puzzleId = puzzleIds_.at(static_cast<size_t>(index));
    const std::string folder = VTAppUtils::getDataDir(puzzleId)->getString();
    VTGenPuzzle::loadPuzzle(VTGenPuzzleParams::create(
        StringObject::create(puzzleId), StringObject::create(folder + "/caf.xml"),
        StringObject::create(folder + "/save.xml"), StringObject::create(kVolumeId), size(),
        index));
}
