#pragma once
// How much the town's atmosphere costs to draw: at High every falling snowflake and every blob
// shadow, at Low a quarter of the snow and only the player's own shadow. The player chooses
// High, Low or Auto; Auto starts High and lowers it when frames keep taking too long, and raises
// it again only after a long run of fast ones (two thresholds far apart, so it never flickers).
//
// One per engine: `graphicsQuality(engine)`. The settings page and the command line set the
// choice; the window feeds the governor each frame's real duration; the scene drawer asks
// `quality()` what to draw.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jc {

class Engine;
class LogBook;

enum class GraphicsQuality { Low, High };
enum class QualityChoice { Auto, High, Low };

// "auto", "high", "low"; anything else is nothing.
std::optional<QualityChoice> parseQualityChoice(std::string_view text);
std::string_view qualityChoiceName(QualityChoice choice);

class QualityGovernor {
public:
    // The measure Auto goes by: the mean frame over a window of frames.
    static constexpr int kWindowFrames = 60;
    // Lowered once the mean frame of two windows running is slower than this (under 40 fps)...
    static constexpr float kSlowFrameSeconds = 1.0f / 40.0f;
    // ...or, in a browser, this (under 50 fps). A page's frames keep to the display's refresh,
    // so there a mean frame over 20 ms means a good share of the frames missed theirs, and a
    // player on a slow phone would rather have the frame rate than the snow.
    static constexpr float kBrowserSlowFrameSeconds = 1.0f / 50.0f;
    static constexpr int kSlowWindows = 2;
    // ...and raised again after ten windows running faster than this (over 80 fps at Low, so
    // High's extra cost still leaves a 60 fps frame).
    static constexpr float kFastFrameSeconds = 1.0f / 80.0f;
    static constexpr int kFastWindows = 10;
    // After this many falls Auto stays Low for the rest of the run.
    static constexpr int kMostFalls = 2;

    void setChoice(QualityChoice choice);
    // The mean frame slower than which Auto lowers the quality (kSlowFrameSeconds at first).
    void setSlowFrameSeconds(float seconds) { slowFrameSeconds_ = seconds; }
    QualityChoice choice() const { return choice_; }
    // What to draw now.
    GraphicsQuality quality() const { return quality_; }
    bool high() const { return quality_ == GraphicsQuality::High; }

    // One shown frame took `seconds` of real time. Under Auto this may change the quality; the
    // first fall is written to `log` (once a run). True when the quality changed. A frame over a
    // quarter of a second counts as twice the slow frame: a lone hitch among fast frames lowers
    // nothing, while a device whose frames keep passing a quarter second (a browser drawing in
    // software on a few processors) is the one that most needs the quality lowered.
    bool frameTook(float seconds, LogBook* log = nullptr);
    // Frames that do not say what drawing costs (a scene loading, a frame under an ad, the
    // first after a pause) are left out: the window being measured starts again.
    void restartMeasure();
    // How many times Auto has lowered the quality in this run.
    int falls() const { return falls_; }

private:
    float slowFrameSeconds_ = kSlowFrameSeconds;
    QualityChoice choice_ = QualityChoice::Auto;
    GraphicsQuality quality_ = GraphicsQuality::High;
    double windowSeconds_ = 0.0;
    int windowFrames_ = 0;
    int slowWindows_ = 0;
    int fastWindows_ = 0;
    int falls_ = 0;
    bool logged_ = false;
};

// The engine's governor.
QualityGovernor& graphicsQuality(Engine& engine);

}  // namespace jc
