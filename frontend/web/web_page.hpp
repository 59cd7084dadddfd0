#pragma once
// The browser page around the game (the browser build only): frames driven by the page's
// animation frames, the data folder kept in the browser's IndexedDB, and the page's own ways of
// opening an address, copying text and telling whether the player is online.
#include <filesystem>
#include <functional>
#include <string>

namespace jc::web {

// Runs `frame` on every animation frame of the page until it returns false, then `finish`, whose
// result is handed to the page as the game's exit code. Never returns to its caller: the browser
// owns the loop, and everything the caller holds on its stack stays alive for it. While `skipped`
// says the frame just run was played but not drawn, the next one runs in the same animation
// frame, so that each of the page's frames shows a picture.
[[noreturn]] void runFrames(std::function<bool()> frame, std::function<int()> finish,
                            std::function<bool()> skipped = {});

// Tells the page the game has stopped with this exit code (the page shows what went wrong when
// it is not 0: a bad setting in the address, a replay that does not read).
void reportExit(int code);

// Tells the page the player closed the game (EXIT, YES), before the exit code is reported: the
// page then shows its "Thanks for playing" page.
void markPlayerQuit();

// `hidden` runs when the page goes out of sight (another tab, the phone's home screen) or is
// about to be left, while the page can still save; the game pauses and commits there, because the
// browser stops the page's frames soon after.
void onPageHidden(std::function<void()> hidden);

// The page's WebGL context was lost (`lost`: the frames stop until it comes back) or has come
// back (`restored`: every GL object is made again, then the frames go on).
void onContextLoss(std::function<void()> lost, std::function<void()> restored);

// Whether this tab keeps the progress: only one tab of the site does at a time (the page takes
// the browser's lock before the game starts); another plays without saving, and its copy of
// the data folder never reaches the browser's storage.
bool keepsProgress();

// The data folder (save files, analytics) lives in memory, mounted from IndexedDB when the page
// starts. After a frame that changed a file in it, this copies the folder to IndexedDB in one
// transaction; copies never overlap (a change during one is copied right after it).
void persistIfChanged(const std::filesystem::path& folder);
// Copies the folder now (going to the background, quitting), whether or not it seems changed.
void persistNow(const std::filesystem::path& folder);

// Opens `url` in a new tab, with no way back to this page from it.
void openInNewTab(const std::string& url);
// Puts `text` on the clipboard.
void copyToClipboard(const std::string& text);
// What the browser says of the network.
bool online();

}  // namespace jc::web
