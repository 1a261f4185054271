/*
 * Keeps one pointer to the context in use. While it is null, get() returns the context without a
 * puzzle instead, so a caller always has an object to ask.
 */
#include "generic/model/LoadedPuzzleContext.h"

#include "engine/base/NeverDestroyed.h"

namespace {

class NoPuzzleContext : public LoadedPuzzleContext {
public:
    std::optional<std::string> getPuzzleId() const override { return {}; }
    VTGenFormatHeader* getHeader() const override { return nullptr; }
    int64_t getPlayTime() const override { return 0; }
    std::optional<std::string> getDataDir(std::string_view) const override { return {}; }
    bool isSafePuzzleId(std::string_view) const override { return false; }
    const char* getLogTag() const override { return ""; }
};

const LoadedPuzzleContext& noPuzzle() {
    static engine::NeverDestroyed<const NoPuzzleContext> context;
    return *context;
}

// Returns the pointer itself by reference: install() assigns through it and get() reads it. A
// function-local static is initialised on first use, so installing early, even from another static
// initialiser, works.
const LoadedPuzzleContext*& installed() {
    static const LoadedPuzzleContext* context = nullptr;
    return context;
}

}  // namespace

const LoadedPuzzleContext& LoadedPuzzleContext::get() {
    return installed() ? *installed() : noPuzzle();
}

void LoadedPuzzleContext::install(const LoadedPuzzleContext* context) {
    installed() = context;
}
