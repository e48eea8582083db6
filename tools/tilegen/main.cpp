// main.cpp — velkora-tilegen RESOURCES_DIR: writes tiles/791.bmp .. 797.bmp
// and icon/ID_APP.bmp under the given resources folder as 8-bit .BMP files
// with 256-entry colour tables. velkora-tilegen --icons DIR writes the icon
// for Linux desktops under DIR (desktop_icons.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop_icons.h"
#include "image/bmp_write.h"
#include "motifs.h"
#include "tile_palette.h"

namespace {

// Command-line entry that draws every picture in memory, converts it to palette indices and writes
// it out as a file. Exit status 0 means all was written, 1 that a folder or file could not be
// made, and 2 that the arguments were wrong.
bool WriteBmp(const std::filesystem::path& path, const tilegen::Canvas& canvas) {
    std::string bytes =
        plat::Bmp8(canvas.Size(), canvas.Size(), tilegen::TilePalette(), tilegen::ToPaletteIndices(canvas));
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test so that errors from flushing the last bytes are caught.
    out.close();
    if (!out) {
        std::fprintf(stderr, "velkora-tilegen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") return tilegen::WriteDesktopIcons(tilegen::Icon(), argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkora-tilegen RESOURCES_DIR | --icons DIR\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    // An output stream does not create missing folders, so both must exist before the first
    // WriteBmp.
    for (const char* folder : {"tiles", "icon"}) {
        std::error_code ec;
        std::filesystem::create_directories(root / folder, ec);
        if (ec) {
            std::fprintf(stderr, "velkora-tilegen: cannot make %s: %s\n", (root / folder).c_str(), ec.message().c_str());
            return 1;
        }
    }

    // The order sets the file names: the first entry becomes 791.bmp and the fourth, Ornament,
    // 794.bmp.
    const tilegen::Canvas tiles[] = {
        tilegen::Tangle(0),           tilegen::Tangle(1),         tilegen::Tangle(2), tilegen::Ornament(),
        tilegen::ConfettiKaleidoscope(), tilegen::BandKaleidoscope(), tilegen::RingsAndOvals(),
    };
    bool ok = true;
    int number = 791;
    // &= still calls WriteBmp after a failure, so the remaining tiles are written and each failing
    // path gets its own message.
    for (const tilegen::Canvas& tile : tiles) ok &= WriteBmp(root / "tiles" / (std::to_string(number++) + ".bmp"), tile);
    ok &= WriteBmp(root / "icon" / "ID_APP.bmp", tilegen::Icon());
    return ok ? 0 : 1;
}
