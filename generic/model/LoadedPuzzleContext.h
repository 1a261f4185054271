// What the model needs to know of the puzzle being played: its identifier, header and play time,
// the folder of its files and the tag of the log. The model declares it so that it reaches no
// level above its own; the loaded puzzle installs the implementation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "generic/format/VTGenFormatHeader.h"

class LoadedPuzzleContext {
public:
    virtual ~LoadedPuzzleContext() = default;

    // Nothing when no puzzle is loaded.
    virtual std::optional<std::string> getPuzzleId() const = 0;
    // Null when no puzzle is loaded.
    virtual VTGenFormatHeader* getHeader() const = 0;
    // Seconds played on the loaded puzzle.
    virtual int64_t getPlayTime() const = 0;
    // The folder of a puzzle's files; nothing for an identifier that could name another folder.
    virtual std::optional<std::string> getDataDir(std::string_view puzzleId) const = 0;
    virtual bool isSafePuzzleId(std::string_view puzzleId) const = 0;
    virtual const char* getLogTag() const = 0;

    // The installed context; until one is installed, a context without a puzzle.
    static const LoadedPuzzleContext& get();
    // Not owned: it must outlive its installation. Null puts back the context without a puzzle.
    static void install(const LoadedPuzzleContext* context);
};
