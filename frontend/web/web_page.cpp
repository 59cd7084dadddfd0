/*
 * Hands the game's frame loop to the browser and carries signals both ways between the C++ code
 * and the page's JavaScript. The EM_JS functions call out to the page, while the exported `jc_`
 * functions at the end are called from it. Both sides meet in the globals below, which hold the
 * callbacks, the lost-context flag and the signature of the last folder state sent to storage.
 * Saving compares that signature before asking for a copy, and `Module` fields make sure that one
 * copy runs at a time.
 */
#include "frontend/web/web_page.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

extern "C" {

// FS.syncfs copies the whole mounted folder; a copy asked for while one runs waits for it.
// clang-format off
EM_JS(void, jc_sync_to_browser, (), {
    if (Module.jcSyncing) { Module.jcSyncAgain = true; return; }
    Module.jcSyncing = true;
    const done = (error) => {
        if (error) console.warn("jinglecart: could not save to the browser's storage: " + error);
        Module.jcSyncing = false;
        Module.jcSyncCount = (Module.jcSyncCount || 0) + 1;
        if (Module.jcSyncAgain) { Module.jcSyncAgain = false; _jc_sync_again(); }
    };
    FS.syncfs(false, done);
});

EM_JS(void, jc_open_in_new_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// The text is decoded up front because the fallback may run later, from the rejected promise, when
// the C string may be gone.
EM_JS(void, jc_copy_to_clipboard, (const char* text), {
    const value = UTF8ToString(text);
    const fallback = () => {
        const area = document.createElement("textarea");
        area.value = value;
        document.body.appendChild(area);
        area.select();
        try { document.execCommand("copy"); } catch (e) {}
        area.remove();
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(value).catch(fallback);
    else
        fallback();
});

EM_JS(int, jc_online, (), { return navigator.onLine ? 1 : 0; });

// Only an explicit false turns saving off; a page that never set the field counts as keeping
// progress.
EM_JS(int, jc_keeps_progress, (), { return Module.jcKeepsProgress === false ? 0 : 1; });

// Leaving the page can fire both events, so the hidden callback must bear being run twice in a
// row.
EM_JS(void, jc_watch_page, (), {
    const hidden = () => _jc_page_hidden();
    document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") hidden(); });
    window.addEventListener("pagehide", hidden);
});
// clang-format on

}  // extern "C"

namespace jc::web {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
    std::function<bool()> skipped;
};
// Emscripten's loop takes a plain function pointer, so the callbacks have to live outside any
// caller's stack.
Loop g_loop;
long g_frames = 0;
std::function<void()> g_hidden;
std::function<void()> g_contextLost;
std::function<void()> g_contextRestored;
bool g_noPicture = false;  // the WebGL context is lost
std::string g_lastSignature;

void onAnimationFrame() {
    // Nothing can be drawn, and the game is not to run on unseen.
    if (g_noPicture) return;
    bool more = true;
    // If `skipped` answers true, true, false, three game frames run in this one callback and
    // g_frames rises by 3. A context lost on the way ends the batch.
    do {
        more = g_loop.frame();
        ++g_frames;
    } while (more && !g_noPicture && g_loop.skipped && g_loop.skipped());
    // The page can tell how far the game is (its tests wait for a frame).
    EM_ASM({ Module.jcFrames = $0; }, g_frames);
    if (more) return;
    // The loop is cancelled before `finish` runs, so no further frame can follow the final save
    // and exit report.
    emscripten_cancel_main_loop();
    reportExit(g_loop.finish ? g_loop.finish() : 0);
}

// Names, sizes and change times of the folder's files: any write changes it.
std::string signatureOf(const std::filesystem::path& folder) {
    std::string out;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing; the listing just
    // ends early. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        const auto size = it->file_size(fileError);
        const auto time = it->last_write_time(fileError);
        out += it->path().filename().string() + ":" +
               std::to_string(fileError ? 0 : static_cast<unsigned long long>(size)) + ":" +
               std::to_string(static_cast<long long>(time.time_since_epoch().count())) + "\n";
    }
    return out;
}

}  // namespace

[[noreturn]] void runFrames(std::function<bool()> frame, std::function<int()> finish, std::function<bool()> skipped) {
    // Moved into the global first, since the next call unwinds the stack instead of returning.
    g_loop = Loop{std::move(frame), std::move(finish), std::move(skipped)};
    // 0: at the page's animation frames; true: this call does not return.
    emscripten_set_main_loop(onAnimationFrame, 0, true);
    std::abort();  // not reached
}

void reportExit(int code) {
    std::printf("jinglecart: finished with exit code %d\n", code);
    std::fflush(stdout);
    EM_ASM(
        {
            if (Module.jcFinished) Module.jcFinished($0);
        },
        code);
}

void markPlayerQuit() {
    EM_ASM({ Module.jcPlayerQuit = true; });
}

void onPageHidden(std::function<void()> hidden) {
    // The page's listeners reach the callback through g_hidden, so replacing it needs no second
    // registration, which would run it twice per event.
    const bool first = !g_hidden;
    g_hidden = std::move(hidden);
    if (first) jc_watch_page();
}

void onContextLoss(std::function<void()> lost, std::function<void()> restored) {
    g_contextLost = std::move(lost);
    g_contextRestored = std::move(restored);
}

bool keepsProgress() { return jc_keeps_progress() != 0; }

void persistIfChanged(const std::filesystem::path& folder) {
    if (!keepsProgress()) return;
    std::string signature = signatureOf(folder);
    if (signature == g_lastSignature) return;
    g_lastSignature = std::move(signature);
    jc_sync_to_browser();
}

void persistNow(const std::filesystem::path& folder) {
    if (!keepsProgress()) return;
    // Remembering the state sent here spares the next persistIfChanged an identical copy.
    g_lastSignature = signatureOf(folder);
    jc_sync_to_browser();
}

void openInNewTab(const std::string& url) { jc_open_in_new_tab(url.c_str()); }

void copyToClipboard(const std::string& text) { jc_copy_to_clipboard(text.c_str()); }

bool online() { return jc_online() != 0; }

}  // namespace jc::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void jc_page_hidden() {
    if (jc::web::g_hidden) jc::web::g_hidden();
}

// Called once the running copy has cleared its flag, so this starts a new one; several requests
// made during a copy end in a single follow-up.
EMSCRIPTEN_KEEPALIVE void jc_sync_again() { jc_sync_to_browser(); }

// The page's canvas lost its WebGL context, or has it back (index.html).
EMSCRIPTEN_KEEPALIVE void jc_context_lost() {
    if (jc::web::g_noPicture) return;
    jc::web::g_noPicture = true;
    if (jc::web::g_contextLost) jc::web::g_contextLost();
}

EMSCRIPTEN_KEEPALIVE void jc_context_restored() {
    if (!jc::web::g_noPicture) return;
    // The flag falls only after the callback has rebuilt the GL objects, so no frame is let
    // through before they exist.
    if (jc::web::g_contextRestored) jc::web::g_contextRestored();
    jc::web::g_noPicture = false;
}
}
