#pragma once
// The files the game writes on request (--dump-tree, --screenshot, a tap
// script's screenshots, the screen gallery): checked before the run starts, so
// a path that cannot or must not be written is refused before anything is
// written, and written through a temporary name and a rename, so a failed
// write leaves whatever was there before.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace secondgear {

// Whether a file name in the data folder is one of the game's own: the save
// "Kest-Ron", its previous copy, backup, temporaries and kept damaged copies,
// the preferences and their copies, the log and its older copy.
bool IsDataFolderFile(std::string_view name);

// Empty when the path may be written, else the one line saying why not. It may
// be written when its folder exists and may be written, the path is absent or
// a plain file the user may write (a link counts as the file it points at), and
// it is none of the data folder's own files. Pipes, devices, sockets and
// folders are refused.
std::string CheckOutputPath(const std::filesystem::path& path, const std::filesystem::path& dataDir);

// Writes the file by calling `write` with a temporary name in the same folder
// (it must leave the whole content there, or throw), then renames that over the
// path (through a link, over the file it points at). Throws std::runtime_error
// naming the path and the reason when the write fails; the path is then as it
// was and the temporary name is gone.
void WriteThroughTemporary(const std::filesystem::path& path,
                           const std::function<void(const std::filesystem::path& temporary)>& write);

}  // namespace secondgear
