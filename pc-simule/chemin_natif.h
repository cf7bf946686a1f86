#pragma once
// A UTF-8 path as the file system library takes it, on Linux and Windows alike.
#include <filesystem>
#include <string>

inline std::filesystem::path cheminNatif(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
