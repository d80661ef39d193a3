#pragma once

namespace zenth::bake {

/// `bake update REPOSITORY FOLDER CODE NAME`: writes the folder that the update server serves, with the tables of
/// content/tables as the bundle "resources.data.csv.n". Returns the exit code.
int RunUpdateMode(int argc, char** argv);

}  // namespace zenth::bake
