// A small program the store tests start as a separate process.
//
//   store_child loop FILE            commits frame after frame, as fast as it can, until killed:
//                                    "Counter" goes up by one each frame, "Check" is derived from
//                                    it and "Key 0".."Key 19" are Counter + 0..19, all in the same
//                                    frame, so a torn commit shows as keys that disagree. The first
//                                    frame also writes kPadding keys "Pad N" = N, so each save is
//                                    large (about 40 kB) and a kill often lands inside a write.
//   store_child bump FILE [KEY VALUE]...
//                                    adds one to "Runs", writes the given keys and quits normally,
//                                    leaving the last commit to the store's shutdown.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/store/store.hpp"

namespace {

void printNotice(const std::string& line) { std::fprintf(stderr, "store: %s\n", line.c_str()); }

constexpr int kPadding = 2500;

int loop(const char* file) {
    auto store = jc::Store::open(file, printNotice);
    for (int n = 0; n < kPadding; ++n) store->setInt("Pad " + std::to_string(n), n);
    int counter = store->getInt("Counter");
    while (true) {
        ++counter;
        store->setInt("Counter", counter);
        store->setInt("Check", counter ^ 0x5A5A5A5A);
        for (int j = 0; j < 20; ++j) store->setInt("Key " + std::to_string(j), counter + j);
        store->endFrame();
    }
}

int bump(const char* file, int argc, char** argv) {
    auto store = jc::Store::open(file, printNotice);
    store->setInt("Runs", store->getInt("Runs") + 1);
    for (int i = 0; i + 1 < argc; i += 2) store->setInt(argv[i], std::atoi(argv[i + 1]));
    store->endFrame();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "loop") return loop(argv[2]);
    if (argc >= 3 && std::string(argv[1]) == "bump") return bump(argv[2], argc - 3, argv + 3);
    std::fprintf(stderr, "usage: store_child loop FILE | bump FILE [KEY VALUE]...\n");
    return 2;
}
