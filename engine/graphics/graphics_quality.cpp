#include "engine/graphics/graphics_quality.hpp"

#include "engine/core/engine.hpp"

#include <cmath>
#include <cstdio>

namespace jc {

namespace {

// A frame this long may be a hitch (a texture made on first sight) or a device that slow: it
// counts as twice the slow frame, so one in a window of fast frames changes nothing while a run
// of them lowers the quality. What says nothing of the drawing (a scene building, an ad, the
// window coming back) restarts the measure through restartMeasure().
constexpr float kHitchSeconds = 0.25f;

}  // namespace

std::optional<QualityChoice> parseQualityChoice(std::string_view text) {
    if (text == "auto") return QualityChoice::Auto;
    if (text == "high") return QualityChoice::High;
    if (text == "low") return QualityChoice::Low;
    return std::nullopt;
}

std::string_view qualityChoiceName(QualityChoice choice) {
    switch (choice) {
        case QualityChoice::High:
            return "high";
        case QualityChoice::Low:
            return "low";
        case QualityChoice::Auto:
            break;
    }
    return "auto";
}

void QualityGovernor::setChoice(QualityChoice choice) {
    choice_ = choice;
    quality_ = choice == QualityChoice::Low ? GraphicsQuality::Low : GraphicsQuality::High;
    slowWindows_ = fastWindows_ = 0;
    restartMeasure();
}

void QualityGovernor::restartMeasure() {
    windowSeconds_ = 0.0;
    windowFrames_ = 0;
}

bool QualityGovernor::frameTook(float seconds, LogBook* log) {
    if (choice_ != QualityChoice::Auto) return false;
    if (!std::isfinite(seconds) || seconds < 0.0f) return false;
    windowSeconds_ += seconds > kHitchSeconds ? 2.0 * slowFrameSeconds_ : seconds;
    if (++windowFrames_ < kWindowFrames) return false;
    const double mean = windowSeconds_ / windowFrames_;
    restartMeasure();
    if (quality_ == GraphicsQuality::High) {
        slowWindows_ = mean > slowFrameSeconds_ ? slowWindows_ + 1 : 0;
        if (slowWindows_ < kSlowWindows) return false;
        slowWindows_ = 0;
        quality_ = GraphicsQuality::Low;
        ++falls_;
        if (log && !logged_) {
            logged_ = true;
            char line[96];
            std::snprintf(line, sizeof line, "frames take %.0f ms: the snow and shadows are lowered", mean * 1000.0);
            log->write(LogLevel::Info, line);
        }
        return true;
    }
    if (falls_ >= kMostFalls) return false;
    fastWindows_ = mean < kFastFrameSeconds ? fastWindows_ + 1 : 0;
    if (fastWindows_ < kFastWindows) return false;
    fastWindows_ = 0;
    quality_ = GraphicsQuality::High;
    return true;
}

QualityGovernor& graphicsQuality(Engine& engine) { return engine.extension<QualityGovernor>(); }

}  // namespace jc
