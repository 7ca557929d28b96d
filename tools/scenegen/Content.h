#pragma once
// The generated content of map 1: the scene "Car_Scene_01", the model templates
// of every model-level row, the cars, the scene item manager's effects, the
// materials, render textures and layer names, and the pictures the tables name.
#include <map>
#include <stdexcept>
#include <string>

#include "data/config/Table.h"

namespace scenegen {

// Paths relative to the repository's root, with their bytes, in path order.
using Files = std::map<std::string, std::string>;

// The note atop the scene and template files it writes.
constexpr const char* kGeneratedNote =
    "Written by tools/scenegen from content/config; do not edit by hand.\n"
    "Change the generator and run: scenegen write <repository>";

// Something in the tables that the layout cannot place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Files Generate(const RowPakSpace::Table& table);

// The folders (relative to the root) whose every file the generator owns: a file
// there that it no longer writes is stale.
const std::vector<std::string>& OwnedFolders();
// Single files it owns outside those folders.
const std::vector<std::string>& OwnedFiles();

}  // namespace scenegen
