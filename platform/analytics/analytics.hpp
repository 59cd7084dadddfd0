#pragma once
// Placeholder until the analytics sinks land: the interface only.
#include <string_view>

namespace jc {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void customEvent(std::string_view name) = 0;
    virtual void levelStart(int levelIndex) = 0;
    virtual void levelComplete(int levelIndex) = 0;
    static Analytics& current();
    static void setCurrent(Analytics* sink);
};

} // namespace jc
