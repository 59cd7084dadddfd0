/*
 * Turns text scripts of timed input into a list of events and back. load hands a file's bytes to
 * parse, which checks each line's size and frame number and passes the remaining words to
 * readEvent; the first bad line ends the parse with a message and no script. save goes the other
 * way through writeEvent, which uses the same words the readers take. Parsed events are in rising
 * or equal frame order, which takeFrame needs as it moves a cursor forward through them.
 * placeScreenshots rewrites file names in place, so it has to run before takeFrame copies those
 * events out.
 */
#include "frontend/input/input_recording.hpp"

#include "engine/store/file_io.hpp"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <system_error>

namespace jc {
namespace {

// The leading '#' makes parse drop this line as a comment, so a saved script reads back without an
// event for it.
const char* kHeader =
    "# jinglecart input script 1: FRAME down|move|up POINTER X Y | FRAME drive STEER THROTTLE BRAKE | FRAME pause | "
    "FRAME background | FRAME back | FRAME contextlost | FRAME press|release PATH | FRAME axis CONTROLLER AXIS VALUE | "
    "FRAME screenshot FILE | FRAME key down|up NAME | FRAME pad down|up BUTTON | FRAME pad axis AXIS VALUE";

// The rest of the line after the words read so far, without surrounding blanks.
std::string rest(std::istringstream& words) {
    // The stream stands just behind the last word, so the text still begins with the separating
    // blank. Blanks inside it are kept, which lets paths and key names hold spaces; '\r' is
    // trimmed for files with Windows line ends.
    std::string r;
    std::getline(words, r);
    const size_t b = r.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = r.find_last_not_of(" \t\r");
    return r.substr(b, e - b + 1);
}

// Needed beside the range tests below: a NaN compares false with both limits, so it would pass
// them.
bool finite(float v) { return std::isfinite(v); }

using Kind = InputEvent::Kind;

// The inputs that are one word and nothing more, for reading and writing alike.
struct PlainInput {
    std::string_view word;
    Kind kind;
};
// A new one-word input needs an entry here and also a case in writeEvent's switch.
constexpr PlainInput kPlainInputs[] = {
    {"pause", Kind::Pause}, {"background", Kind::Background}, {"back", Kind::Back}, {"contextlost", Kind::ContextLost}};

// Each reader below takes the words after the input's name into `e`, or says what is wrong.

std::string readPointer(const std::string& kind, std::istringstream& words, InputEvent& e) {
    // readInput passes only down, move or up, so what is neither of the first two is an up.
    e.kind = kind == "down" ? Kind::Down : kind == "move" ? Kind::Move : Kind::Up;
    // Positions outside 0..1 are accepted; only missing, malformed or non-finite numbers are
    // refused.
    if (!(words >> e.pointer >> e.at.x >> e.at.y) || !finite(e.at.x) || !finite(e.at.y))
        return "'" + kind + "' takes a pointer number and the X and Y fractions of the window";
    return {};
}

std::string readDrive(std::istringstream& words, InputEvent& e) {
    e.kind = Kind::Drive;
    // Read as a whole number, with any non-zero one meaning brake on: a 2 is accepted and
    // writeEvent puts it back as 1.
    int brake = 0;
    if (!(words >> e.drive.steer >> e.drive.throttle >> brake) || !finite(e.drive.steer) || !finite(e.drive.throttle))
        return "'drive' takes STEER and THROTTLE numbers and BRAKE 0 or 1";
    e.drive.brake = brake != 0;
    return {};
}

// press, release and screenshot: the rest of the line is an object's path or a file name.
std::string readNamed(const std::string& kind, std::istringstream& words, InputEvent& e) {
    e.kind = kind == "press" ? Kind::Press : kind == "release" ? Kind::Release : Kind::Screenshot;
    // Taking the whole rest of the line allows blanks in the name and leaves nothing for readEvent
    // to report as extra.
    e.text = rest(words);
    if (e.text.empty()) return "'" + kind + "' needs " + (kind == "screenshot" ? "a file name" : "an object path");
    return {};
}

std::string readAxis(std::istringstream& words, InputEvent& e) {
    e.kind = Kind::Axis;
    // Controller and axis are single words here, so neither can hold a blank: "HControls Vertical
    // 1" gives text HControls, axisName Vertical and value 1.
    if (!(words >> e.text >> e.axisName >> e.value) || !finite(e.value))
        return "'axis' takes a controller, an axis and a value";
    if (e.value < -1.0f || e.value > 1.0f) return "the axis value must be between -1 and 1";
    return {};
}

std::string readKey(std::istringstream& words, InputEvent& e) {
    e.kind = Kind::Key;
    std::string way;
    if (!(words >> way) || (way != "down" && way != "up")) return "'key' takes down or up and a key's name";
    e.value = way == "down" ? 1.0f : 0.0f;
    // Key names can be several words, such as "Left Shift", hence the rest of the line and not one
    // word.
    e.text = rest(words);
    // The name is checked while reading, so a misspelt key is reported with its line instead of
    // turning up during the replay. A missing name ends here too.
    if (SDL_GetScancodeFromName(e.text.c_str()) == SDL_SCANCODE_UNKNOWN)
        return "'" + e.text + "' is not the name of a key";
    return {};
}

std::string readPad(std::istringstream& words, InputEvent& e) {
    std::string way;
    if (!(words >> way) || (way != "down" && way != "up" && way != "axis"))
        return "'pad' takes down or up and a button, or axis, an axis and a value";
    // The axis form returns inside this branch, so below it the word can only be down or up.
    if (way == "axis") {
        e.kind = Kind::PadAxis;
        if (!(words >> e.text >> e.value) || !finite(e.value)) return "'pad axis' takes an axis and a value";
        if (SDL_GameControllerGetAxisFromString(e.text.c_str()) == SDL_CONTROLLER_AXIS_INVALID)
            return "'" + e.text + "' is not a game controller's axis";
        if (e.value < -1.0f || e.value > 1.0f) return "the axis value must be between -1 and 1";
        return {};
    }
    e.kind = Kind::PadButton;
    e.value = way == "down" ? 1.0f : 0.0f;
    if (!(words >> e.text)) return "'pad " + way + "' takes a button";
    if (SDL_GameControllerGetButtonFromString(e.text.c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
        return "'" + e.text + "' is not a game controller's button";
    return {};
}

// Picks the reader by the input's name. Like the readers, it returns an empty string for success
// and the message otherwise.
std::string readInput(const std::string& kind, std::istringstream& words, InputEvent& e) {
    if (kind == "down" || kind == "move" || kind == "up") return readPointer(kind, words, e);
    if (kind == "drive") return readDrive(words, e);
    for (const PlainInput& plain : kPlainInputs) {
        if (kind == plain.word) {
            e.kind = plain.kind;
            return {};
        }
    }
    if (kind == "press" || kind == "release" || kind == "screenshot") return readNamed(kind, words, e);
    if (kind == "axis") return readAxis(words, e);
    if (kind == "key") return readKey(words, e);
    if (kind == "pad") return readPad(words, e);
    return "'" + kind +
           "' is not an input (down, move, up, drive, pause, background, back, contextlost, press, release, axis, "
           "screenshot, key or pad)";
}

// Reads the event of one line (its frame number already read) into `e`; what is wrong with the
// line otherwise.
std::string readEvent(std::istringstream& words, InputEvent& e) {
    std::string kind;
    if (!(words >> kind)) return "the frame number is not followed by an input";
    if (std::string problem = readInput(kind, words, e); !problem.empty()) return problem;
    // A word left over means the line is not what its writer meant: "pause 3" is refused for the 3
    // rather than read as a plain pause.
    std::string extra;
    if (words >> extra) return "unexpected '" + extra + "' after the input";
    return {};
}

// Writes the event as readEvent reads it, after its frame number.
void writeEvent(std::ostream& out, const InputEvent& e) {
    switch (e.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            out << (e.kind == Kind::Down   ? "down "
                    : e.kind == Kind::Move ? "move "
                                           : "up ")
                << e.pointer << ' ' << e.at.x << ' ' << e.at.y;
            return;
        case Kind::Drive:
            out << "drive " << e.drive.steer << ' ' << e.drive.throttle << ' ' << (e.drive.brake ? 1 : 0);
            return;
        case Kind::Press:
            out << "press " << e.text;
            return;
        case Kind::Release:
            out << "release " << e.text;
            return;
        case Kind::Axis:
            out << "axis " << e.text << ' ' << e.axisName << ' ' << e.value;
            return;
        case Kind::Screenshot:
            out << "screenshot " << e.text;
            return;
        case Kind::Key:
            // The reverse of readKey, which stores 1 for down and 0 for up.
            out << "key " << (e.value != 0.0f ? "down " : "up ") << e.text;
            return;
        case Kind::PadButton:
            out << "pad " << (e.value != 0.0f ? "down " : "up ") << e.text;
            return;
        case Kind::PadAxis:
            out << "pad axis " << e.text << ' ' << e.value;
            return;
        case Kind::Pause:
        case Kind::Background:
        case Kind::Back:
        case Kind::ContextLost:
            // The word comes from the table readInput searches, so reading and writing cannot
            // drift apart.
            for (const PlainInput& plain : kPlainInputs)
                if (plain.kind == e.kind) out << plain.word;
            return;
    }
}

// A line shown in a message: cut short and without control bytes.
std::string shown(const std::string& line) {
    std::string out;
    // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 letters, would be
    // negative there and be taken for control bytes.
    for (char c : line.substr(0, 80)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (line.size() > 80) out += "...";
    return out;
}

}  // namespace

std::optional<InputRecording> InputRecording::load(const std::filesystem::path& path, std::string* error) {
    // The size limit goes into the read itself, so parse is not handed a file beyond it.
    files::ReadResult read = files::readRegularFile(path, kMaxFileBytes);
    if (read.kind != files::ReadResult::Kind::Read) {
        if (error)
            *error =
                "cannot read the input script " + path.string() + ": " +
                (read.kind == files::ReadResult::Kind::Missing ? std::string("there is no such file") : read.error);
        return std::nullopt;
    }
    return parse(read.bytes, path.string(), error);
}

std::optional<InputRecording> InputRecording::parse(std::string_view text, const std::string& name,
                                                    std::string* error) {
    InputRecording script;
    // Counts blank and comment lines as well, so the number in a message matches the one an editor
    // shows.
    int number = 0;
    long lastFrame = 0;
    size_t held = 0, screenshots = 0;
    // Gives the message its "name:line: " start and returns the empty result, so a check can fail
    // in one statement. The caller may pass no error string.
    auto fail = [&](const std::string& what) {
        if (error) *error = name + ":" + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    for (size_t pos = 0; pos < text.size();) {
        // Without a newline at the end of the text find gives npos, and the minimum turns that
        // into the end of the text.
        const size_t end = std::min(text.find('\n', pos), text.size());
        ++number;
        if (end - pos > kMaxLineBytes)
            return fail("the line is " + std::to_string(end - pos) + " bytes long, more than the " +
                        std::to_string(kMaxLineBytes) + " a line may have");
        std::string line(text.substr(pos, end - pos));
        // Steps over the newline. After a last line without one this is size + 1, which ends the
        // loop.
        pos = end + 1;
        // Tested before the comment is cut off, so a zero byte behind a '#' is found too.
        if (line.find('\0') != std::string::npos) return fail("the line holds a zero byte; this is not a text file");
        const size_t hash = line.find('#');
        // The cut is made at the first '#' wherever it stands, so a path or file name in a script
        // cannot contain one.
        if (hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream words(line);
        InputEvent e;
        // A number too large for a long also fails the extraction and gets this message.
        if (!(words >> e.frame)) return fail("a line must start with a frame number: " + shown(line));
        if (e.frame < 0) return fail("the frame number must not be negative");
        if (e.frame > kMaxFrame)
            return fail("frame " + std::to_string(e.frame) + " is beyond the last frame a replay may have (" +
                        std::to_string(kMaxFrame) + ")");
        // Equal frames are fine and keep their order in the file: 5, 5, 7 is accepted, while 5, 4
        // is refused.
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame) +
                        " (frames must not go backwards)");
        if (std::string problem = readEvent(words, e); !problem.empty()) return fail(problem + ": " + shown(line));
        lastFrame = e.frame;
        // An estimate of memory in use, hence capacity and not size. A short string stored inside
        // the event itself may be counted twice, which errs towards the limit.
        held += sizeof(InputEvent) + e.text.capacity() + e.axisName.capacity();
        if (held > kMaxHeldBytes)
            return fail("the replay holds more inputs than fit in the " + std::to_string(kMaxHeldBytes >> 20) +
                        " MiB of memory a replay may use");
        // The count rises only for screenshots, as the kind is tested first: the 100th is accepted
        // and the 101st refused.
        if (e.kind == InputEvent::Kind::Screenshot && ++screenshots > kMaxScreenshots)
            return fail("the replay takes more than " + std::to_string(kMaxScreenshots) +
                        " screenshots, the most one replay may write");
        script.events_.push_back(std::move(e));
    }
    return script;
}

bool InputRecording::placeScreenshots(const std::filesystem::path& replayFile,
                                      const std::filesystem::path& screenshotFlag, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // weakly_canonical resolves links in the part of the path that exists and tidies the rest, so
    // folders can be compared as plain paths.
    const fs::path replayFolder = fs::weakly_canonical(fs::absolute(replayFile, ec).parent_path(), ec);
    std::vector<fs::path> allowed{replayFolder};
    if (!screenshotFlag.empty())
        allowed.push_back(fs::weakly_canonical(fs::absolute(screenshotFlag, ec).parent_path(), ec));
    for (InputEvent& e : events_) {
        if (e.kind != InputEvent::Kind::Screenshot) continue;
        // A relative name is beside the replay; the folder a name ends up in is compared with its
        // links resolved, so a link cannot lead out of the allowed folders.
        const fs::path requested = e.text;
        const fs::path target = requested.is_absolute() ? requested : replayFolder / requested;
        const fs::path folder = fs::weakly_canonical(target.parent_path(), ec);
        // The folder must equal an allowed one; being below it is not enough. For a replay in /r,
        // "a.png" passes, but "shots/a.png" ends up in /r/shots and is refused.
        const bool inAllowed = !ec && std::find(allowed.begin(), allowed.end(), folder) != allowed.end();
        if (!inAllowed || !target.has_filename() || target.filename() == "." || target.filename() == "..") {
            if (error)
                *error = replayFile.string() + ": the screenshot " + e.text +
                         " is outside the folders a replay may write to (the replay's own folder, or the folder "
                         "of --screenshot)";
            return false;
        }
        // From here the name is the resolved folder plus the file name, so it no longer depends on
        // the working folder.
        e.text = (folder / target.filename()).string();
    }
    return true;
}

bool InputRecording::save(const std::filesystem::path& path, std::string* error) const {
    std::ostringstream out;
    out << kHeader << "\n";
    for (const InputEvent& e : events_) {
        out << e.frame << ' ';
        writeEvent(out, e);
        out << "\n";
    }
    // An empty string from replaceAtomically means the file was written.
    if (std::string failed = files::replaceAtomically(path, out.str()); !failed.empty()) {
        if (error) *error = "cannot write the input script " + path.string() + ": " + failed;
        return false;
    }
    return true;
}

// Also returns events of frames that were passed over: with events at 3 and 5, asking for 2 and
// then 6 gives nothing and then both. The cursor does not go back, so each event is handed out
// once.
std::vector<InputEvent> InputRecording::takeFrame(long frame) {
    std::vector<InputEvent> out;
    while (cursor_ < events_.size() && events_[cursor_].frame <= frame) out.push_back(events_[cursor_++]);
    return out;
}

}  // namespace jc
