/*
 * Packs a source folder into bundles in an output folder; exits with 2 on a wrong argument count
 * and 1 when packing throws.
 */
#include <fmt/format.h>

#include "assets/bundles/bundle_packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: pack-bundles SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        pw::PackBundles(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", argv[1], failure.what());
        return 1;
    }
}
