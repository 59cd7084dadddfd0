#include "engine/store/store.hpp"

#include <cstdlib>

namespace jc {

std::unique_ptr<Store> Store::open(const std::filesystem::path&, Notice) { return inMemory(); }
std::unique_ptr<Store> Store::inMemory() { return std::make_unique<Store>(); }
int Store::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}
void Store::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }
bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
std::filesystem::path defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "jinglecart";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/jinglecart";
}
std::filesystem::path saveFileIn(const std::filesystem::path& dir, bool classic) {
    return dir / (classic ? "classic_save.txt" : "save.txt");
}

} // namespace jc
