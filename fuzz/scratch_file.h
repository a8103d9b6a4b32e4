// A scratch file for a fuzz target that reads a file: one per fuzzing process, removed (with the
// ".tmp" beside it that a safe write may leave) when the process ends.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>

namespace k3::fuzz {

struct 临时文件 {
    // `模板` ends in XXXXXX, as mkstemp wants it.
    explicit 临时文件(std::string 模板) {
        const int fd = mkstemp(模板.data());
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        路径 = std::move(模板);
    }
    ~临时文件() {
        std::remove(路径.c_str());
        std::remove((路径 + ".tmp").c_str());
    }
    临时文件(const 临时文件&) = delete;
    临时文件& operator=(const 临时文件&) = delete;
    std::string 路径;
};

} // namespace k3::fuzz
