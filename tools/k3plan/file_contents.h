// The bytes of a file k3plan reads, copied into memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace k3 {

// A whole file's bytes, kept as long as this lives. The file is read, never mapped: a mapped file
// that someone shortens while it is read kills the process (SIGBUS) at the first page past its
// new end, and a copy only costs its fresh pages.
class 类_文件内容 {
public:
    // Nothing when the file is missing, is not a file or cannot be read.
    static std::unique_ptr<类_文件内容> 打开(const std::string& 路径);

    virtual ~类_文件内容() = default;
    virtual std::string_view 视图() const = 0;

protected:
    类_文件内容() = default;
};

} // namespace k3
