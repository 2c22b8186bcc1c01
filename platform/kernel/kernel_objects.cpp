#include "platform/kernel/kernel_objects.h"

#include "platform/threads.h"

#include <algorithm>

namespace platform {

HANDLE KernelObjects::Add(std::shared_ptr<KernelObject> object)
{
    const PlatformLock lock(m_mutex);
    return m_handles.Add(std::move(object));
}

HANDLE KernelObjects::AddNamed(std::shared_ptr<KernelObject> object, const std::u16string& name)
{
    const PlatformLock lock(m_mutex);
    std::erase_if(m_names, [](const auto& entry) { return entry.second.expired(); });
    if (auto existing = m_names[name].lock()) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return m_handles.Add(std::move(existing));
    }
    SetLastError(ERROR_SUCCESS);
    m_names[name] = object;
    return m_handles.Add(std::move(object));
}

bool KernelObjects::Close(HANDLE handle)
{
    const PlatformLock lock(m_mutex);
    return m_handles.Remove(handle) != nullptr;
}

// The waits are ended here and now, so that a reset which follows at once takes nothing from them.
void KernelObjects::SetSignalled(Waitable& object, bool signalled)
{
    const PlatformLock lock(m_mutex);
    object.m_signalled = signalled;
    std::ranges::for_each(m_waiters, TrySatisfy);
    m_changed.notify_all();
}

DWORD KernelObjects::WaitForAny(std::span<const HANDLE> handles, DWORD milliseconds)
{
    const Halt::Deferral untilReleased;
    std::vector<std::shared_ptr<Waitable>> held;
    std::vector<Waitable*> objects;
    for (const HANDLE handle : handles) {
        if (!held.emplace_back(Find<Waitable>(handle)))
            return WAIT_FAILED;
        objects.push_back(held.back().get());
    }
    return WaitForAny(std::move(objects), milliseconds);
}

DWORD KernelObjects::WaitForAny(std::vector<Waitable*> objects, DWORD milliseconds)
{
    PlatformLock lock(m_mutex);
    const auto waiter = m_waiters.insert(m_waiters.end(), {std::move(objects)});
    TrySatisfy(*waiter);

    const auto isOver = [&] { return waiter->result || Halt::IsRequested(); };
    if (milliseconds == INFINITE)
        m_changed.wait(lock, isOver);
    else
        m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), isOver);

    const DWORD result = waiter->result.value_or(WAIT_TIMEOUT);
    m_waiters.erase(waiter);
    return result;
}

void KernelObjects::InterruptWaits()
{
    const PlatformLock lock(m_mutex);
    m_changed.notify_all();
}

void KernelObjects::TrySatisfy(Waiter& waiter)
{
    const auto found = std::ranges::find(waiter.objects, true, &Waitable::m_signalled);
    if (waiter.result || found == waiter.objects.end())
        return;
    waiter.result = WAIT_OBJECT_0 + (found - waiter.objects.begin());
    (*found)->m_signalled = !(*found)->m_resetsItself;
}

} // namespace platform

using namespace platform;

BOOL CloseHandle(HANDLE handle)
{
    return KernelObjects::Current().Close(handle) ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return KernelObjects::Current().WaitForAny(std::span(&handle, 1), milliseconds);
}
