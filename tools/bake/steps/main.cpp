/*
 * Runs either an update or a bake from the command line, giving exit status 2 for wrong usage and
 * 1 for a bake that fails.
 */
#include <cstdio>

#include "tools/bake/steps/bakery.h"
#include "tools/bake/steps/update/update_mode.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "update") return zenth::bake::RunUpdateMode(argc, argv);
  if (argc != 3) {
    std::fputs("Usage: bake REPOSITORY BUILD_FOLDER\n       bake update REPOSITORY FOLDER VERSION_CODE VERSION_NAME\n",
               stderr);
    return 2;
  }
  return zenth::bake::Bake(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2])) ? 0 : 1;
}
