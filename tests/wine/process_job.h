// Ties every process a test starts, detached ones and theirs included, to the test's own life: a
// program left waiting (at a message box, say) after a failed case ends with the test, instead of
// keeping the test run open.
#pragma once

#include <windows.h>

namespace k3::测试 {

// Puts this process in a job that ends all its members when its last handle closes, which is
// when this process ends; once per process is enough, and a second call changes nothing.
inline bool 子进程随本进程结束() {
    static const bool 已加入 = [] {
        HANDLE 作业 = CreateJobObjectW(nullptr, nullptr);
        if (作业 == nullptr) {
            return false;
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION 限制{};
        限制.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        // The handle stays open on purpose: the system closes it as this process ends.
        return SetInformationJobObject(作业, JobObjectExtendedLimitInformation, &限制,
                                       sizeof 限制) &&
               AssignProcessToJobObject(作业, GetCurrentProcess());
    }();
    return 已加入;
}

} // namespace k3::测试
