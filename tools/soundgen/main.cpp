// Writes the game's sounds as 16-bit mono 44.1 kHz WAV files.
//   soundgen --out DIR [NAME...]   all sounds, or only the named ones
//   soundgen --list                the names, one a line
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "tools/soundgen/Sounds.h"

// Parses the arguments, then walks the sound table once, synthesising and writing each selected
// sound as it goes. Exit status is 2 for bad usage and 1 for a failed directory, file or name
// lookup. A failure partway leaves the files already written in place.
int main(int argc, char** argv) {
    std::string outDir;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        // A trailing --out with no value fails this test and ends up in the unknown option branch.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = argv[++i];
        } else if (std::strcmp(argv[i], "--list") == 0) {
            for (const auto& s : soundgen::AllSounds()) std::printf("%s\n", s.name.c_str());
            return 0;
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr,
                         "soundgen: unknown option %s\nusage: soundgen --out DIR [NAME...] | --list\n",
                         argv[i]);
            return 2;
        } else {
            // The set drops repeated names, which the count check at the end relies on.
            only.insert(argv[i]);
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: soundgen --out DIR [NAME...] | --list\n");
        return 2;
    }
    std::error_code ec;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    int written = 0;
    for (const auto& s : soundgen::AllSounds()) {
        if (!only.empty() && !only.count(s.name)) continue;
        const std::string path = (std::filesystem::path(outDir) / (s.name + ".wav")).string();
        if (!soundgen::WriteWav16(path, soundgen::ToPcm16(s.make()), soundgen::kRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    // Two names given with one matching leaves written at 1 against 2, so the run fails after
    // writing the match.
    if (written != static_cast<int>(only.empty() ? soundgen::AllSounds().size() : only.size())) {
        std::fprintf(stderr, "soundgen: unknown sound name given\n");
        return 1;
    }
    return 0;
}
