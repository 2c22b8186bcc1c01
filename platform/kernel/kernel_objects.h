// The objects behind a plain HANDLE, which every thread may use, and the waits for them.
#pragma once

#include "platform/kernel/halt.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/service.h"

#include <condition_variable>
#include <list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class KernelObject {
public:
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject() = default;
};

// An object that is signalled or not. One that resets itself ends a single wait each time.
class Waitable : public KernelObject {
public:
    explicit Waitable(bool resetsItself = false, bool signalled = false)
        : m_resetsItself(resetsItself), m_signalled(signalled)
    {
    }

private:
    friend class KernelObjects;

    const bool m_resetsItself;
    bool m_signalled;
};

class KernelObjects : public Service<KernelObjects> {
public:
    HANDLE Add(std::shared_ptr<KernelObject> object);
    // While another object has the name, the handle is for that one, with ERROR_ALREADY_EXISTS.
    HANDLE AddNamed(std::shared_ptr<KernelObject> object, const std::u16string& name);
    bool Close(HANDLE handle);

    // Null, with the last error set, unless the handle is for an object of that kind.
    template <class Kind>
    std::shared_ptr<Kind> Find(HANDLE handle)
    {
        const PlatformLock lock(m_mutex);
        auto object = std::dynamic_pointer_cast<Kind>(m_handles.Find(handle));
        return object ? object : Fail(ERROR_INVALID_HANDLE, nullptr);
    }

    void SetSignalled(Waitable& object, bool signalled);

    // WAIT_OBJECT_0 plus the index of the first that is signalled, WAIT_TIMEOUT or WAIT_FAILED. The
    // time is real even on a host with a virtual clock, as the threads that it waits for are.
    DWORD WaitForAny(std::span<const HANDLE> handles, DWORD milliseconds);
    DWORD WaitForAny(std::vector<Waitable*> objects, DWORD milliseconds);

    // Lets a waiting thread see that it is to halt.
    void InterruptWaits();

private:
    struct Waiter {
        std::vector<Waitable*> objects;
        std::optional<DWORD> result;
    };

    static void TrySatisfy(Waiter& waiter);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    HandleTable<HANDLE, KernelObject> m_handles;
    std::map<std::u16string, std::weak_ptr<KernelObject>> m_names;
    std::list<Waiter> m_waiters;
};

} // namespace platform
