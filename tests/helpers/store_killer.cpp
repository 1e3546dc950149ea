// Child process of the store's kill test: writes many keys per "frame", commits each frame and prints the
// number of the frame just committed (one line, flushed) after each commit, until it is killed.
// Usage: store_killer DB KEYFILE KEYS_PER_FRAME FIRST_FRAME [MAX_FRAMES]
// The values follow from the frame and index alone (see tests/engine/store/StoreKillTest.cpp).
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/store/PreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: store_killer DB KEYFILE KEYS_PER_FRAME FIRST_FRAME [MAX_FRAMES]\n");
        return 2;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    sa::StoreOptions o;
    o.dbPath = argv[1];
    o.keyFilePath = argv[2];
    const long keys = std::atol(argv[3]);
    const long first = std::atol(argv[4]);
    const long max = argc > 5 ? std::atol(argv[5]) : 20000;
    sa::PreferenceStore store(o);
    if (!store.IsPersistent() || store.WasReset()) return 3;
    for (long f = first; f < first + max; ++f) {
        const std::string fs = std::to_string(f);
        for (long i = 0; i < keys; ++i) {
            store.Plain().SetInt("f" + fs + "_" + std::to_string(i), static_cast<int>(f * 7919 + i));
            if (i % 8 == 0)
                store.Protected().SetString("s" + fs + "_" + std::to_string(i),
                                            "v" + fs + "|" + std::to_string(i));
            store.Plain().SetInt("hot_" + std::to_string(i % 64), static_cast<int>(f));
        }
        store.Protected().SetLong("frame", f);
        if (!store.Commit()) return 4;
        std::printf("%ld\n", f);
        std::fflush(stdout);
    }
    return 0;
}
