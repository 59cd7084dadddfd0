#pragma once
// The whole contents of a file, for tests that compare files byte for byte ("" when unreadable).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace jc::test {

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace jc::test
