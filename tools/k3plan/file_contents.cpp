// A history file's bytes, read whole through the platform's file reading.
#include "tools/k3plan/file_contents.h"

#include "platform/file.h"

namespace k3 {
namespace {

class 类_读入内容 final : public 类_文件内容 {
public:
    explicit 类_读入内容(std::string 字节) : 字节_(std::move(字节)) {}
    std::string_view 视图() const override { return 字节_; }

private:
    std::string 字节_;
};

} // namespace

std::unique_ptr<类_文件内容> 类_文件内容::打开(const std::string& 路径) {
    auto 字节 = 读整个文件(路径);
    if (!字节) {
        return nullptr;
    }
    return std::make_unique<类_读入内容>(std::move(*字节));
}

} // namespace k3
