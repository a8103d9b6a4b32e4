// The bytes of a file k3plan reads, mapped into memory where the system can.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace k3 {

// A whole file's bytes, kept as long as this lives. A regular file is mapped read-only: its
// pages come straight from the system's file cache, where a copy would first have to be given
// fresh pages, each dear on a virtual machine. Anything else is read as it comes.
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
