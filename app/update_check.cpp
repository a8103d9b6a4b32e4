// The start-up version check; the hand-over to the updater is added with the updater itself.
#include "app/update_check.h"

namespace k3 {

bool 检查更新(类_应用上下文&, const std::string&, const std::string&) {
    return true;
}

} // namespace k3
