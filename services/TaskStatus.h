#pragma once

namespace ov {

enum class TaskStatus : int {
    Queued = 0, // only TaskManager::create sets it
    Running = 1,
    Succeeded = 2,
    Failed = 3,
    Cancelled = 4,
};

} // namespace ov
