// The composition root of the program's core: every long-lived object the context owns is made
// here, in one order, with the few references each one uses.
#pragma once

#include <memory>

#include "app/context.h"

namespace k3 {

// Makes the context over `平台` and every core object, hands them to it and returns it; the
// windows and their hook-ups are made afterwards by their owner.
std::unique_ptr<类_应用上下文> 组装程序(平台部件 平台);

} // namespace k3
