// Objects behind checked handles. No handle is issued twice, in any table, so a stale one or one
// of another kind finds nothing.
#pragma once

#include "platform/types.h"

#include <atomic>
#include <memory>
#include <unordered_map>

namespace platform {

// Ids lie above the 16-bit numbers that some calls accept in place of a handle, and leave the low
// bits to callers that flag a handle.
inline UINT_PTR NewHandleId()
{
    static std::atomic<UINT_PTR> next = 0x10000;
    return next.fetch_add(16, std::memory_order_relaxed);
}

// Objects are shared so that a call can hold on to one whose handle a callback closes. The table
// takes no lock.
template <class Handle, class Object>
class HandleTable {
public:
    Handle Add(std::shared_ptr<Object> object)
    {
        const auto handle = FromParam<Handle>(NewHandleId());
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    std::shared_ptr<Object> Find(Handle handle) const
    {
        const auto found = m_objects.find(handle);
        return found == m_objects.end() ? nullptr : found->second;
    }

    std::shared_ptr<Object> Remove(Handle handle)
    {
        auto node = m_objects.extract(handle);
        return node ? std::move(node.mapped()) : nullptr;
    }

    std::size_t Count() const { return m_objects.size(); }

private:
    std::unordered_map<Handle, std::shared_ptr<Object>> m_objects;
};

} // namespace platform
