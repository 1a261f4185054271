// A region board built straight from puzzle files, without the loaded puzzle above the model: a
// temporary writable folder, a virtual clock, the region factory and a puzzle context that names
// the board's puzzle. Everything is undone when the fixture goes.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Clock.h"
#include "generic/format/VTGenFormatPuzzle.h"
#include "generic/format/VTGenFormatSave.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "product/model/VTRgnModelBoard.h"
#include "tests/support/PuzzleXml.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class ModelFixture : public LoadedPuzzleContext {
public:
    static constexpr const char* kLogTag = "tessera";

    ModelFixture();
    ~ModelFixture() override;
    ModelFixture(const ModelFixture&) = delete;
    ModelFixture& operator=(const ModelFixture&) = delete;

    std::string folderOf(const std::string& puzzleId) const;
    std::string fileOf(const std::string& puzzleId, const std::string& name) const;
    void putPuzzle(const PuzzleSpec& spec);

    // Builds the board from the puzzle file and, when there is one, the save file; null when
    // the puzzle file does not convert.
    VTRgnModelBoard* load(const PuzzleSpec& spec);
    VTRgnModelBoard* board() const { return board_.get(); }
    // Posts the closing notification: the history writes its file.
    void close() const;

    std::optional<std::string> getPuzzleId() const override;
    VTGenFormatHeader* getHeader() const override;
    int64_t getPlayTime() const override { return 0; }
    std::optional<std::string> getDataDir(std::string_view puzzleId) const override;
    bool isSafePuzzleId(std::string_view puzzleId) const override;
    const char* getLogTag() const override { return kLogTag; }

private:
    TempDir dir_;
    std::string previousWritablePath_;
    engine::VirtualClock clock_;
    std::optional<std::string> puzzleId_;
    engine::RefPtr<VTGenFormatPuzzle> puzzle_;
    engine::RefPtr<VTGenFormatSave> save_;
    engine::RefPtr<VTRgnModelBoard> board_;
};

}  // namespace testing_support
