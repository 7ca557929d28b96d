#pragma once
// The screen templates: the canvas, the toasts, the sample views and one
// template for every declared view, each with the children, paths and
// components its screen reads, laid out for the 1080 x 1920 portrait canvas.
#include <map>
#include <string>
#include <vector>

#include "data/config/Table.h"

namespace uigen {

// Repository-relative file -> contents.
using Files = std::map<std::string, std::string>;

// `table` is the content tables the templates show rows of (the login days).
Files Generate(const RowPakSpace::Table& table);
// Folders whose every file the generator writes.
const std::vector<std::string>& OwnedFolders();

}  // namespace uigen
