// The replay reader: any bytes either give a script whose frames never go backwards and whose
// values are finite, or are refused with the line at fault.
#include "frontend/input/input_recording.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = jc::InputRecording::parse(text, "replay.txt", &error);
    if (!script) {
        if (error.rfind("replay.txt:", 0) != 0) std::abort();
        return 0;
    }
    long last = 0;
    for (const jc::InputEvent& e : script->events()) {
        if (e.frame < last || !std::isfinite(e.at.x) || !std::isfinite(e.at.y) || !std::isfinite(e.value)) std::abort();
        last = e.frame;
    }
    // What the reader takes in, it hands back frame by frame, every event once.
    if (script->takeFrame(last).size() != script->events().size()) std::abort();
    if (!script->events().empty() && script->length() != last + 1) std::abort();
    return 0;
}
