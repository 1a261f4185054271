/*
 * Gives each test its own directory and the file helpers to fill and read it. TESSERA_TEST_TMP,
 * when set, replaces the system's temporary directory as the parent.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    const char* root = std::getenv("TESSERA_TEST_TMP");
    fs::path base = root ? fs::path(root) : fs::temp_directory_path();
    fs::create_directories(base);
    // mkdtemp overwrites the six X characters in place, so afterwards the pattern holds the real
    // path.
    std::string pattern = (base / "tessera-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary directory under " + base.string());
    }
    path_ = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken away the owner's rights to the directory, which would block the
    // removal. The error code keeps both calls from throwing out of the destructor.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

void writeFile(const std::string& path, const std::string& contents) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << contents;
}

std::string sourcePath(const std::string& relative) {
    return std::string(TESSERA_SOURCE_DIR) + "/" + relative;
}

}  // namespace testing_support
