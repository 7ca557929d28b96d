#pragma once
// The screen templates: the canvas, the toasts, the sample views and one
// template for every declared view, each with the children, paths and
// components its screen reads, laid out for the 1080 x 1920 portrait canvas.
#include <map>
#include <string>
#include <vector>

namespace uigen {

// Repository-relative file -> contents.
using Files = std::map<std::string, std::string>;

Files Generate();
// Folders whose every file the generator writes.
const std::vector<std::string>& OwnedFolders();

}  // namespace uigen
