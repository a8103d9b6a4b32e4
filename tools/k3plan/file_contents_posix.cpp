// A history file mapped with mmap, or read whole when it cannot be mapped.
#include "tools/k3plan/file_contents.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/k3plan/file_contents_whole.h"

namespace k3 {
namespace {

class 类_映射内容 final : public 类_文件内容 {
public:
    类_映射内容(void* 地址, std::size_t 长度) : 地址_(地址), 长度_(长度) {}
    ~类_映射内容() override { ::munmap(地址_, 长度_); }
    类_映射内容(const 类_映射内容&) = delete;
    类_映射内容& operator=(const 类_映射内容&) = delete;

    std::string_view 视图() const override { return {static_cast<const char*>(地址_), 长度_}; }

private:
    void* 地址_;
    std::size_t 长度_;
};

// The mapping of a non-empty regular file, or nothing.
std::unique_ptr<类_文件内容> 映射(const std::string& 路径) {
    const int fd = ::open(路径.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat 信息;
    void* 地址 = MAP_FAILED;
    std::size_t 长度 = 0;
    if (::fstat(fd, &信息) == 0 && S_ISREG(信息.st_mode) && 信息.st_size > 0) {
        长度 = static_cast<std::size_t>(信息.st_size);
        // MAP_POPULATE: the pages are entered at once rather than on a fault each.
        地址 = ::mmap(nullptr, 长度, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    }
    ::close(fd);
    if (地址 == MAP_FAILED) {
        return nullptr;
    }
    return std::make_unique<类_映射内容>(地址, 长度);
}

} // namespace

std::unique_ptr<类_文件内容> 类_文件内容::打开(const std::string& 路径) {
    if (auto 内容 = 映射(路径)) {
        return 内容;
    }
    return 读整个(路径);
}

} // namespace k3
