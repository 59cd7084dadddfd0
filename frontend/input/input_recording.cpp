#include "frontend/input/input_recording.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace jc {
namespace {

const char* kHeader =
    "# jinglecart input script 1: FRAME down|move|up POINTER X Y | FRAME drive STEER THROTTLE BRAKE | FRAME pause | "
    "FRAME background | FRAME press|release PATH | FRAME axis CONTROLLER AXIS VALUE | FRAME screenshot FILE";

// The rest of the line after the words read so far, without surrounding blanks.
std::string rest(std::istringstream& words) {
    std::string r;
    std::getline(words, r);
    const size_t b = r.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = r.find_last_not_of(" \t\r");
    return r.substr(b, e - b + 1);
}

bool finite(float v) { return std::isfinite(v); }

}  // namespace

std::optional<InputRecording> InputRecording::load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read the input script " + path.string();
        return std::nullopt;
    }
    InputRecording script;
    std::string line;
    int number = 0;
    long lastFrame = 0;
    while (std::getline(in, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        InputEvent e;
        std::string kind;
        if (!(words >> e.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            if (error) *error = path.string() + ":" + std::to_string(number) + ": a line must start with a frame number";
            return std::nullopt;
        }
        bool ok = static_cast<bool>(words >> kind) && e.frame >= lastFrame;
        if (ok && (kind == "down" || kind == "move" || kind == "up")) {
            e.kind = kind == "down" ? InputEvent::Kind::Down : kind == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up;
            ok = static_cast<bool>(words >> e.pointer >> e.at.x >> e.at.y) && finite(e.at.x) && finite(e.at.y);
        } else if (ok && kind == "drive") {
            e.kind = InputEvent::Kind::Drive;
            int brake = 0;
            ok = static_cast<bool>(words >> e.drive.steer >> e.drive.throttle >> brake) && finite(e.drive.steer) &&
                 finite(e.drive.throttle);
            e.drive.brake = brake != 0;
        } else if (ok && kind == "pause") {
            e.kind = InputEvent::Kind::Pause;
        } else if (ok && kind == "background") {
            e.kind = InputEvent::Kind::Background;
        } else if (ok && (kind == "press" || kind == "release" || kind == "screenshot")) {
            e.kind = kind == "press" ? InputEvent::Kind::Press
                     : kind == "release" ? InputEvent::Kind::Release
                                         : InputEvent::Kind::Screenshot;
            e.text = rest(words);
            ok = !e.text.empty();
        } else if (ok && kind == "axis") {
            e.kind = InputEvent::Kind::Axis;
            ok = static_cast<bool>(words >> e.text >> e.axisName >> e.value) && finite(e.value) && e.value >= -1.0f &&
                 e.value <= 1.0f;
        } else {
            ok = false;
        }
        std::string extra;
        if (!ok || (words >> extra)) {
            if (error)
                *error = path.string() + ":" + std::to_string(number) +
                         ": not an input event (frames must not go backwards): " + line;
            return std::nullopt;
        }
        lastFrame = e.frame;
        script.events_.push_back(e);
    }
    return script;
}

bool InputRecording::save(const std::filesystem::path& path, std::string* error) const {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << kHeader << "\n";
        for (const InputEvent& e : events_) {
            out << e.frame << ' ';
            switch (e.kind) {
                case InputEvent::Kind::Down: out << "down " << e.pointer << ' ' << e.at.x << ' ' << e.at.y; break;
                case InputEvent::Kind::Move: out << "move " << e.pointer << ' ' << e.at.x << ' ' << e.at.y; break;
                case InputEvent::Kind::Up: out << "up " << e.pointer << ' ' << e.at.x << ' ' << e.at.y; break;
                case InputEvent::Kind::Drive:
                    out << "drive " << e.drive.steer << ' ' << e.drive.throttle << ' ' << (e.drive.brake ? 1 : 0);
                    break;
                case InputEvent::Kind::Pause: out << "pause"; break;
                case InputEvent::Kind::Background: out << "background"; break;
                case InputEvent::Kind::Press: out << "press " << e.text; break;
                case InputEvent::Kind::Release: out << "release " << e.text; break;
                case InputEvent::Kind::Axis: out << "axis " << e.text << ' ' << e.axisName << ' ' << e.value; break;
                case InputEvent::Kind::Screenshot: out << "screenshot " << e.text; break;
            }
            out << "\n";
        }
        out.flush();
        if (!out) {
            if (error) *error = "cannot write the input script " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        if (error) *error = "cannot write the input script " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::vector<InputEvent> InputRecording::takeFrame(long frame) {
    std::vector<InputEvent> out;
    while (cursor_ < events_.size() && events_[cursor_].frame <= frame) out.push_back(events_[cursor_++]);
    return out;
}

}  // namespace jc
