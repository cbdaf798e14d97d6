// Writing a file so that a failed or interrupted write never leaves it
// truncated: the new content goes to a temporary file beside the target,
// which then takes the target's place by a rename. The file keeps its mode,
// and a symbolic link keeps pointing where it did (the file it names is
// replaced). Where no temporary file can be made beside the target (a folder
// that is not writable, while the file itself is), the file is written in
// place.
#pragma once

#include <filesystem>
#include <string_view>

// Writes the bytes as the file's whole content; false when the file could
// not be written (then the file, if it existed, is as it was, except in the
// write-in-place case).
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// Whether an existing file may not be written: its owner has no write
// permission, or it cannot be opened for writing.
bool IsReadOnlyFile(const std::filesystem::path& path);
