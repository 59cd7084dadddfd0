#pragma once
// Placeholder until the durable store lands: an in-memory store with the final interface.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace jc {

class Store {
public:
    using Notice = std::function<void(const std::string&)>;
    static std::unique_ptr<Store> open(const std::filesystem::path& file, Notice notice);
    static std::unique_ptr<Store> inMemory();
    int getInt(std::string_view key) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void endFrame() {}
    void commitNow() {}
    void waitIdle() {}
    std::map<std::string, int, std::less<>> snapshot() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::map<std::string, int, std::less<>> values_;
    std::filesystem::path file_;
};

std::filesystem::path defaultDataDir();
std::filesystem::path saveFileIn(const std::filesystem::path& dataDir, bool classic);

} // namespace jc
