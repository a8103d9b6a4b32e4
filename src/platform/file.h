// Whole files as bytes, by UTF-8 path, with a replacement that never leaves half a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k3 {

// The file's bytes; nothing when it is missing, is not a file or cannot be read.
std::optional<std::string> 读整个文件(const std::string& 路径);

// The bytes of a regular file of at most `上限` bytes; nothing for anything else. The file is
// opened without waiting, so that a FIFO or a device at the path is never read or waited on.
std::optional<std::string> 读普通文件(const std::string& 路径, std::size_t 上限);

// Where a write to the path lands: the path itself, or for a symbolic link (or a chain of them)
// the file it finally names, existing or not, so that a replacement keeps the link a link.
std::string 链接终点(const std::string& 路径);

// True when a file is at the path and is marked read-only (no write permission on POSIX, the
// read-only attribute on Windows), whoever the program runs as.
bool 是只读文件(const std::string& 路径);

// Removes the temporary files that 原子写文件 leaves beside `路径` when a program is killed
// while writing it: those of processes that no longer run.
void 清除残留临时文件(const std::string& 路径);

// True when something (a file, a directory, a link) is at the path.
bool 路径存在(const std::string& 路径);

// Writes the bytes beside the file and moves them over it in one step, so that the path holds
// either its old content or all of the new one. An existing file keeps its attributes (such as
// hidden); `可执行` marks the result executable where the system has such a mark.
bool 原子写文件(const std::string& 路径, std::string_view 字节, bool 可执行 = false);

// Sets the file's attributes to hidden alone where the system has such attributes (any other
// mark, read-only included, goes); true where it has none.
bool 隐藏文件(const std::string& 路径);

} // namespace k3
