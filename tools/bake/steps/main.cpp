#include <cstdio>

#include "tools/bake/steps/bakery.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: bake REPOSITORY BUILD_FOLDER\n", stderr);
    return 2;
  }
  return zenth::bake::Bake(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2])) ? 0 : 1;
}
