// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace ordano::testing {

/// What @p call wrote to the process's stderr: file descriptor 2, where C libraries
/// (libasound, libjack, FluidSynth, GLib) print.
inline std::string stderrOf(const std::function<void()>& call)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ordano-stderr-" + std::to_string(getpid())))
            .string();
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    ::close(file);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    ::close(saved);
    std::ifstream in(path);
    std::string printed(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(path);
    return printed;
}

} // namespace ordano::testing
